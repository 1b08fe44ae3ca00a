/*
 * Tests the numbered-step runner and the error report it shows. A procedure is a table of
 * NumberedStep rows: a number, an action that returns the step to go on at, the steps it may jump
 * to, the step to go on at after a failure, and an action run on failure. RunNumberedSteps first
 * checks the table with CheckStepTable, then runs it row by row. Any exception a step throws
 * becomes a warning message that names the origin label, with the step's number as its line, and
 * the run goes on at that step's failure successor. The window's three tables and both button
 * handlers are checked the same way.
 */
#include "conversion/ConversionRun.h"
#include "conversion/ErrorReport.h"
#include "conversion/FakeRunOptions.h"
#include "conversion/NumberedSteps.h"
#include "conversion/OutputFolderChoice.h"
#include "conversion/PlayerSearch.h"
#include "filelist/FileList.h"
#include "platform/PointerState.h"
#include "platform/RuntimeError.h"
#include "support/FakeDialogs.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace gp {
namespace {

using test::FakeDialogs;

TEST(ErrorReport, TextTitleAndIconAreExact)
{
    FakeDialogs dialogs;
    // The number passed in appears as the line in the report, and the label follows the Form1
    // prefix.
    ShowErrorReport(dialogs, OriginLabel("Start"), 128, "Division by zero");
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text,
              "Division by zero\nin Glimmerpress11/7/2013.Form1.Start at line 128\n\n"
              "Please email screenshot of this message to support@tarnwick.example");
    EXPECT_EQ(dialogs.messages[0].title, "Application Error");
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Warning);
    // An empty description still gives the rest of the layout.
    EXPECT_TRUE(ErrorReportText(OriginLabel("PushButton2_Click"), 100, "")
                    .startsWith("\nin Glimmerpress11/7/2013.Form1.PushButton2_Click at line 100\n\n"));
}

// A procedure that records the steps it runs; steps listed in `failing` throw.
struct Recorder {
    QList<int> ran;
    QList<int> failing;
    // The step is recorded before the failure check, so a step that throws still shows in `ran`.
    int Do(int step, int successor = kNextStep)
    {
        ran << step;
        if (failing.contains(step))
            throw InvalidArgumentError();
        // The default successor, kNextStep, goes on at the next row.
        return successor;
    }
};

TEST(NumberedSteps, AFailedStepIsReportedAndTheProcedureGoesOnAtItsSuccessor)
{
    Recorder r;
    r.failing = {100, 102, 106};
    int cleanedUp = 0;
    // Traced with failures: 100 has no failure successor, so the run goes on at the next row, 102.
    // 102 fails, runs its failure action and goes on at 106, which skips 104. 106 fails and its
    // kEndProcedure ends the run, so 108 never runs. 102 lists 108 because its action returns 108,
    // and a jump must be declared.
    const std::vector<NumberedStep> steps = {
        {100, [&] { return r.Do(100); }},                        // next row
        {102, [&] { return r.Do(102, 108); }, {108}, 106, [&] { ++cleanedUp; }},
        {104, [&] { return r.Do(104); }},                        // skipped by 102's successor
        {106, [&] { return r.Do(106); }, {}, kEndProcedure},     // a failed last step ends
        {108, [&] { return r.Do(108); }},
    };
    FakeDialogs dialogs;
    RunNumberedSteps(steps, OriginLabel("Start"), dialogs);
    EXPECT_EQ(r.ran, (QList<int>{100, 102, 106}));
    EXPECT_EQ(cleanedUp, 1);
    // One message for each failed step, in order. Message 1 is step 102's, and its "line" is the
    // step number.
    ASSERT_EQ(dialogs.messages.size(), 3);
    EXPECT_TRUE(dialogs.messages[1].text.contains("Form1.Start at line 102\n"));
    EXPECT_TRUE(dialogs.messages[1].text.startsWith("Invalid procedure call or argument\n"));

    // Without failures the jumps are the steps' own.
    r = {};
    // `r = {}` also empties `failing`. Here 102 returns 108 and skips 104 and 106, while the
    // failure successors play no part.
    RunNumberedSteps(steps, OriginLabel("Start"), dialogs);
    EXPECT_EQ(r.ran, (QList<int>{100, 102, 108}));
}

