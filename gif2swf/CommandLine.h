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
    // What the conversion is asked for, set by the options straight away.
    ConvertSettings settings;
    int verbose = 1;
    bool keepGoing = false;  // -k: leave out inputs that cannot be read
    bool summary = false;    // --summary: the summary line on standard output
    bool progress = false;   // --progress: "gif2swf: progress N/M" after each input
    bool cgi = false;
    bool help = false;
    bool version = false;
};

struct ParseResult {
    Options options;
    std::string error;  // non-empty: a usage error
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);

// A still time in seconds, written as a rate is; nullopt unless it is
// from 0.01 to 86400.
std::optional<StillTime> ParseStillTime(std::string_view text);

// A rate written with "." as decimal point, whatever the locale; nullopt
// unless 8.8 fixed point can hold it (1/256 up to 255.99 frames per second).
std::optional<std::uint16_t> ParseRate(std::string_view text);

std::string HelpText();
std::string VersionText();

}  // namespace gif2swf
