/*
 * Parses gif2swf's command line into Options and produces its help and version text. Every option
 * is one row of kOptions: names, value name, help and an apply function. ParseCommandLine finds a
 * row by long name, abbreviation or short letter, gathers the value and calls apply, stopping at
 * the first error. It then checks that the options fit together. HelpText walks the same table, so
 * the help follows the table's order.
 */
#include "gif2swf/CommandLine.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "gif2swf/Swf.h"
#include "gif2swf/WorkPool.h"

#ifndef GIF2SWF_VERSION
// Without a version defined by the build, --version prints "gif2swf 0".
#define GIF2SWF_VERSION "0"
#endif

namespace gif2swf {

namespace {

// Largest thread count that -j accepts.
constexpr long kMaxJobs = 256;

// At most nine digits keeps the value below 10^9, so it fits a long before the range check. Signs,
// spaces and empty text are rejected. For example, "0" fails when low is 1, and "65535" passes
// when high is 65535.
std::optional<long> ParseWhole(std::string_view text, long low, long high)
{
    if (text.empty() || text.size() > 9)
        return std::nullopt;
    long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < low || value > high)
        return std::nullopt;
    return value;
}

// "WxH" with whole numbers of pixels from 1 to 65535.
bool ParseSize(std::string_view text, int& width, int& height)
{
    // The first 'x' or 'X' splits the text: "640x480" gives 640 and 480. "640x" fails on the empty
    // height, and "1x2x3" fails on the height "2x3". Width and height are written only when both
    // parse.
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos)
        return false;
    const auto w = ParseWhole(text.substr(0, x), 1, 65535);
    const auto h = ParseWhole(text.substr(x + 1), 1, 65535);
    if (!w || !h)
        return false;
    width = static_cast<int>(*w);
    height = static_cast<int>(*h);
    return true;
}

std::string SetPixels(std::string_view value, const char* side, int& pixels)
{
    // Returns "" on success, else a message that begins with the side's name.
    if (auto n = ParseWhole(value, 1, 65535)) {
        pixels = static_cast<int>(*n);
        return "";
    }
    return std::string(side) + " '" + std::string(value) + "' is not a whole number of pixels from 1 to 65535";
}

// A flag sets one of the options, or one of the settings.
template <bool Options::*kFlag> std::string Flag(std::string_view, Options& o)
{
    // Taking the member pointer as a template argument makes each instance a plain function that
    // fits OptionRow::apply.
    o.*kFlag = true;
    return "";
}

template <bool ConvertSettings::*kFlag> std::string Flag(std::string_view, Options& o)
{
    o.settings.*kFlag = true;
    return "";
}

// One row per option, in the order the help lists them: its names, the
// value it takes, its help and how it sets the options. An option without
// a short name has only its long one.
struct OptionRow {
    char shortName;  // '\0': none
    const char* longName;
    const char* value;  // the value's name in the help; nullptr: a flag
    const char* help;   // "\n" starts a line of the help's second column
    // Sets the options from the value ("" for a flag); a usage error or "".
    std::string (*apply)(std::string_view value, Options& o);
};

using V = std::string_view;
using S = std::string;

