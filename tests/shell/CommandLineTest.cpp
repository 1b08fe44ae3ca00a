/*
 * Checks ParseCommandLine's StartRequest: whether a window starts, the paths in order, the exit
 * code and the stdout and stderr text. Help and version are answered at once with exit code 0. Any
 * other option, or an empty name, is a usage error with exit code 2 and nothing on standard
 * output. Only the first "--" ends option parsing.
 */
#include "shell/CommandLine.h"

#include <gtest/gtest.h>

namespace gp {
namespace {

// Fixes the program name and version, which show up in the usage, error and version text below.
StartRequest Parse(const QStringList& args) { return ParseCommandLine(args, "glimmerpress", "4.5.6"); }

TEST(ProgramArguments, NoArgumentsStartsTheWindowWithAnEmptyQueue)
{
    const StartRequest r = Parse({});
    EXPECT_TRUE(r.startWindow);
    EXPECT_TRUE(r.paths.isEmpty());
    EXPECT_TRUE(r.standardOutput.isEmpty());
    EXPECT_TRUE(r.standardError.isEmpty());
}

TEST(ProgramArguments, FilesAndFoldersAreKeptAsGivenInOrder)
{
    const StartRequest r = Parse({"b.gif", "/abs/folder", "a b.GIF", "./-dash.gif", "b.gif"});
    EXPECT_TRUE(r.startWindow);
    EXPECT_EQ(r.paths, (QStringList{"b.gif", "/abs/folder", "a b.GIF", "./-dash.gif", "b.gif"}));
}

TEST(ProgramArguments, HelpAndVersionPrintToStandardOutputAndExitWithoutWindow)
{
    for (const char* option : {"--help", "-h"}) {
        // The help option wins even though an unknown option follows it, and the path before it is
        // dropped.
        const StartRequest r = Parse({"x.gif", option, "--bogus"});  // answered at once
        EXPECT_FALSE(r.startWindow) << option;
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_TRUE(r.standardOutput.startsWith("Usage: glimmerpress [OPTION]... [--] [FILE|FOLDER]...\n"));
        EXPECT_TRUE(r.standardOutput.contains("--version"));
        EXPECT_TRUE(r.standardError.isEmpty());
    }
    for (const char* option : {"--version", "-V"}) {
        const StartRequest r = Parse({option});
        EXPECT_FALSE(r.startWindow);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.standardOutput, "Glimmerpress 4.5.6\n");
        EXPECT_TRUE(r.standardError.isEmpty());
    }
}

TEST(ProgramArguments, AnyOtherOptionIsAUsageErrorOnStandardError)
{
    // Toolkit options too: a window is never opened on a misread argument.
    for (const char* option : {"-x", "--verbose", "-", "--help=1", "-platform", "---"}) {
        const StartRequest r = Parse({"a.gif", option});
        EXPECT_FALSE(r.startWindow) << option;
        // Exit code 2 marks a usage error, unlike 0 for help and version.
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.standardOutput.isEmpty());
        EXPECT_TRUE(r.standardError.startsWith(QStringLiteral("glimmerpress: unknown option '%1'\nUsage: ").arg(option)))
            << r.standardError.toStdString();
        EXPECT_TRUE(r.standardError.endsWith("Try 'glimmerpress --help' for more information.\n"));
    }
}

TEST(ProgramArguments, DoubleDashEndsOptionsOnlyOnce)
{
    // After the first "--", every argument is a path, including a second "--", "--help" and "-".
    const StartRequest r = Parse({"a.gif", "--", "-b.gif", "--", "--help", "-"});
    EXPECT_TRUE(r.startWindow);
    EXPECT_EQ(r.paths, (QStringList{"a.gif", "-b.gif", "--", "--help", "-"}));
}

TEST(ProgramArguments, AnEmptyNameIsAUsageErrorNotTheCurrentFolder)
{
    // An empty name is rejected even after "--", where every other argument is taken as a path.
    for (const QStringList& args : {QStringList{""}, QStringList{"--", ""}}) {
        const StartRequest r = Parse(args);
        EXPECT_FALSE(r.startWindow);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.standardError.startsWith("glimmerpress: an empty file name\n"));
    }
}

}  // namespace
}  // namespace gp
