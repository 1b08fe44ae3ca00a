#include "conversion/RunMessages.h"

#include <gtest/gtest.h>

namespace gp {
namespace {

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
    EXPECT_EQ(Reason(hint, "/a/z.gif"), "");
    EXPECT_EQ(Reason(hint + "gif2swf: rate '0' is wrong\n" + hint, {}, 5), "gif2swf: rate '0' is wrong");
    // A line that merely mentions help stays.
    EXPECT_EQ(Reason("gif2swf: see --help\n", {}), "gif2swf: see --help");
}

}  // namespace
}  // namespace gp