// Each row's apply returns a usage message or "". A value option is passed its text, and a flag is
// passed "".
constexpr OptionRow kOptions[] = {
    {'o', "output", "FILE", "output movie (default: output.swf; - for standard output)",
     [](V v, Options& o) -> S {
         // An empty value comes from "--output=" or from an empty next argument.
         if (v.empty())
             return "option -o needs a file name";
         o.output = S(v);
         o.outputGiven = true;
         return "";
     }},
    {'r', "rate", "FPS",
     "frame rate; every picture (each frame of each input)\n"
     "becomes one movie frame; '.' is the decimal point,\n"
     "0.00390625 (1/256) <= FPS <= 255.99",
     [](V v, Options& o) -> S {
         // A failed parse leaves rate88 empty, and the test below reads that as the error.
         o.settings.movie.rate88 = ParseRate(v);
         if (!o.settings.movie.rate88)
             return "rate '" + S(v)
                 + "' must be a number of frames per second from 0.00390625 (1/256) to 255.99, "
                   "with '.' as the decimal point";
         return "";
     }},
    {'s', "still", "SECONDS",
     "every single-picture input lasts SECONDS (0.01 to\n"
     "86400, '.' as the decimal point); animations keep\n"
     "their own delays; not with -r",
     [](V v, Options& o) -> S {
         // Likewise, an empty result from ParseStillTime is the error.
         o.settings.still = ParseStillTime(v);
         if (!o.settings.still)
             return "still time '" + S(v)
                 + "' must be a number of seconds from 0.01 to 86400, with '.' as the decimal point";
         return "";
     }},
    {'z', "zlib", nullptr, "zlib-compressed movie (CWS); default is uncompressed (FWS)",
     [](V, Options& o) -> S {
         o.settings.movie.compress = true;
         return "";
     }},
    {'l', "loop", "N",
     "play N times, 0 = forever (default: the first\n"
     "input's own loop count, else forever)",
     [](V v, Options& o) -> S {
         // 0 is accepted here and means play forever.
         if (auto n = ParseWhole(v, 0, 65535)) {
             o.settings.plays = static_cast<std::uint32_t>(*n);
             return "";
         }
         return "loop count '" + S(v) + "' is not a whole number from 0 to 65535";
     }},
    {'X', "width", "PX",
     "force the movie width  (pictures scaled; aspect kept\n"
     "when only one is given)",
     [](V v, Options& o) { return SetPixels(v, "width", o.settings.width); }},
    {'Y', "height", "PX", "force the movie height",
     [](V v, Options& o) { return SetPixels(v, "height", o.settings.height); }},
    {'\0', "center", nullptr,
     "place each input centred on the stage, not at its\n"
     "top left corner",
     Flag<&ConvertSettings::center>},
    {'\0', "fit", "WxH",
     "a WxH stage; each input scaled down to fit it (aspect\n"
     "kept) and centred; 'largest': the stage of the largest\n"
     "landscape picture (see SLIDESHOWS); not with -X or -Y",
     [](V v, Options& o) -> S {
         // The last --fit given wins: "largest" zeroes the size, and a valid WxH sets fitLargest
         // back to false. A bad WxH leaves the size as it was and returns an error.
         o.settings.fitLargest = v == "largest";
         if (o.settings.fitLargest) {
             o.settings.fitWidth = o.settings.fitHeight = 0;
             return "";
         }
         if (ParseSize(v, o.settings.fitWidth, o.settings.fitHeight))
             return "";
         return "slide size '" + S(v) + "' is not WIDTHxHEIGHT in pixels, each from 1 to 65535, nor 'largest'";
     }},
    {'\0', "enlarge", nullptr, "with --fit, scale smaller inputs up to fit too", Flag<&ConvertSettings::enlarge>},
    {'\0', "jpeg-quality", "Q",
     "with --fit, photos resampled to their slide are stored\n"
     "as JPEGs of quality Q, 1 to 100 (default: 90)",
     [](V v, Options& o) -> S {
         if (auto n = ParseWhole(v, 1, 100)) {
             o.settings.jpegQuality = static_cast<int>(*n);
             return "";
         }
         return "JPEG quality '" + S(v) + "' is not a whole number from 1 to 100";
     }},
    {'\0', "keep-originals", nullptr,
     "with --fit, store every picture as it is and let the\n"
     "players shrink it (no resampling)",
     Flag<&ConvertSettings::keepOriginals>},
    {'v', "verbose", "N", "0 quiet, 1 default, 2 detail",
     [](V v, Options& o) -> S {
         // Verbosity 2 also switches on detail in the settings; 0 and 1 switch it off.
         if (auto n = ParseWhole(v, 0, 2)) {
             o.verbose = static_cast<int>(*n);
             o.settings.details = o.verbose >= 2;
             return "";
         }
         return "verbosity '" + S(v) + "' is not 0, 1 or 2";
     }},
    {'q', "quiet", nullptr, "same as -v 0",
     [](V, Options& o) -> S {
         // The same effect as -v 0, detail included.
         o.verbose = 0;
         o.settings.details = false;
         return "";
     }},
    {'\0', "summary", nullptr,
     "print \"WxH, N slides, LENGTH\" on standard output\n"
     "once the movie is written",
     Flag<&Options::summary>},
    {'\0', "progress", nullptr,
     "print \"gif2swf: progress N/M\" on standard error as\n"
     "each input is done (N of the M inputs)",
     Flag<&Options::progress>},
    {'j', "jobs", "N",
     "threads (default: one per core this process may use);\n"
     "the movie is the same for every N, 1 starts none",
     [](V v, Options& o) -> S {
         // A value outside 1 to kMaxJobs is a usage error, so the thread count cannot be set to 0.
         if (auto n = ParseWhole(v, 1, kMaxJobs)) {
             o.settings.jobs = static_cast<int>(*n);
             return "";
         }
         return "jobs '" + S(v) + "' is not a whole number from 1 to " + std::to_string(kMaxJobs);
     }},
    {'k', "keep-going", nullptr,
     "leave out inputs that cannot be read, convert the\n"
     "rest, and name each one left out (exit status 3)",
     Flag<&Options::keepGoing>},
    {'C', "cgi", nullptr,
     "write to standard output with an HTTP header\n"
     "(Content-type: application/x-shockwave-flash)",
     Flag<&Options::cgi>},
    {'V', "version", nullptr, "print the version and exit", Flag<&Options::version>},
    {'h', "help", nullptr, "print this help and exit", Flag<&Options::help>},
    {'\0', "files0-from", "FILE",
     "more inputs, read from FILE (\"-\": standard input):\n"
     "names each ended by a NUL byte, converted after\n"
     "the inputs on the command line",
     [](V v, Options& o) -> S {
         // The file is only recorded here; its names are read elsewhere.
         if (v.empty())
             return "option '--files0-from' needs a file name";
         o.files0From = S(v);
         return "";
     }},
};

