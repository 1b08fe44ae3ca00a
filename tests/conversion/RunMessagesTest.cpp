/*
 * Tests the texts built from converter output. FailureReason reduces the error output of a failed
 * run to a short reason. NamedInputs and OtherLines split error output into lines about queued
 * inputs and all other lines. ManyToOneDoneMessage and SummaryLine build the final message.
 */
#include "conversion/RunMessages.h"

#include <gtest/gtest.h>

namespace gp {
namespace {

// Builds a run that started and exited with code 1, holding the given error output. maxLines
// defaults to 1, so only one line is kept.
QString Reason(const QString& errors, const QString& input, int maxLines = 1)
{
    RunResult result;
    result.started = true;
    result.exitCode = 1;
    result.errorOutput = errors;
    return FailureReason(result, "/app/gif2swf", maxLines, input);
}

TEST(FailureReason, DropsThePrefixOnlyWhenItNamesTheSameFile)
{
    const QString odd = QStringLiteral("/a/b: c.gif");  // ": " inside the name
    // The "gif2swf: <input>: " prefix is dropped only when the whole queued name stands between
    // the tool name and ": ". So "/a/z.gif.swf", another file, a line not starting with the tool,
    // and an empty input all keep the full line. When nothing follows the prefix, the trimmed line
    // is kept.
    const std::tuple<QString, QString, QString> cases[] = {
        {"gif2swf: /a/z.gif: not a GIF file\n", "/a/z.gif", "not a GIF file"},
        {"gif2swf: " + odd + ": truncated: image 3\n", odd, "truncated: image 3"},
        {"gif2swf: /a/other.gif: not a GIF file\n", "/a/z.gif", "gif2swf: /a/other.gif: not a GIF file"},
        {"gif2swf: /a/z.gif.swf: cannot write\n", "/a/z.gif", "gif2swf: /a/z.gif.swf: cannot write"},
        {"note: see /a/z.gif: here\n", "/a/z.gif", "note: see /a/z.gif: here"},
        {"gif2swf: /a/z.gif: \n", "/a/z.gif", "gif2swf: /a/z.gif:"},
        {"gif2swf: /a/z.gif: not a GIF file\n", "", "gif2swf: /a/z.gif: not a GIF file"},
    };
    for (const auto& [errors, input, expected] : cases)
        EXPECT_EQ(Reason(errors, input), expected) << errors.toStdString();
}

TEST(FailureReason, UsageHintsAreLeftOutWhereverTheyStand)
{
    const QString hint = QStringLiteral("Try 'gif2swf --help' for more information.\n");
    // A usage hint alone leaves an empty reason. With five lines allowed, the hints before and
    // after are dropped and the real line remains.
    EXPECT_EQ(Reason(hint, "/a/z.gif"), "");
    EXPECT_EQ(Reason(hint + "gif2swf: rate '0' is wrong\n" + hint, {}, 5), "gif2swf: rate '0' is wrong");
    // A line that merely mentions help stays.
    EXPECT_EQ(Reason("gif2swf: see --help\n", {}), "gif2swf: see --help");
}

TEST(NamedInputs, FindsTheQueuedNameEvenWhenItHoldsAColon)
{
    const QSet<QString> inputs{"/q/a.gif", "/q/b: c.gif", "/q/b"};
    const QString errors = "gif2swf: /q/b: c.gif: truncated after frame 3\n"
                           "gif2swf: /q/a.gif: warning: 2 colour indices beyond the table\n"
                           "gif2swf: /q/zzz.gif: not a GIF file\n"
                           "gif2swf: /q/a.gif: not a GIF file\n"
                           "gif2swf: out.swf: cannot write\n";
    // "/q/b" and "/q/b: c.gif" are both queued, and the first line is credited to the longer name.
    // The two lines about /q/a.gif give one entry, and neither appears in OtherLines. A name that
    // is not queued stays among the other lines.
    const QList<EntryNote> named = NamedInputs(errors, inputs);
    ASSERT_EQ(named.size(), 2);
    EXPECT_EQ(named[0].path, "/q/b: c.gif");
    EXPECT_EQ(named[0].note, "truncated after frame 3");
    EXPECT_EQ(named[1].path, "/q/a.gif");
    EXPECT_EQ(OtherLines(errors, inputs), "gif2swf: /q/zzz.gif: not a GIF file\ngif2swf: out.swf: cannot write\n");
}

TEST(RunMessages, ListsStayWithinTenLinesEach)
{
    RunOutcome outcome;
    outcome.attempted = 300;
    for (int i = 0; i < 12; ++i)
        outcome.leftOut.append({QStringLiteral("/q/%1.gif").arg(i), "corrupt"});
    const QStringList lines = ManyToOneDoneMessage("/out/output.swf", outcome).split(u'\n');
    EXPECT_EQ(lines[4], "12 of 300 files could not be read and were left out:");
    EXPECT_EQ(lines[5], "/q/0.gif (corrupt)");
    EXPECT_EQ(lines.size(), 16);
    EXPECT_EQ(lines.last(), "and 2 more");
}

TEST(RunMessages, TheMoviesSizeAndLengthFollowItsPath)
{
    RunOutcome outcome;
    // Only the first line of the summary is kept, trimmed and cut to 200 characters. It goes right
    // under the path line.
    outcome.summary = SummaryLine("1280x720, 320 slides, 5 min 20 s\n");
    EXPECT_EQ(ManyToOneDoneMessage("/out/output.swf", outcome),
              "Done.\n\nSWF file created: /out/output.swf\n1280x720, 320 slides, 5 min 20 s");
    EXPECT_EQ(SummaryLine(""), "");
    EXPECT_EQ(SummaryLine(" 1x1, 1 slide, 0 s \nmore\n"), "1x1, 1 slide, 0 s");
    EXPECT_EQ(SummaryLine(QString(500, u'x')).size(), 200);  // never a wall of text
}

}  // namespace
}  // namespace gp
