#pragma once
// The command line: options may stand anywhere before "--" (the desktop
// program's text form puts -o after the inputs); short options may be glued
// to their value (-r2, -ofoo.swf) and to each other (-zq).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gif2swf/Converter.h"

namespace gif2swf {

struct Options {
    std::vector<std::string> inputs;
    // --files0-from: more inputs, read from this file ("-": standard input)
    // and placed after the ones on the command line.
    std::optional<std::string> files0From;
    std::string output = "output.swf";
    bool outputGiven = false;
    std::optional<std::uint16_t> rate88;  // -r, 8.8 fixed point
    bool compress = false;                // -z
    std::optional<std::uint32_t> plays;   // -l: plays in all, 0 = forever
    int width = 0;                        // -X, 0 = not forced
    int height = 0;                       // -Y
    int verbose = 1;
    bool keepGoing = false;  // -k: leave out inputs that cannot be read
    std::optional<StillTime> still;  // -s: how long each still lasts
    bool center = false;             // --center
    int fitWidth = 0;                // --fit WxH, 0 = not asked
    int fitHeight = 0;
    bool enlarge = false;            // --enlarge
    bool summary = false;            // --summary: the summary line on standard output
    int jobs = 0;                    // -j: threads in all, 0 = one per usable core
    bool cgi = false;
    bool help = false;
    bool version = false;
    int deflateLevel = 6;  // not an option: benchmarks compare levels with it
};

struct ParseResult {
    Options options;
    std::string error;  // non-empty: a usage error
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);

// What the options ask of the conversion.
ConvertSettings SettingsFrom(const Options& options);

// A still time in seconds, written as a rate is; nullopt unless it is
// from 0.01 to 86400.
std::optional<StillTime> ParseStillTime(std::string_view text);

// A rate written with "." as decimal point, whatever the locale; nullopt
// unless 8.8 fixed point can hold it (1/256 up to 255.99 frames per second).
std::optional<std::uint16_t> ParseRate(std::string_view text);

std::string HelpText();
std::string VersionText();

}  // namespace gif2swf
