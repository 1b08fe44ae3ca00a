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
    // kEndProcedure or one of `jumps`.
    std::function<int()> action;
    // Every step number `action` may name, so the table can be checked
    // before it runs; naming another is the step's failure.
    std::vector<int> jumps = {};
    // Where the procedure goes on after the report of this step's failure.
    int afterFailure = kNextStep;
    // Bookkeeping for a failure (e.g. counting a skipped entry), run after
    // the report and before going on.
    std::function<void()> onFailure = {};
};

// One fault of a step table, with the number of the step it concerns.
struct StepTableProblem {
    int step;
    QString description;
};

// Checks a table as data: numbers ascend without repeats; every jump and
// every successor after a failure is a step of the table; no step jumps to
// itself and a failure never goes back, so a step that always fails cannot
// repeat for ever. Empty when the table is sound.
std::vector<StepTableProblem> CheckStepTable(const std::vector<NumberedStep>& steps);

// Runs `steps` from the first row. A std::exception thrown by a step is its
// failure; a RuntimeError's description, any other exception's what(), is
// what the report shows; so is naming a step the step does not declare. A
// table that fails the check above runs no step: its first problem is shown
// in the error report instead, so a bad table never throws into the caller's
// event loop.
void RunNumberedSteps(const std::vector<NumberedStep>& steps, const QString& originLabel, Dialogs& dialogs);

}  // namespace gp
