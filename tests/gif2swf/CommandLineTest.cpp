// The command line as the desktop program and old scripts write it.
#include <gtest/gtest.h>

#include "gif2swf/CommandLine.h"

namespace gif2swf {
namespace {

// Takes the vector by value so tests can pass a braced list of strings.
ParseResult Parse(std::vector<std::string> args) { return ParseCommandLine(args); }

TEST(CommandLine, AcceptsOptionsAnywhereBeforeTheEndMarker)
{
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> inputs;
        std::string output;
        // Rate in 8.8 fixed point, the frames-per-second value times 256: 0.5 gives 128, 2 gives
        // 512, 25 gives 6400, and 0.333333333333333 gives 85.33, stored as 85.
        std::uint16_t rate88;  // 0 = none
    } cases[] = {
        // Many to one from an argument vector.
        {{"-r", "0.5", "-o", "/out//output.swf", "--", "a.gif", "-b.gif"},
         {"a.gif", "-b.gif"}, "/out//output.swf", 128},
        // The historical text form: options after the inputs.
        {{"-r", "0.5", "a.gif", "b.gif", "-o", "out.swf"}, {"a.gif", "b.gif"}, "out.swf", 128},
        // One to one, no rate.
        {{"-o", "x y/\u00e9t\u00e9 \"1\".swf", "--", "in.gif"}, {"in.gif"}, "x y/\u00e9t\u00e9 \"1\".swf", 0},
        // Glued values and long forms.
        {{"-r2", "-ofoo.swf", "a.gif"}, {"a.gif"}, "foo.swf", 512},
        {{"--rate=25", "--output", "o.swf", "a.gif"}, {"a.gif"}, "o.swf", 25 * 256},
        {{"--out=o.swf", "--ra", "0.333333333333333", "a.gif"}, {"a.gif"}, "o.swf", 85},
        // A lone "-" is an input, and "--" only once ends options.
        {{"-", "--", "--", "-r"}, {"-", "--", "-r"}, "output.swf", 0},
    };
    // Every case must parse without error; a failure names the case by its first argument.
    for (const Case& c : cases) {
        const ParseResult r = Parse(c.args);
        ASSERT_EQ(r.error, "") << c.args[0];
        EXPECT_EQ(r.options.inputs, c.inputs);
        EXPECT_EQ(r.options.output, c.output);
        EXPECT_EQ(r.options.settings.movie.rate88.value_or(0), c.rate88);
    }
}

// In "-zql3" the letters z, q and l are flags read in turn, and the last one, l, takes the rest of
// the word, "3", as its value, giving plays 3; "-v2" later sets verbosity 2 over the earlier -q.
TEST(CommandLine, FlagsCanBeClusteredWithAValueLast)
{
    const ParseResult r = Parse({"-zql3", "-X", "200", "--height=100", "-v2", "a.gif"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.settings.movie.compress);
    EXPECT_EQ(r.options.settings.plays.value_or(99), 3u);
    EXPECT_EQ(r.options.settings.width, 200);
    EXPECT_EQ(r.options.settings.height, 100);
    EXPECT_EQ(r.options.verbose, 2);  // the later -v wins over -q
    EXPECT_TRUE(r.options.settings.details);
}

// Each expected text need only appear inside the error; every case has at least two arguments,
// since the failure message prints args[1].
TEST(CommandLine, UsageErrorsNameTheProblem)
{
    struct Case {
        std::vector<std::string> args;
        const char* contains;
    } cases[] = {
        {{"-o", "x.swf"}, "no input"},
        {{"-w", "a.gif"}, "unknown option '-w'"},
        {{"-j", "0", "a.gif"}, "jobs '0'"},
        {{"--jobs=257", "a.gif"}, "from 1 to 256"},
        {{"--frobnicate", "a.gif"}, "unknown option '--frobnicate'"},
        {{"a.gif", "-r"}, "needs a value"},
        {{"-r", "0", "a.gif"}, "rate '0'"},
        {{"-r", "0,5", "a.gif"}, "rate '0,5'"},
        {{"-r", "256", "a.gif"}, "255.99"},
        {{"-r", "0.0039", "a.gif"}, "1/256"},
        {{"-r", "-1", "a.gif"}, "rate '-1'"},  // a value may start with "-"
        {{"-r", "1e3", "a.gif"}, "rate '1e3'"},
        {{"-l", "-1", "a.gif"}, "loop count '-1'"},
        {{"-l", "70000", "a.gif"}, "loop count"},
        {{"-X", "0", "a.gif"}, "width"},
        {{"-v", "3", "a.gif"}, "verbosity"},
        {{"--zlib=1", "a.gif"}, "takes no value"},
        {{"-C", "-o", "x.swf", "a.gif"}, "-C"},
        {{"-s", "0", "a.gif"}, "still time '0'"},
        {{"-s", "-2", "a.gif"}, "still time '-2'"},
        {{"--still=1e3", "a.gif"}, "still time '1e3'"},
        {{"-s", "86400.5", "a.gif"}, "0.01 to 86400"},
        {{"-s2", "-r", "1", "a.gif"}, "-r and --still"},
        {{"--fit", "0x5", "a.gif"}, "slide size '0x5'"},
        {{"--fit", "640", "a.gif"}, "slide size"},
        {{"--fit", "640x480", "-X", "5", "a.gif"}, "-X or -Y"},
        {{"--enlarge", "a.gif"}, "needs --fit"},
        {{"-C", "--summary", "a.gif"}, "--summary"},
    };
    // Of note: "-r -1" takes "-1" as the rate's value rather than as an option, "0,5" is refused
    // because only a point is accepted, 256 is above 255.99, and 0.0039 is below 1/256
    // (0.00390625).
    for (const Case& c : cases) {
        const ParseResult r = Parse(c.args);
        EXPECT_NE(r.error.find(c.contains), std::string::npos)
            << "got '" << r.error << "' for " << c.args[0] << " " << c.args[1];
    }
}

// Without -j the job count equals UsableCores(), which is at least 1.
TEST(CommandLine, JobsDefaultToTheUsableCores)
{
    EXPECT_EQ(Parse({"-j3", "a.gif"}).options.settings.jobs, 3);
    EXPECT_EQ(Parse({"a.gif"}).options.settings.jobs, UsableCores());
    EXPECT_GE(UsableCores(), 1);
}

// "--fit=1280X720" also accepts a capital X, and the glued short "-s.5" gives a still delay of
// 500/1000 of a second; "--fit largest" is a second form and, like a size, refuses -X.
TEST(CommandLine, SlideshowOptionsHaveOnlyLongFormsButStill)
{
    const ParseResult r = Parse({"--fit=1280X720", "--enlarge", "--center", "-s.5", "--summary", "a.gif"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.settings.fitWidth, 1280);
    EXPECT_EQ(r.options.settings.fitHeight, 720);
    EXPECT_TRUE(r.options.settings.enlarge && r.options.settings.center && r.options.summary);
    ASSERT_TRUE(r.options.settings.still);
    EXPECT_EQ(r.options.settings.still->delay.num, 500u);
    EXPECT_EQ(r.options.settings.still->delay.den, 1000u);
    const ParseResult largest = Parse({"--fit", "largest", "--jpeg-quality", "75", "--keep-originals", "a.gif"});
    ASSERT_EQ(largest.error, "");
    EXPECT_TRUE(largest.options.settings.fitLargest && largest.options.settings.keepOriginals);
    EXPECT_EQ(largest.options.settings.jpegQuality, 75);
    EXPECT_NE(Parse({"--jpeg-quality", "101", "a.gif"}).error, "");
    EXPECT_NE(Parse({"--fit", "largest", "-X", "10", "a.gif"}).error, "");
}

// value_or(0) folds a rejected text into 0. Results truncate, e.g. 255.99 * 256 = 65533.44 gives
// 65533, and 0.00390625 * 256 = 1 exactly; 0.001 gives 0, below the smallest step, while ".", ""
// and "1.2.3" are not numbers at all.
TEST(CommandLine, RatesUseAPointWhateverTheLocale)
{
    struct Case {
        const char* text;
        std::uint16_t fixed;
    } cases[] = {{"0.5", 128}, {"25", 6400}, {"25.", 6400}, {".5", 128}, {"255.99", 65533},
                 {"0.00390625", 1}, {"0.001", 0}, {".", 0}, {"", 0}, {"1.2.3", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(ParseRate(c.text).value_or(0), c.fixed) << c.text;
}

// -h sets the help flag and --version parses without error, even though neither has an input.
TEST(CommandLine, HelpAndVersionNeedNoInput)
{
    EXPECT_TRUE(Parse({"-h"}).options.help);
    EXPECT_EQ(Parse({"--version"}).error, "");
    EXPECT_NE(HelpText().find("--output"), std::string::npos);
}

// The list of inputs named by --files0-from may stand in for inputs on the line or sit beside them
// ("a.gif" is kept), "--files0=" is accepted as a shortened long form, and -C still refuses -o
// with the exact message.
TEST(CommandLine, AListOfInputsStandsInForThemAndHasNoShortForm)
{
    const ParseResult r = Parse({"a.gif", "--files0-from", "-", "-o", "x.swf"});
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.options.files0From.value_or(""), "-");
    EXPECT_EQ(r.options.inputs, std::vector<std::string>{"a.gif"});
    EXPECT_EQ(Parse({"--files0=list"}).options.files0From.value_or(""), "list");
    EXPECT_EQ(Parse({"--files0-from", "list"}).error, "");  // no input on the line: fine
    EXPECT_EQ(Parse({"--files0-from", "list", "-C", "-o", "x.swf"}).error,
              "-C writes to standard output; it cannot be combined with -o");
    EXPECT_NE(HelpText().find("--files0-from FILE"), std::string::npos);
}

}  // namespace
}  // namespace gif2swf
