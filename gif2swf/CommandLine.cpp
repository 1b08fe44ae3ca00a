#include "gif2swf/CommandLine.h"

#include <cmath>
#include <cstddef>

#include "gif2swf/Swf.h"
#include "gif2swf/WorkPool.h"

#ifndef GIF2SWF_VERSION
#define GIF2SWF_VERSION "0"
#endif

namespace gif2swf {

namespace {

// Options that exist only in their long form have a key that is no short
// name.
struct OptionInfo {
    char key;
    const char* longName;
    bool takesValue;
    bool hasShortName = true;
};

constexpr long kMaxJobs = 256;

// clang-format off
constexpr OptionInfo kOptions[] = {
    {'o', "output", true},  {'r', "rate", true},    {'z', "zlib", false},
    {'l', "loop", true},    {'X', "width", true},   {'Y', "height", true},
    {'v', "verbose", true}, {'q', "quiet", false},  {'C', "cgi", false},
    {'V', "version", false}, {'h', "help", false},  {'k', "keep-going", false},
    {'s', "still", true},
    {'0', "files0-from", true, false}, {'c', "center", false, false},
    {'f', "fit", true, false},         {'e', "enlarge", false, false},
    {'S', "summary", false, false},
    {'j', "jobs", true},
};
// clang-format on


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

// Applies one option; returns a usage error or "".
std::string Apply(const OptionInfo& option, std::string_view value, Options& o)
{
    const std::string shown = std::string("-") + option.key;
    switch (option.key) {
    case 'o':
        if (value.empty())
            return "option " + shown + " needs a file name";
        o.output = std::string(value);
        o.outputGiven = true;
        return "";
    case 'r':
        o.rate88 = ParseRate(value);
        if (!o.rate88)
            return "rate '" + std::string(value) +
                   "' must be a number of frames per second from 0.00390625 (1/256) to 255.99, "
                   "with '.' as the decimal point";
        return "";
    case 'z':
        o.compress = true;
        return "";
    case 'l':
        if (auto n = ParseWhole(value, 0, 65535)) {
            o.plays = static_cast<std::uint32_t>(*n);
            return "";
        }
        return "loop count '" + std::string(value) + "' is not a whole number from 0 to 65535";
    case 'X':
    case 'Y':
        if (auto n = ParseWhole(value, 1, 65535)) {
            (option.key == 'X' ? o.width : o.height) = static_cast<int>(*n);
            return "";
        }
        return std::string(option.key == 'X' ? "width" : "height") + " '" +
               std::string(value) + "' is not a whole number of pixels from 1 to 65535";
    case 'v':
        if (auto n = ParseWhole(value, 0, 2)) {
            o.verbose = static_cast<int>(*n);
            return "";
        }
        return "verbosity '" + std::string(value) + "' is not 0, 1 or 2";
    case 'q':
        o.verbose = 0;
        return "";
    case 'C':
        o.cgi = true;
        return "";
    case 'k': o.keepGoing = true; return "";
    case 'V':
        o.version = true;
        return "";
    case 'h':
        o.help = true;
        return "";
    case 's':
        o.still = ParseStillTime(value);
        if (!o.still)
            return "still time '" + std::string(value) +
                   "' must be a number of seconds from 0.01 to 86400, with '.' as the decimal point";
        return "";
    case '0':
        if (value.empty())
            return "option '--files0-from' needs a file name";
        o.files0From = std::string(value);
        return "";
    case 'j':
        if (auto n = ParseWhole(value, 1, kMaxJobs)) {
            o.jobs = static_cast<int>(*n);
            return "";
        }
        return "jobs '" + std::string(value) + "' is not a whole number from 1 to " + std::to_string(kMaxJobs);
    case 'c': o.center = true; return "";
    case 'e': o.enlarge = true; return "";
    case 'S': o.summary = true; return "";
    case 'f':
        if (ParseSize(value, o.fitWidth, o.fitHeight))
            return "";
        return "slide size '" + std::string(value) + "' is not WIDTHxHEIGHT in pixels, each from 1 to 65535";
    default:
        return "unknown option";
    }
}

const OptionInfo* FindShort(char c)
{
    for (const OptionInfo& s : kOptions)
        if (s.key == c && s.hasShortName)
            return &s;
    return nullptr;
}

}  // namespace

namespace {

// Digits, optionally "." and more digits; at least one digit in all, and
// no more than `limit`.
std::optional<double> ParseDecimal(std::string_view text, long double limit)
{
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
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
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
            const std::string name = arg.substr(2, eq == std::string::npos ? std::string::npos : eq - 2);
            const OptionInfo* found = nullptr;
            int matches = 0;
            for (const OptionInfo& s : kOptions) {
                const std::string_view longName = s.longName;
                if (longName == name) {
                    found = &s;
                    matches = 1;
                    break;
                }
                if (!name.empty() && longName.substr(0, name.size()) == name) {
                    found = &s;
                    ++matches;
                }
            }
            if (matches != 1) {
                result.error = (matches == 0 ? "unknown option '--" : "ambiguous option '--") +
                               name + "'";
                return result;
            }
            std::string value;
            if (found->takesValue) {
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
            result.error = Apply(*found, value, o);
            if (!result.error.empty())
                return result;
            continue;
        }
        // A cluster of short options; one that takes a value ends it.
        for (std::size_t k = 1; k < arg.size(); ++k) {
            const OptionInfo* option = FindShort(arg[k]);
            if (option == nullptr) {
                result.error = std::string("unknown option '-") + arg[k] + "'";
                return result;
            }
            std::string value;
            if (option->takesValue) {
                if (k + 1 < arg.size()) {
                    value = arg.substr(k + 1);
                } else if (i + 1 < args.size()) {
                    value = args[++i];
                } else {
                    result.error = std::string("option '-") + option->key + "' needs a value";
                    return result;
                }
                k = arg.size();
            }
            result.error = Apply(*option, value, o);
            if (!result.error.empty())
                return result;
        }
    }
    if (o.help || o.version)
        return result;
    if (o.inputs.empty() && !o.files0From)
        result.error = "no input files";
    else if (o.cgi && o.outputGiven)
        result.error = "-C writes to standard output; it cannot be combined with -o";
    else if (o.cgi && o.summary)
        result.error = "-C writes the movie to standard output; it cannot be combined with --summary";
    else if (o.still && o.rate88)
        result.error = "-r and --still cannot be combined: with -r every picture lasts one frame";
    else if (o.fitWidth != 0 && (o.width != 0 || o.height != 0))
        result.error = "--fit sets the stage size; it cannot be combined with -X or -Y";
    else if (o.enlarge && o.fitWidth == 0)
        result.error = "--enlarge needs --fit";
    return result;
}

ConvertSettings SettingsFrom(const Options& options)
{
    ConvertSettings s;
    s.movie.rate88 = options.rate88;
    s.movie.compress = options.compress;
    s.movie.deflateLevel = options.deflateLevel;
    s.plays = options.plays;
    s.width = options.width;
    s.height = options.height;
    s.details = options.verbose >= 2;
    s.still = options.still;
    s.center = options.center || options.fitWidth != 0;
    s.fitWidth = options.fitWidth;
    s.fitHeight = options.fitHeight;
    s.enlarge = options.enlarge;
    s.jobs = options.jobs != 0 ? options.jobs : UsableCores();
    return s;
}

std::string HelpText()
{
    return "usage: gif2swf [options] picture1 [picture2 ...]\n"
           "       gif2swf [options] --files0-from FILE\n"
           "Converts GIF, PNG, APNG, JPEG and WebP pictures and animations into one\n"
           "SWF movie; each file's format is told by its first bytes.\n"
           "\n"
           "  -o, --output FILE    output movie (default: output.swf)\n"
           "  -r, --rate FPS       frame rate; every picture (each frame of each input)\n"
           "                       becomes one movie frame; '.' is the decimal point,\n"
           "                       0.00390625 (1/256) <= FPS <= 255.99\n"
           "  -s, --still SECONDS  every single-picture input lasts SECONDS (0.01 to\n"
           "                       86400, '.' as the decimal point); animations keep\n"
           "                       their own delays; not with -r\n"
           "  -z, --zlib           zlib-compressed movie (CWS); default is uncompressed (FWS)\n"
           "  -l, --loop N         play N times, 0 = forever (default: the first\n"
           "                       input's own loop count, else forever)\n"
           "  -X, --width PX       force the movie width  (pictures scaled; aspect kept\n"
           "                       when only one is given)\n"
           "  -Y, --height PX      force the movie height\n"
           "  --center             place each input centred on the stage, not at its\n"
           "                       top left corner\n"
           "  --fit WxH            a WxH stage; each input scaled down to fit it (aspect\n"
           "                       kept) and centred; not with -X or -Y\n"
           "  --enlarge            with --fit, scale smaller inputs up to fit too\n"
           "  -v, --verbose N      0 quiet, 1 default, 2 detail\n"
           "  -q, --quiet          same as -v 0\n"
           "  --summary            print \"WxH, N slides, LENGTH\" on standard output\n"
           "                       once the movie is written\n"
           "  -j, --jobs N         threads (default: one per core this process may use);\n"
           "                       the movie is the same for every N, 1 uses no threads\n"
           "  -k, --keep-going     leave out inputs that cannot be read, convert the\n"
           "                       rest, and name each one left out (exit status 3)\n"
           "  -C, --cgi            write to standard output with an HTTP header\n"
           "                       (Content-type: application/x-shockwave-flash)\n"
           "  -V, --version        print the version and exit\n"
           "  -h, --help           print this help and exit\n"
           "  --files0-from FILE   more inputs, read from FILE (\"-\": standard input):\n"
           "                       names each ended by a NUL byte, converted after\n"
           "                       the inputs on the command line\n"
           "  --                   end of options (an input may then start with \"-\")\n"
           "\n"
"Without -r each picture keeps its own delay; a single-frame input lasts\n"
           "1 second (or -s SECONDS). Without -k an input that cannot be read fails the whole\n"
           "conversion, after every input is checked; each bad input gets a line\n"
           "\"gif2swf: FILE: REASON\" on standard error. Exit status: 0 success,\n"
           "1 conversion or output failure (nothing written), 2 usage error,\n"
           "3 written with inputs left out (-k). See gif2swf(1).\n";
}

std::string VersionText() { return std::string("gif2swf ") + GIF2SWF_VERSION + "\n"; }

}  // namespace gif2swf