const OptionRow* FindShort(char c)
{
    // The c != '\0' test keeps rows without a short name from matching.
    for (const OptionRow& row : kOptions)
        if (row.shortName == c && c != '\0')
            return &row;
    return nullptr;
}

// Usage errors of options that contradict each other; "" when none do.
std::string CombinationError(const Options& o)
{
    // Conflicts are tested in this order and only the first is reported. For example, -C with both
    // -o and --summary reports the -o conflict.
    const ConvertSettings& s = o.settings;
    if (o.cgi && o.outputGiven)
        return "-C writes to standard output; it cannot be combined with -o";
    if (o.output == "-" && o.summary)
        return "-o - writes the movie to standard output; it cannot be combined with --summary";
    if (o.cgi && o.summary)
        return "-C writes the movie to standard output; it cannot be combined with --summary";
    if (s.still && s.movie.rate88)
        return "-r and --still cannot be combined: with -r every picture lasts one frame";
    // Either a WxH size or "largest" counts as --fit.
    const bool fit = s.fitWidth != 0 || s.fitLargest;
    if (fit && (s.width != 0 || s.height != 0))
        return "--fit sets the stage size; it cannot be combined with -X or -Y";
    if (s.enlarge && !fit)
        return "--enlarge needs --fit";
    return "";
}

// Digits, optionally "." and more digits; at least one digit in all, and
// no more than `limit`.
std::optional<double> ParseDecimal(std::string_view text, long double limit)
{
    // ParseDecimal accepts digits with at most one '.', and no sign or exponent. The value is
    // checked against `limit` after every digit, so a long run of digits fails early. "" and "."
    // fail for lack of digits, and a second '.' fails as a bad character.
    long double value = 0;
    long double scale = 1;
    bool dot = false;
    int digits = 0;
    for (char c : text) {
        if (c == '.' && !dot) {
            dot = true;
        } else if (c >= '0' && c <= '9') {
            ++digits;
            if (dot) {
                // Each fraction digit is worth a further tenth: in "0.25", the 2 adds 0.2 and the
                // 5 adds 0.05.
                scale /= 10;
                value += (c - '0') * scale;
            } else {
                value = value * 10 + (c - '0');
            }
            if (value > limit)
                return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0)
        return std::nullopt;
    return static_cast<double>(value);
}

}  // namespace

std::optional<std::uint16_t> ParseRate(std::string_view text)
{
    // The limit of 1000 only caps the number read. RateToFixed88 does the conversion, and a result
    // of 0 is rejected.
    const std::optional<double> value = ParseDecimal(text, 1000);
    if (!value)
        return std::nullopt;
    const std::uint16_t r = RateToFixed88(*value);
    if (r == 0)
        return std::nullopt;
    return r;
}

std::optional<StillTime> ParseStillTime(std::string_view text)
{
    // Values below 0.01 or above kMaxStillSeconds are rejected. For example, "2.5" gives seconds
    // 2.5 and Delay{2500, 1000}.
    const std::optional<double> seconds = ParseDecimal(text, kMaxStillSeconds);
    if (!seconds || *seconds < 0.01)
        return std::nullopt;
    // To the millisecond: finer would only make the common tick of the
    // movie's delays finer.
    return StillTime{*seconds, Delay{static_cast<std::uint32_t>(std::llround(*seconds * 1000)), 1000}};
}

