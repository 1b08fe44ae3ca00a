#include "conversion/ConversionPlan.h"
#include "conversion/DelayRate.h"
#include "conversion/DescribedOptions.h"
#include "conversion/FakeRunOptions.h"
#include "conversion/SlideSize.h"
#include "platform/PathUtils.h"
#include "platform/RuntimeError.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>

namespace gp {
namespace {

const QString kApp = QStringLiteral("/opt/tools");

TEST(ConversionPlan, ManyToOneBuildsTheExactCommandLine)
{
    const ConversionJob job =
        ManyToOneJob({"/pics/a.gif", "/pics/b.gif"}, "2", {"--center"}, ManyToOneOutputPath("/out/"), kApp);
    EXPECT_EQ(job.outputPath, "/out//output.swf");  // trailing separator kept doubled
    EXPECT_EQ(job.commandLine,
              R"("/opt/tools/gif2swf" --still 2 --center --summary "/pics/a.gif" "/pics/b.gif"  -o "/out//output.swf")");
    EXPECT_EQ(job.program, "/opt/tools/gif2swf");
    // The queue goes to standard input, never into the argument vector.
    EXPECT_EQ(job.arguments, (QStringList{"--still", "2", "--center", "--summary", "-o", "/out//output.swf",
                                          "--keep-going", "--files0-from", "-"}));
    EXPECT_EQ(job.standardInput, QByteArray("/pics/a.gif\0/pics/b.gif\0", 24));
}

TEST(ConversionPlan, OneToOneBuildsTheExactCommandLine)
{
    const ConversionJob job = OneToOneJob("/pics/a.gif", OneToOneOutputPath("/pics/a.gif", "/out/"), kApp);
    EXPECT_EQ(job.outputPath, "/out//a.swf");
    EXPECT_EQ(job.commandLine, R"("/opt/tools/gif2swf" "/pics/a.gif" -o "/out//a.swf")");
    EXPECT_EQ(job.arguments, (QStringList{"-o", "/out//a.swf", "--", "/pics/a.gif"}));
    EXPECT_TRUE(job.standardInput.isEmpty());
}

TEST(ConversionPlan, OutputPathsForEveryKindOfOutputFolder)
{
    struct Case { const char* folder; const char* manyToOne; const char* oneToOne; };
    const Case cases[] = {
        {"/", "/output.swf", "/cat.swf"},                // root: the doubled separator collapses
        {"/out/", "/out//output.swf", "/out//cat.swf"},  // trailing separator: kept doubled
        {"/out", "/out/output.swf", "/out/cat.swf"},     // no trailing separator
        {"", "/output.swf", "/cat.swf"},                 // empty: the root
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        EXPECT_EQ(ManyToOneOutputPath(c.folder), c.manyToOne);
        EXPECT_EQ(OneToOneOutputPath("/pics/cat.gif", c.folder), c.oneToOne);
    }
}

TEST(ConversionPlan, BaseNameComesFromTheFileNameAlone)
{
    EXPECT_EQ(OneToOneBaseName("/pics/cat.gif"), "cat");
    EXPECT_EQ(OneToOneBaseName("/pics/cat.anim.gif"), "cat.anim");
    EXPECT_EQ(OneToOneBaseName("/courses/lesson.v2/intro"), "intro");  // never the folder's
    EXPECT_EQ(OneToOneBaseName("/pics/cat"), "cat");
    EXPECT_EQ(OneToOneBaseName("/home/u/.hidden.gif"), ".hidden");
    EXPECT_EQ(OneToOneBaseName("/home/u/.profile"), ".profile");
    EXPECT_EQ(OneToOneBaseName("cat.gif"), "cat");
    EXPECT_EQ(OneToOneOutputPath("/courses/lesson.v2/outro", "/out/"), "/out//outro.swf");
    EXPECT_THROW(OneToOneBaseName("/pics/"), InvalidArgumentError);
    try {
        OneToOneOutputPath("/pics/", "/out/");
        FAIL() << "no error for a path without a file name";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.description(), "Invalid procedure call or argument");
    }
}

TEST(ConversionPlan, CollapseOnlyRepairsTheRoot)
{
    EXPECT_EQ(CollapseRootSeparator("//output.swf"), "/output.swf");
    EXPECT_EQ(CollapseRootSeparator("///x"), "//x");
    EXPECT_EQ(CollapseRootSeparator("/out//output.swf"), "/out//output.swf");
    EXPECT_EQ(CollapseRootSeparator(""), "");
}

TEST(ConversionPlan, PathsWithQuotesBlanksDashesAndNewlinesStayWhole)
{
    const QString odd = QStringLiteral("/pics/-o \"quoted\" Ünïcode.gif");
    const QString newline = QStringLiteral("/pics/two\nlines.gif");
    const ConversionJob job = ManyToOneJob({odd, newline}, "1", {"--center"}, ManyToOneOutputPath("/out dir/"), kApp);
    EXPECT_EQ(job.standardInput, odd.toUtf8() + '\0' + newline.toUtf8() + '\0');
    EXPECT_EQ(job.arguments.size(), 9);
    EXPECT_EQ(job.arguments.at(5), "/out dir//output.swf");
}

TEST(ConversionPlan, SlideSizesAndTheDelayReachTheConverter)
{
    // As many to one plans them: the delay, then what the described options ask.
    const auto options = [](const char* delay, SlideSize size) {
        test::FakeRunOptions panel;
        panel.slides = size;
        return ManyToOneJob({"/a.gif"}, StillSecondsText(delay), ConverterOptions(panel, ConversionMode::ManyToOne),
                            "/out/output.swf", kApp)
            .arguments.mid(0, 5);
    };
    EXPECT_EQ(options("1", {}), (QStringList{"--still", "1", "--center", "--summary", "-o"}));
    EXPECT_EQ(options("0.5", {1280, 720}), (QStringList{"--still", "0.5", "--fit", "1280x720", "--summary"}));
    EXPECT_EQ(options("3", {640, 480}), (QStringList{"--still", "3", "--fit", "640x480", "--summary"}));
    EXPECT_EQ(options("-2", {}).at(1), "-2");  // the converter refuses it and says why
    for (const SlideSize& size : SlideSizeChoices())
        EXPECT_EQ(SlideSizeAt(static_cast<int>(SlideSizeChoices().indexOf(size))), size);
    EXPECT_EQ(SlideSizeCaption({1920, 1080}), "1920 x 1080");
}

TEST(DelayRate, RateTable)
{
    const std::pair<const char*, const char*> table[] = {
        {"1", "1"}, {"2", "0.5"}, {"0.5", "2"}, {"0.04", "25"},
        {"3", "0.333333333333333"}, {"7", "0.142857142857143"}, {"-2", "-0.5"},
        {"1e-20", "1E+20"},
    };
    for (const auto& [delay, rate] : table)
        EXPECT_EQ(RateText(delay), rate) << delay;
}

TEST(DelayRate, ReadsTheLeadingNumberLikeTheRuntime)
{
    const std::pair<const char*, double> table[] = {
        {"0.5", 0.5}, {" 1 2 ", 12.0}, {"\t2\n", 2.0}, {"-1.5", -1.5}, {"+3", 3.0},
        {"2E1", 20.0}, {"2e-1", 0.2}, {"1.5abc", 1.5}, {"0,5", 0.0}, {"abc", 0.0},
        {"", 0.0}, {".5", 0.5}, {"2e", 2.0}, {"1..2", 1.0}, {"--1", 0.0}, {"E5", 0.0},
    };
    for (const auto& [text, value] : table)
        EXPECT_DOUBLE_EQ(ReadDelayValue(text), value) << text;
}

TEST(DelayRate, TheValueTheNumericCheckAcceptsIsTheValueConverted)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(RateText("1,000", english), "0.001");  // grouped thousands, as the check reads them
    EXPECT_EQ(RateText("1,5", english), "1");        // not numeric: the leading number
    EXPECT_EQ(RateText(" 2.5 ", english), "0.4");
}

TEST(DelayRate, ZeroDelayIsADivisionByZero)
{
    for (const char* text : {"0", "", "abc", "0,5", " 0.0 "}) {
        SCOPED_TRACE(text);
        try {
            RateText(text);
            FAIL() << "no error";
        } catch (const DivisionByZeroError& e) {
            EXPECT_EQ(e.description(), "Division by zero");
        }
    }
    EXPECT_THROW(StillSecondsText("0"), DivisionByZeroError);
}

TEST(DelayRate, CommaLocaleStillWritesAPoint)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const char* previous = std::setlocale(LC_ALL, nullptr);
    const std::string restore = previous ? previous : "C";
    std::setlocale(LC_ALL, "de_DE.UTF-8");  // may be missing; QLocale covers Qt's side

    EXPECT_EQ(RateText("2"), "0.5");
    EXPECT_EQ(RateText("3"), "0.333333333333333");
    EXPECT_DOUBLE_EQ(ReadDelayValue("0.25"), 0.25);
    EXPECT_EQ(StillSecondsText("0.5"), "0.5");
    // The comma the delay box accepts here is a decimal point for the rate too.
    EXPECT_EQ(RateText("0,5"), "2");
    EXPECT_EQ(RateText("2,5"), "0.4");
    EXPECT_EQ(RateText("1.000,5"), FormatRate(1 / 1000.5));
    EXPECT_EQ(RateText(" 0 , 2 5 x"), "4");  // not numeric: still its leading number
    EXPECT_EQ(StillSecondsText("0,5"), "0.5");
    EXPECT_EQ(StillSecondsText("2,5"), "2.5");

    std::setlocale(LC_ALL, restore.c_str());
    QLocale::setDefault(saved);
}

}  // namespace
}  // namespace gp