TEST(NumberedSteps, ForeignExceptionsAreReportedWithTheirText)
{
    FakeDialogs dialogs;
    bool after = false;
    // The exception's what() text is the description. With no failure successor given, the run
    // goes on at the next row, 102.
    RunNumberedSteps({{100, []() -> int { throw std::length_error("too long"); }}, {102, [&] {
                          after = true;
                          return kEndProcedure;
                      }}},
                     OriginLabel("Start"), dialogs);
    EXPECT_TRUE(after);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].text.startsWith("too long\n"));
}

// The numbers of the steps the problems concern, and their texts.
QList<int> ProblemSteps(const std::vector<NumberedStep>& steps, QStringList* texts = nullptr)
{
    QList<int> numbers;
    // Problems are reported in the order CheckStepTable returns them, and only their step numbers
    // and descriptions are kept.
    for (const StepTableProblem& p : CheckStepTable(steps)) {
        numbers << p.step;
        if (texts)
            *texts << p.description;
    }
    return numbers;
}

TEST(NumberedSteps, EveryProcedureOfTheWindowIsASoundTable)
{
    FileList queue;
    test::FakeRunOptions options;
    FakeDialogs dialogs;
    test::FakeDesktop desktop;
    PointerState pointer;
    // The progress callback drops its values. Building the run and its table must show nothing
    // (checked below).
    ConversionRun run(queue, options, RunSurface{pointer, dialogs, [](double) {}}, "/app");
    const std::pair<const char*, std::vector<NumberedStep>> procedures[] = {
        {"Start", run.StepTable()},
        {"PushButton1_Click", PushButton1_ClickSteps(desktop)},
        {"PushButton2_Click", PushButton2_ClickSteps(dialogs, options)},
    };
    for (const auto& [name, steps] : procedures) {
        QStringList texts;
        // Each table must have no problems and at least two rows.
        EXPECT_TRUE(ProblemSteps(steps, &texts).isEmpty()) << name << ": " << texts.join("; ").toStdString();
        EXPECT_GE(steps.size(), 2u) << name;
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());  // building a table runs nothing
}

TEST(NumberedSteps, BadTablesAreFoundAsDataAndNeverRun)
{
    int ran = 0;
    // Counts how many times any step runs, to prove that a bad table runs none.
    const auto step = [&ran] { ++ran; return kNextStep; };
    // Each table is paired with the steps CheckStepTable should blame. In the out-of-order case it
    // blames the second row, 100. Failure successors must lie later in the table, but an ordinary
    // jump may go back: the sound case's 104 jumps back to 102.
    const std::pair<std::vector<NumberedStep>, QList<int>> cases[] = {
        {{{100, step, {}, 104}, {102, step}}, {100}},                  // failure successor missing
        {{{100, step, {106}}, {102, step}}, {100}},                    // jump target missing
        {{{100, step}, {102, step, {}, 100}}, {102}},                  // a failure going back
        {{{100, step}, {102, step, {}, 102}}, {102}},                  // a failure repeating itself
        {{{100, step}, {102, step, {102}}}, {102}},                    // a jump to itself
        {{{100, step}, {100, step}}, {100}},                           // a number twice
        {{{102, step}, {100, step}}, {100}},                           // out of order
        {{{100, step}, {102, {}}}, {102}},                             // no action
        {{{100, step, {104}, 104}, {102, step, {}, kEndProcedure}, {104, step, {102}}}, {}},  // sound
    };
    for (const auto& [steps, expected] : cases)
        EXPECT_EQ(ProblemSteps(steps), expected);

    // Running a bad table reports its first problem and runs no step.
    FakeDialogs dialogs;
    // The bad table does not throw. Its first problem is reported like a failure, at the line of
    // the step it concerns.
    EXPECT_NO_THROW(RunNumberedSteps(cases[0].first, OriginLabel("Start"), dialogs));
    EXPECT_EQ(ran, 0);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].text.startsWith(
        "step 100 goes on at step 104 after a failure, which the table does not have\n"
        "in Glimmerpress11/7/2013.Form1.Start at line 100\n"));
}

