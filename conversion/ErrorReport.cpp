#include "conversion/ErrorReport.h"

#include "platform/AppInfo.h"
#include "platform/Dialogs.h"
#include "platform/Maker.h"

namespace gp {

QString OriginLabel(const QString& procedure)
{
    return QStringLiteral("in ") + AppTitle() + QStringLiteral("11/7/2013.Form1.") + procedure + u' ';
}

QString ErrorReportText(const QString& originLabel, int step, const QString& description)
{
    return description + u'\n' + originLabel + QStringLiteral("at line ") + QString::number(step)
           + QStringLiteral("\n\nPlease email screenshot of this message to ") + maker::SupportEmail();
}

void ShowErrorReport(Dialogs& dialogs, const QString& originLabel, int step, const QString& description)
{
    dialogs.ShowMessage(ErrorReportText(originLabel, step, description), QStringLiteral("Application Error"),
                        MessageIcon::Warning);
}

}  // namespace gp