ParseResult ParseCommandLine(const std::vector<std::string>& args)
{
    ParseResult result;
    Options& o = result.options;
    // The default thread count is set before parsing, so a -j anywhere on the line replaces it.
    o.settings.jobs = UsableCores();
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // After "--" every argument is an input, and so is a lone "-" or any argument that does
        // not start with '-'.
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            o.inputs.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg[1] == '-') {
            // --name, --name=value, or an unambiguous abbreviation of name.
            const std::size_t eq = arg.find('=');
            // The name is the text between "--" and '=' or the end, so "--rate=25" gives "rate".
            const std::string name = arg.substr(2, eq == std::string::npos ? std::string::npos : eq - 2);
            const OptionRow* found = nullptr;
            int matches = 0;
            for (const OptionRow& row : kOptions) {
                const std::string_view longName = row.longName;
                // An exact name wins at once, even when it also prefixes another row. Otherwise
                // each row it prefixes is counted: "--f" matches fit and files0-from and is
                // ambiguous, while "--en" matches only enlarge. "--=x" has an empty name and is
                // unknown.
                if (longName == name) {
                    found = &row;
                    matches = 1;
                    break;
                }
                if (!name.empty() && longName.substr(0, name.size()) == name) {
                    found = &row;
                    ++matches;
                }
            }
            if (matches != 1) {
                result.error = (matches == 0 ? "unknown option '--" : "ambiguous option '--") +
                               name + "'";
                return result;
            }
            std::string value;
            // The value follows '=' or is the next argument, whatever that is: "--output -x"
            // writes to "-x".
            if (found->value != nullptr) {
                if (eq != std::string::npos) {
                    value = arg.substr(eq + 1);
                } else if (i + 1 < args.size()) {
                    value = args[++i];
                } else {
                    result.error = std::string("option '--") + found->longName + "' needs a value";
                    return result;
                }
            } else if (eq != std::string::npos) {
                result.error = std::string("option '--") + found->longName + "' takes no value";
                return result;
            }
            result.error = found->apply(value, o);
            if (!result.error.empty())
                return result;
            continue;
        }
        // A cluster of short options; one that takes a value ends it.
        for (std::size_t k = 1; k < arg.size(); ++k) {
            const OptionRow* option = FindShort(arg[k]);
            if (option == nullptr) {
                result.error = std::string("unknown option '-") + arg[k] + "'";
                return result;
            }
            std::string value;
            if (option->value != nullptr) {
                // Any rest of the cluster is the option's value: "-zoout.swf" applies -z, then
                // gives -o "out.swf". With nothing left, the next argument is used.
                if (k + 1 < arg.size()) {
                    value = arg.substr(k + 1);
                } else if (i + 1 < args.size()) {
                    value = args[++i];
                } else {
                    result.error = std::string("option '-") + option->shortName + "' needs a value";
                    return result;
                }
                // Setting k to the size ends the cluster, since its rest was the value.
                k = arg.size();
            }
            result.error = option->apply(value, o);
            if (!result.error.empty())
                return result;
        }
    }
    // Help and version skip the input and combination checks, so they work on their own.
    if (o.help || o.version)
        return result;
    // All inputs may come from --files0-from, so having neither source is the error. Combinations
    // are checked only once inputs exist.
    if (o.inputs.empty() && !o.files0From)
        result.error = "no input files";
    else
        result.error = CombinationError(o);
    return result;
}

std::string HelpText()
{
    // The options' column starts where the longest left part leaves room.
    static constexpr std::size_t kColumn = 23;
    std::string text = "usage: gif2swf [options] picture1 [picture2 ...]\n"
                       "       gif2swf [options] --files0-from FILE\n"
                       "Converts GIF, PNG, APNG, JPEG and WebP pictures and animations into one\n"
                       "SWF movie; each file's format is told by its first bytes.\n"
                       "\n";
    const auto line = [&text](std::string left, std::string_view help) {
        // A left part is padded to kColumn, or to one space past its end when longer. "  -o,
        // --output FILE" has 19 characters and is padded to 23.
        left.resize(std::max(kColumn, left.size() + 1), ' ');
        text += left;
        for (char c : help)
            text += c == '\n' ? "\n" + std::string(kColumn, ' ') : std::string(1, c);
        text += '\n';
    };
    for (const OptionRow& row : kOptions) {
        std::string left = "  ";
        if (row.shortName != '\0')
            left += std::string("-") + row.shortName + ", ";
        left += std::string("--") + row.longName;
        if (row.value != nullptr)
            left += std::string(" ") + row.value;
        line(left, row.help);
    }
    // "--" is not a table row, so its line is added here, after all the options.
    line("  --", "end of options (an input may then start with \"-\")");
    return text
        + "\n"
          "Without -r each picture keeps its own delay; a single-frame input lasts\n"
          "1 second (or -s SECONDS). Without -k an input that cannot be read fails the whole\n"
          "conversion, after every input is checked; each bad input gets a line\n"
          "\"gif2swf: FILE: REASON\" on standard error. Exit status: 0 success,\n"
          "1 conversion or output failure (nothing written), 2 usage error,\n"
          "3 written with inputs left out (-k). See gif2swf(1).\n";
}

std::string VersionText() { return std::string("gif2swf ") + GIF2SWF_VERSION + "\n"; }

}  // namespace gif2swf