TEST(NumberedSteps, NamingAnUndeclaredStepIsThatStepsFailure)
{
    QList<int> ran;
    int skipped = 0;
    // 100 returns 104, which its empty jump list does not declare. This counts as 100 failing, so
    // its failure action runs and the run goes on at 102. 102 then ends the procedure, so 104
    // never runs.
    const std::vector<NumberedStep> steps = {
        {100, [&] { ran << 100; return 104; }, {}, 102, [&] { ++skipped; }},  // 104 is not declared
        {102, [&] { ran << 102; return kEndProcedure; }, {}, kEndProcedure},
        {104, [&] { ran << 104; return kEndProcedure; }, {}, kEndProcedure},
    };
    FakeDialogs dialogs;
    RunNumberedSteps(steps, OriginLabel("Start"), dialogs);
    EXPECT_EQ(ran, (QList<int>{100, 102}));
    EXPECT_EQ(skipped, 1);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].text.startsWith("step 100 jumps to step 104, which it does not declare\n"));
}

class ThrowingDesktop : public Desktop {
public:
    // Throwing from Open shows that PushButton1_Click catches the failure and reports it instead
    // of letting it escape.
    bool Open(const QString&) override { throw InvalidArgumentError(); }
};

TEST(PushButton1, OpensThePlayerSearchInTheBrowser)
{
    FakeDialogs dialogs;
    test::FakeDesktop desktop;
    // The fake desktop records each address it is asked to open. A success shows no message.
    PushButton1_Click(desktop, dialogs);
    EXPECT_EQ(desktop.opened, QStringList{"https://www.google.com/search?as_q=flash+movie+player+1.5"});
    EXPECT_TRUE(dialogs.messages.isEmpty());

    ThrowingDesktop failing;
    PushButton1_Click(failing, dialogs);
    ASSERT_EQ(dialogs.messages.size(), 1);
    // The failure is reported at step 102 of the button's table.
    EXPECT_TRUE(dialogs.messages[0].text.contains("in Glimmerpress11/7/2013.Form1.PushButton1_Click at line 102\n"));
}

TEST(PushButton2, WritesTheChosenFolderWithATrailingSeparator)
{
    // A separator is added only when the chosen folder lacks one, so the root stays a single
    // separator.
    const std::pair<const char*, const char*> cases[] = {
        {"/home/u/Work", "/home/u/Work/"},
        {"/home/u/Work/", "/home/u/Work/"},  // a chooser that keeps the separator
        {"/", "/"},
    };
    for (const auto& [chosen, written] : cases) {
        FakeDialogs dialogs;
        // The answer comes in native separators, as a folder picker returns it, and the written
        // value is expected in native form too.
        dialogs.folderAnswers.enqueue(test::Native(chosen));  // the folder picker's separators
        test::FakeRunOptions options;
        PushButton2_Click(dialogs, options);
        EXPECT_EQ(dialogs.folderPrompts, QStringList{"Please select folder:"});
        EXPECT_EQ(options.outputFolderWrites, QStringList{test::Native(written)}) << chosen;
        EXPECT_TRUE(dialogs.messages.isEmpty());
    }
}

TEST(PushButton2, CancelLeavesText2Unwritten)
{
    // An empty answer queue acts as a cancelled picker. Nothing is written, and outputFolder keeps
    // its old value.
    FakeDialogs dialogs;  // no answer queued: cancel
    test::FakeRunOptions options;
    options.outputFolder = "/keep/";
    PushButton2_Click(dialogs, options);
    EXPECT_TRUE(options.outputFolderWrites.isEmpty());
    EXPECT_EQ(options.outputFolder, "/keep/");
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

}  // namespace
}  // namespace gp
