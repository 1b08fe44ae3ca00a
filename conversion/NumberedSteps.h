#pragma once
// The numbered procedures of the main window (`Start`, `PushButton1_Click`,
// `PushButton2_Click`) run as a table of steps. A step that fails is shown in
// the error report with its number, and the procedure then carries on at the
// successor that step names: the procedures never end on a failure unless
// the failed step is their last.

#include <QString>

#include <functional>
#include <vector>

namespace gp {

class Dialogs;

inline constexpr int kNextStep = -1;      // the next row of the table
inline constexpr int kEndProcedure = -2;  // the procedure ends

struct NumberedStep {
    int number;
    // Does the step's work and names what comes next: kNextStep,
    // kEndProcedure or the number of another step.
    std::function<int()> action;
    // Where the procedure goes on after the report of this step's failure.
    int afterFailure = kNextStep;
    // Bookkeeping for a failure (e.g. counting a skipped entry), run after
    // the report and before going on.
    std::function<void()> onFailure = {};
};

// Runs `steps` from the first row. A std::exception thrown by a step is its
// failure; a RuntimeError's description, any other exception's what(), is
// what the report shows.
void RunNumberedSteps(const std::vector<NumberedStep>& steps, const QString& originLabel, Dialogs& dialogs);

}  // namespace gp
