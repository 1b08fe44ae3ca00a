/*
 * Checks how a conversion run becomes a converter invocation: the program path, the argument list,
 * the displayed command line and the bytes on standard input, for the many-to-one slideshow and
 * for one-to-one. Other tests fix the output-path rules for each shape of output folder, base
 * names, Windows command-line quoting and the slide sizes. The rest cover how the delay text is
 * read in several locales, including the errors for zero and for values the converter refuses.
 * Slideshow takes the same steps as a run.
 */
#include "conversion/ConversionPlan.h"
#include "conversion/DelayRate.h"
#include "conversion/DescribedOptions.h"
#include "conversion/FakeRunOptions.h"
#include "conversion/NumericText.h"
#include "conversion/SlideSize.h"
#include "platform/PathUtils.h"
#include "platform/RuntimeError.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <string>

namespace gp {
namespace {

const QString kApp = QStringLiteral("/opt/tools");

// The slideshow job as a run plans it: the delay read as the window reads
// it, then what the described options ask.
ConversionJob Slideshow(const QStringList& queue, const QString& delay, const QString& folder, SlideSize size = {})
{
    const std::optional<QString> still = StillSecondsText(delay);
    // A delay that parses but lies outside the converter's range comes back empty and becomes
    // InvalidArgumentError here; zero has already thrown DivisionByZeroError inside
    // StillSecondsText.
    if (!still)
        throw InvalidArgumentError();
    test::FakeRunOptions panel;
    panel.slides = size;
    return ManyToOneJob(queue, *still, ConverterOptions(panel, ConversionMode::ManyToOne),
                        ManyToOneOutputPath(folder), kApp);
}

TEST(ConversionPlan, ManyToOneBuildsTheExactCommandLine)
{
    const ConversionJob job = Slideshow({"/pics/a.gif", "/pics/b.gif"}, "2", "/out/");
    EXPECT_EQ(job.outputPath, "/out//output.swf");  // trailing separator kept doubled
    EXPECT_EQ(job.commandLine, R"("/opt/tools/gif2swf" --still 2 --fit largest --summary -o "/out//output.swf" )"
                               R"(--keep-going --progress --files0-from -)");
    EXPECT_EQ(job.program, "/opt/tools/gif2swf");
    // The queue goes to standard input, never into the argument vector.
    EXPECT_EQ(job.arguments, (QStringList{"--still", "2", "--fit", "largest", "--summary", "-o", "/out//output.swf",
                                          "--keep-going", "--progress", "--files0-from", "-"}));
    // Each path ends in a NUL, so two 11-byte paths make 24 bytes. The explicit length is needed
    // because the literal alone would stop at its first NUL.
    EXPECT_EQ(job.standardInput, QByteArray("/pics/a.gif\0/pics/b.gif\0", 24));
}

TEST(ConversionPlan, OneToOneBuildsTheExactCommandLine)
{
    // The single input follows "--", so a name starting with a dash is not read as an option, and
    // nothing goes to standard input.
    const ConversionJob job = OneToOneJob("/pics/a.gif", OneToOneOutputPath("/pics/a.gif", "/out/"), kApp);
    EXPECT_EQ(job.outputPath, "/out//a.swf");
    EXPECT_EQ(job.commandLine, R"("/opt/tools/gif2swf" -j 1 -o "/out//a.swf" -- "/pics/a.gif")");
    EXPECT_EQ(job.arguments, (QStringList{"-j", "1", "-o", "/out//a.swf", "--", "/pics/a.gif"}));
    EXPECT_TRUE(job.standardInput.isEmpty());
}

TEST(ConversionPlan, AWindowsLineHoldsTheInputsWhileTheyFit)
{
    const QString app = QStringLiteral("C:\\Program Files\\Glimmerpress");
    const QStringList two{"C:\\Pics\\a b.gif", "C:\\Pics\\c.gif"};
    // With an empty option set no --fit appears. Under this limit both inputs fit, so they are
    // quoted on the line itself and the -o option follows them.
    const ConversionJob onLine = ManyToOneJob(two, "2", {}, "C:\\Out\\\\output.swf", app, 32766);
    EXPECT_EQ(onLine.commandLine, u'"' + ConverterPath(app) + R"(" --still 2 --summary --keep-going --progress )"
                                  R"("C:\Pics\a b.gif" "C:\Pics\c.gif" -o "C:\Out\\output.swf")");
    EXPECT_TRUE(onLine.standardInput.isEmpty());

    // One character too many, or an input that reads as an option: the list
    // goes to standard input.
    const ConversionJob full = ManyToOneJob(two, "2", {}, "C:\\Out\\\\output.swf", app, onLine.commandLine.size() - 1);
    EXPECT_TRUE(full.commandLine.endsWith(" --files0-from -"));
    EXPECT_EQ(full.standardInput, NulTerminatedList(two));
    // A lone input starting with a dash also goes to standard input, even though the line would
    // fit.
    EXPECT_FALSE(ManyToOneJob({"-rf.gif"}, "2", {}, "out.swf", app, 32766).standardInput.isEmpty());
}

TEST(ConversionPlan, CommandLineArgumentsSurviveTheWindowsSplit)
{
    // What CommandLineToArgvW gives back is the argument itself.
    EXPECT_EQ(CommandLineArgument("0.5"), "0.5");
    EXPECT_EQ(CommandLineArgument("--files0-from"), "--files0-from");
    // An empty argument must still be quoted, or the split would drop it instead of yielding an
    // empty string.
    EXPECT_EQ(CommandLineArgument(""), R"("")");
    EXPECT_EQ(CommandLineArgument(R"(C:\)"), R"("C:\\")");           // a closing quote is no escape
    EXPECT_EQ(CommandLineArgument(R"(say "hi")"), R"("say \"hi\"")");
    // The backslash before a quote is doubled and the quote gets its own backslash, three in all.
    EXPECT_EQ(CommandLineArgument(R"(a\"b)"), R"("a\\\"b")");
    EXPECT_EQ(CommandLineArgument(R"(\\srv\a b\x.gif)"), R"("\\srv\a b\x.gif")");  // inner ones stay single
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
        // A custom output name takes the place of output.swf, with its letter case kept.
        EXPECT_EQ(ManyToOneOutputPath(c.folder, "show.SWF"), QString(c.manyToOne).replace("output.swf", "show.SWF"));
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
    // A path that ends in a separator has no file name and throws; the try block below checks the
    // message through the base class.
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
    // Only a leading doubled separator loses one character; three become two, and doubles further
    // along are left alone.
    EXPECT_EQ(CollapseRootSeparator("//output.swf"), "/output.swf");
    EXPECT_EQ(CollapseRootSeparator("///x"), "//x");
    EXPECT_EQ(CollapseRootSeparator("/out//output.swf"), "/out//output.swf");
    EXPECT_EQ(CollapseRootSeparator(""), "");
}

TEST(ConversionPlan, PathsWithQuotesBlanksDashesAndNewlinesStayWhole)
{
    // Dashes, quotes, blanks, non-ASCII letters and a newline: none of them may split a path or be
    // read as an option.
    const QString odd = QStringLiteral("/pics/-o \"quoted\" Ünïcode.gif");
    const QString newline = QStringLiteral("/pics/two\nlines.gif");
    const ConversionJob job = Slideshow({odd, newline}, "1", "/out dir/");
    // The paths go to standard input as UTF-8, each followed by a NUL.
    EXPECT_EQ(job.standardInput, odd.toUtf8() + '\0' + newline.toUtf8() + '\0');
    // Eleven arguments, as in the first test, so no input path leaked into the vector. Index 6 is
    // the value after -o, with its blank kept inside one argument.
    EXPECT_EQ(job.arguments.size(), 11);
    EXPECT_EQ(job.arguments.at(6), "/out dir//output.swf");
}

TEST(ConversionPlan, SlideSizesAndTheDelayReachTheConverter)
{
    const auto options = [](const char* delay, SlideSize size) {
        // The first five arguments are --still, its value, --fit, its value and --summary.
        return Slideshow({"/a.gif"}, delay, "/out", size).arguments.mid(0, 5);
    };
    EXPECT_EQ(options("1", {}), (QStringList{"--still", "1", "--fit", "largest", "--summary"}));
    EXPECT_EQ(options("0.5", {1280, 720}), (QStringList{"--still", "0.5", "--fit", "1280x720", "--summary"}));
    EXPECT_EQ(options("3", {640, 480}), (QStringList{"--still", "3", "--fit", "640x480", "--summary"}));
    EXPECT_THROW(options("-2", {}), InvalidArgumentError);  // no delay the converter takes
    // SlideSizeAt gives back each choice from its position in SlideSizeChoices.
    for (const SlideSize& size : SlideSizeChoices())
        EXPECT_EQ(SlideSizeAt(static_cast<int>(SlideSizeChoices().indexOf(size))), size);
    EXPECT_EQ(SlideSizeCaption({1920, 1080}), "1920 x 1080");
}

TEST(DelayRate, FifteenDigitsAndAlwaysAPoint)
{
    // Fifteen significant digits, rounded: 1/7 = 0.14285714285714285… ends in 43.
    EXPECT_EQ(FormatRate(1.0 / 3), "0.333333333333333");
    EXPECT_EQ(FormatRate(1.0 / 7), "0.142857142857143");
    EXPECT_EQ(FormatRate(25), "25");
    // Large values switch to exponent form, with a capital E and an explicit sign.
    EXPECT_EQ(FormatRate(1e20), "1E+20");
}

// The delay box's check and the run read the same number, all of the text,
// in C, en_US and de_DE; "-" marks a number the converter cannot use, which
// the check lets pass and the run refuses.
TEST(DelayRate, AllOfTheTextIsTheDelayOrNothingIs)
{
    // C, en_US and de_DE, indexed 0 to 2 in the same order as each case's seconds.
    const QLocale locales[] = {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
                               QLocale(QLocale::German, QLocale::Germany)};
    struct Case {
        const char* text;
        const char* seconds[3];  // C, en_US, de_DE; nullptr: not a number
    };
    // clang-format off
    const Case cases[] = {
        {"2.5",      {"2.5",    "2.5",    "2.5"}},
        {"2,5",      {nullptr,  nullptr,  "2.5"}},
        {" 7 ",      {"7",      "7",      "7"}},
        {"1e3",      {"1000",   "1000",   "1000"}},
        {"0.500",    {"0.5",    "0.5",    "0.5"}},
        {"1.000",    {"1",      "1",      nullptr}},  // German: one or a thousand
        {"1,000",    {"1000",   "1000",   "1"}},
        {"1.000,5",  {nullptr,  nullptr,  "1000.5"}},
        {"1,000.5",  {"1000.5", "1000.5", nullptr}},
        {"3 s",      {nullptr,  nullptr,  nullptr}},
        {"1,5,5",    {nullptr,  nullptr,  nullptr}},
        {"abc",      {nullptr,  nullptr,  nullptr}},
        {"",         {nullptr,  nullptr,  nullptr}},
        {"0.01",     {"0.01",   "0.01",   "0.01"}},
        {"86400",    {"86400",  "86400",  "86400"}},
        {"0.001",    {"-",      "-",      "-"}},
        {"-3",       {"-",      "-",      "-"}},
        {"86400.5",  {"-",      "-",      "-"}},
        {"99999999", {"-",      "-",      "-"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        for (int l = 0; l < 3; ++l) {
            SCOPED_TRACE(std::string(c.text) + " in " + locales[l].name().toStdString());
            const char* expected = c.seconds[l];
            // IsNumeric, the delay box's check, also accepts the "-" rows; only the nullptr rows
            // are refused by it.
            EXPECT_EQ(IsNumeric(c.text, locales[l]), expected != nullptr);
            const std::optional<QString> still = StillSecondsText(c.text, locales[l]);
            // Usable numbers come back normalized with a point, e.g. "0.500" as 0.5 and "1e3" as
            // 1000; "-" and nullptr rows give no value.
            if (expected && *expected != '-')
                EXPECT_EQ(still, QString::fromLatin1(expected));
            else
                EXPECT_FALSE(still.has_value());
        }
    }
}

TEST(DelayRate, ZeroIsADivisionByZeroInEveryLocale)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    // Zero in any spelling, signed or with an exponent, throws instead of returning an empty
    // value.
    for (const char* text : {"0", " 0.0 ", "-0", "0e5"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(StillSecondsText(text, QLocale::c()), DivisionByZeroError);
        EXPECT_THROW(StillSecondsText(text, german), DivisionByZeroError);
    }
    EXPECT_THROW(StillSecondsText("0,0", german), DivisionByZeroError);
    EXPECT_FALSE(StillSecondsText("0,0", QLocale::c()).has_value());  // no number at all here
    try {
        // Through Slideshow the same error escapes before any job is built, and its description is
        // fixed.
        Slideshow({"/a.gif"}, "0", "/out/");
        FAIL() << "no error";
    } catch (const DivisionByZeroError& e) {
        EXPECT_EQ(e.description(), "Division by zero");
    }
}

TEST(DelayRate, TheRefusalNamesTheRangeInTheLocalesDecimalMark)
{
    const QString english = "The delay must be a number of seconds from 0.01 to 86400, for example 0.5.";
    EXPECT_EQ(DelayProblemText(QLocale::c()), english);
    EXPECT_EQ(DelayProblemText(QLocale(QLocale::English, QLocale::UnitedStates)), english);
    EXPECT_EQ(DelayProblemText(QLocale(QLocale::German, QLocale::Germany)),
              "The delay must be a number of seconds from 0,01 to 86400, for example 0,5.");
}

TEST(DelayRate, CommaLocaleStillWritesAPoint)
{
    // The default QLocale and the C library locale are saved so both can be put back at the end
    // and later tests see the previous settings.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // setlocale may return null; "C" is restored in that case.
    const std::string restore = previous ? previous : "C";
    std::setlocale(LC_ALL, "de_DE.UTF-8");  // may be missing; QLocale covers Qt's side

    EXPECT_EQ(Slideshow({"/a.gif"}, "0.5", "/o").arguments.at(1), "0.5");
    // Under a German default, both spellings reach the converter as "0.5": the argument is always
    // written with a point.
    EXPECT_EQ(Slideshow({"/a.gif"}, "0,5", "/o").arguments.at(1), "0.5");
    EXPECT_EQ(StillSecondsText("1/3"), std::nullopt);
    // Eighteen decimal digits are cut to fifteen significant ones, written with a point.
    EXPECT_EQ(StillSecondsText("0,333333333333333333"), "0.333333333333333");

    std::setlocale(LC_ALL, restore.c_str());
    QLocale::setDefault(saved);
}

}  // namespace
}  // namespace gp
