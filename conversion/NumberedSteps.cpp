/*
 * Checks and runs the step tables of the numbered procedures. RowsByNumber maps each step number
 * to its row, and CheckStepTable tests the table as data with that map. RunNumberedSteps runs a
 * table only when the check finds nothing, then walks it row by row. Each action names its
 * successor and RowOf turns that into the next row; a failure is reported and the walk goes on at
 * the step's afterFailure. The procedure ends when the walk runs past the last row.
 */
#include "conversion/NumberedSteps.h"

#include "conversion/ErrorReport.h"
#include "platform/RuntimeError.h"

#include <QHash>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace gp {

namespace {

using RowIndex = QHash<int, std::size_t>;

RowIndex RowsByNumber(const std::vector<NumberedStep>& steps)
{
    // With a repeated number the later row wins; the ascent check reports any repeat anyway.
    RowIndex rows;
    for (std::size_t row = 0; row < steps.size(); ++row)
        rows.insert(steps[row].number, row);
    return rows;
}

// The row to run after `row` when the step there names `successor`, which
// the check has found in the table.
std::size_t RowOf(const RowIndex& rows, std::size_t end, std::size_t row, int successor)
{
    // kEndProcedure maps to the row past the end, which stops the walk.
    if (successor == kEndProcedure)
        return end;
    if (successor == kNextStep)
        return row + 1;
    // The default never applies to a checked table, because every successor it can reach exists.
    return rows.value(successor, end);
}

bool Declared(const NumberedStep& step, int successor)
{
    // Next and end are always allowed; any other number must be listed in the step's jumps.
    return successor == kNextStep || successor == kEndProcedure
           || std::find(step.jumps.begin(), step.jumps.end(), successor) != step.jumps.end();
}

QString Text(const char* format, int a, int b = 0) { return QString::fromLatin1(format).arg(a).arg(b); }

}  // namespace

std::vector<StepTableProblem> CheckStepTable(const std::vector<NumberedStep>& steps)
{
    std::vector<StepTableProblem> problems;
    const RowIndex rows = RowsByNumber(steps);
    const auto exists = [&rows](int successor) {
        return successor == kNextStep || successor == kEndProcedure || rows.contains(successor);
    };
    for (std::size_t row = 0; row < steps.size(); ++row) {
        const NumberedStep& step = steps[row];
        // The non-strict comparison catches both repeats and descents, such as 110 after 110 or
        // 108 after 110.
        if (row > 0 && step.number <= steps[row - 1].number)
            problems.push_back({step.number, Text("step %1 does not come after step %2", step.number,
                                                  steps[row - 1].number)});
        if (!step.action)
            problems.push_back({step.number, Text("step %1 has no action", step.number)});
        for (const int jump : step.jumps) {
            if (!exists(jump))
                problems.push_back({step.number, Text("step %1 jumps to step %2, which the table does not have",
                                                      step.number, jump)});
            else if (jump == step.number)
                problems.push_back({step.number, Text("step %1 jumps to itself", step.number)});
        }
        // A negative afterFailure (next or end) always moves forward. A numbered one must name a
        // later row, so step 140 going on at 140 or at 128 is refused: a step that always failed
        // would loop.
        if (!exists(step.afterFailure))
            problems.push_back({step.number, Text("step %1 goes on at step %2 after a failure, which the table "
                                                  "does not have", step.number, step.afterFailure)});
        else if (step.afterFailure >= 0 && rows.value(step.afterFailure) <= row)
            problems.push_back({step.number, Text("step %1 goes back to step %2 after a failure and could "
                                                  "repeat for ever", step.number, step.afterFailure)});
    }
    return problems;
}

void RunNumberedSteps(const std::vector<NumberedStep>& steps, const QString& originLabel, Dialogs& dialogs)
{
    const std::vector<StepTableProblem> problems = CheckStepTable(steps);
    if (!problems.empty()) {
        // Only the first problem is shown, under its step's number, and no step runs.
        ShowErrorReport(dialogs, originLabel, problems.front().step, problems.front().description);
        return;
    }
    const RowIndex rows = RowsByNumber(steps);
    std::size_t row = 0;
    while (row < steps.size()) {
        const NumberedStep& step = steps[row];
        // This value stays kNextStep when the action throws, and afterFailure replaces it below.
        int successor = kNextStep;
        std::optional<QString> failure;  // the report's description
        try {
            successor = step.action();
        } catch (const RuntimeError& e) {
            failure = e.description();
        } catch (const std::exception& e) {
            failure = QString::fromLocal8Bit(e.what());
        }
        // An undeclared successor counts as a failure like a thrown one, so a stray number never
        // moves the walk to an unchecked row.
        if (!failure && !Declared(step, successor))
            failure = Text("step %1 jumps to step %2, which it does not declare", step.number, successor);
        if (failure) {
            ShowErrorReport(dialogs, originLabel, step.number, *failure);
            // The bookkeeping runs after the user has closed the report and before the walk goes
            // on.
            if (step.onFailure)
                step.onFailure();
            successor = step.afterFailure;
        }
        // The walk ends once row reaches steps.size(), either by passing the last row or by
        // kEndProcedure.
        row = RowOf(rows, steps.size(), row, successor);
    }
}

}  // namespace gp
