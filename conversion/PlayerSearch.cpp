#include "conversion/PlayerSearch.h"

#include "conversion/ErrorReport.h"
#include "conversion/NumberedSteps.h"
#include "platform/Desktop.h"
#include "platform/Maker.h"

namespace gp {

void PushButton1_Click(Desktop& desktop, Dialogs& dialogs)
{
    QString address;
    RunNumberedSteps(
        {
            {100, [&] { address = maker::PlayerSearch(); return kNextStep; }},
            // Whether a browser took it is not examined.
            {102, [&] { desktop.Open(address); return kEndProcedure; }, kEndProcedure},
        },
        OriginLabel(QStringLiteral("PushButton1_Click")), dialogs);
}

}  // namespace gp
