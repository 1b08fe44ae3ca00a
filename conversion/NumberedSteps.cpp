#include "conversion/NumberedSteps.h"

#include "conversion/ErrorReport.h"
#include "platform/RuntimeError.h"

#include <algorithm>
#include <stdexcept>

namespace gp {

namespace {

// The row to run after `row` when the step there names `successor`.
std::size_t RowOf(const std::vector<NumberedStep>& steps, std::size_t row, int successor)
{
    if (successor == kEndProcedure)
        return steps.size();
    if (successor == kNextStep)
        return row + 1;
    const auto it = std::find_if(steps.begin(), steps.end(),
                                 [successor](const NumberedStep& s) { return s.number == successor; });
    if (it == steps.end())
        throw std::logic_error("numbered procedure jumps to a step it does not have");
    return static_cast<std::size_t>(it - steps.begin());
}

}  // namespace

void RunNumberedSteps(const std::vector<NumberedStep>& steps, const QString& originLabel, Dialogs& dialogs)
{
    std::size_t row = 0;
    while (row < steps.size()) {
        const NumberedStep& step = steps[row];
        const auto failed = [&](const QString& description) {
            ShowErrorReport(dialogs, originLabel, step.number, description);
            if (step.onFailure)
                step.onFailure();
            return step.afterFailure;
        };
        int successor = kNextStep;
        try {
            successor = step.action();
        } catch (const RuntimeError& e) {
            successor = failed(e.description());
        } catch (const std::exception& e) {
            successor = failed(QString::fromLocal8Bit(e.what()));
        }
        row = RowOf(steps, row, successor);
    }
}

}  // namespace gp
