#pragma once
// The "Application Error" report of the numbered procedures of the main
// window: the failure's description, where it happened, and whom to tell.

#include <QString>

namespace gp {

class Dialogs;

// "in Glimmerpress11/7/2013.Form1." + procedure + " ": the product, its
// build date, the window and the procedure, ending with one blank.
QString OriginLabel(const QString& procedure);

// description, line break, origin label, "at line " and the step, an empty
// line, and the support line.
QString ErrorReportText(const QString& originLabel, int step, const QString& description);

// Shows the report titled "Application Error" with the warning icon and OK;
// returns when the user has closed it.
void ShowErrorReport(Dialogs& dialogs, const QString& originLabel, int step, const QString& description);

}  // namespace gp
