/*
 * Runs the player-search button as two numbered steps: get the search address from
 * maker::PlayerSearch, then open it through the desktop.
 */
#include "conversion/PlayerSearch.h"

#include "conversion/ErrorReport.h"
#include "conversion/NumberedSteps.h"
#include "platform/Desktop.h"
#include "platform/Maker.h"

#include <memory>

namespace gp {

std::vector<NumberedStep> PushButton1_ClickSteps(Desktop& desktop)
{
    // Shared by both step lambdas so step 102 opens what step 100 stored.
    const auto address = std::make_shared<QString>();
    return {
        {100, [address] { *address = maker::PlayerSearch(); return kNextStep; }},
        // Whether a browser took it is not examined.
        {102, [address, &desktop] { desktop.Open(*address); return kEndProcedure; }, {}, kEndProcedure},
    };
}

void PushButton1_Click(Desktop& desktop, Dialogs& dialogs)
{
    RunNumberedSteps(PushButton1_ClickSteps(desktop), OriginLabel(QStringLiteral("PushButton1_Click")), dialogs);
}

}  // namespace gp
