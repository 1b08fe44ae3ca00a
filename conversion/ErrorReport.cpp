#include "conversion/ErrorReport.h"

#include "platform/AppInfo.h"
#include "platform/Dialogs.h"
#include "platform/Maker.h"

#include <QCoreApplication>

namespace gp {

QString OriginLabel(const QString& procedure)
{
    return QStringLiteral("in ") + AppTitle() + QStringLiteral("11/7/2013.Form1.") + procedure + u' ';
}

QString ErrorReportText(const QString& originLabel, int step, const QString& description)
{
    // The origin label and the step stay as they are in every language:
    // they are what support looks up.
    //: %1 is where the failure happened, as "in Glimmerpress11/7/2013.Form1.Start " (kept as it is; it ends
    //: with a blank), %2 the number of the step that failed.
    const QString where =
        QCoreApplication::translate("ErrorReport", "%1at line %2").arg(originLabel, QString::number(step));
    //: %1 is the support address.
    const QString ask = QCoreApplication::translate("ErrorReport", "Please email screenshot of this message to %1");
    return description + u'\n' + where + QStringLiteral("\n\n") + ask.arg(maker::SupportEmail());
}

void ShowErrorReport(Dialogs& dialogs, const QString& originLabel, int step, const QString& description)
{
    //: The title of the message that reports an unexpected failure.
    dialogs.ShowMessage(ErrorReportText(originLabel, step, description),
                        QCoreApplication::translate("ErrorReport", "Application Error"), MessageIcon::Warning);
}

}  // namespace gp
