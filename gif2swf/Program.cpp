#include "gif2swf/Program.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "gif2swf/CommandLine.h"
#include "gif2swf/Converter.h"
#include "gif2swf/InputFiles.h"
#include "gif2swf/Output.h"
#include "gif2swf/PictureReader.h"
#include "gif2swf/Signals.h"
#include "gif2swf/Timing.h"

namespace gif2swf {

namespace {

void Print(const std::string& line)
{
    // Standard error may be a closed pipe; a failed write must not stop us.
    std::fputs((line + "\n").c_str(), stderr);
}

int UsageError(const std::string& problem)
{
    Print("gif2swf: " + problem);
    Print("Try 'gif2swf --help' for more information.");
    return 2;
}

// Every input gives at least one movie frame, so a longer list can never
// convert: say so before reading a single input.
void CheckInputCount(std::size_t count, const std::string& output)
{
    if (count > kMaxMovieFrames)
        throw ConvertError(output, "more than 65,535 movie frames (" + std::to_string(count) +
                                       " inputs)");
}

// With -X or -Y every picture is scaled from the largest canvas, so all
// canvases are measured first.
void MeasureStage(const std::vector<std::string>& inputs, Converter& converter)
{
    int width = 0, height = 0;
    for (const std::string& name : inputs) {
        const std::vector<std::uint8_t> data = ReadInputFile(name);
        try {
            const Size canvas = ProbeCanvasSize(data);
            width = std::max(width, canvas.width);
            height = std::max(height, canvas.height);
        } catch (const InputError& e) {
            throw ConvertError(name, e.what());
        }
    }
    converter.SetUnscaledStage(width, height);
}

void WriteCgi(Converter& converter)
{
    std::vector<std::uint8_t> movie;
    converter.Finish("standard output", [&movie](const std::uint8_t* p, std::size_t n) {
        movie.insert(movie.end(), p, p + n);
    });
    const std::string header = "Content-type: application/x-shockwave-flash\r\n"
                               "Content-Length: " +
                               std::to_string(movie.size()) + "\r\n\r\n";
    std::fwrite(header.data(), 1, header.size(), stdout);
    std::fwrite(movie.data(), 1, movie.size(), stdout);
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        throw ConvertError("standard output", "write error");
}

void Convert(const Options& o, const std::vector<std::string>& inputs, Converter& converter)
{
    if (o.width != 0 || o.height != 0)
        MeasureStage(inputs, converter);
    // The output file exists (unnamed where it can) from the start, so a
    // folder we cannot write to is reported before any decoding.
    std::optional<AtomicFile> file;
    try {
        if (!o.cgi)
            file.emplace(o.output);
    } catch (const OutputError& e) {
        throw ConvertError(o.output, e.what());
    }
    for (const std::string& name : inputs)
        converter.AddInput(name, ReadInputFile(name));
    if (!file) {
        WriteCgi(converter);
        return;
    }
    converter.Finish(o.output, [&file](const std::uint8_t* p, std::size_t n) { file->Write(p, n); });
    try {
        file->Commit();
    } catch (const OutputError& e) {
        throw ConvertError(o.output, e.what());
    }
}

}  // namespace

int RunMain(const std::vector<std::string>& args)
{
    InstallSignalHandlers();
    const ParseResult parsed = ParseCommandLine(args);
    if (!parsed.error.empty())
        return UsageError(parsed.error);
    Options o = parsed.options;
    if (o.help || o.version) {
        const std::string text = o.help ? HelpText() : VersionText();
        std::fwrite(text.data(), 1, text.size(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    const std::string output = o.cgi ? "standard output" : o.output;
    try {
        std::size_t count = o.inputs.size();
        if (o.files0From)
            count += ReadNameList(*o.files0From, o.inputs, kMaxMovieFrames + 1);
        if (count == 0)
            return UsageError("no input files");
        CheckInputCount(count, output);
    } catch (const ConvertError& e) {
        Print("gif2swf: " + e.File() + ": " + e.what());
        return 1;
    }
    if (!o.cgi) {
        const std::string reason = CheckOutputPath(o.output, o.inputs);
        if (!reason.empty()) {
            Print("gif2swf: " + o.output + ": " + reason);
            return 1;
        }
    }
    // The inputs leave the options: a queue can be hundreds of megabytes
    // of names.
    const std::vector<std::string> inputs = std::move(o.inputs);
    o.inputs.clear();
    Converter converter(SettingsFrom(o));
    try {
        Convert(o, inputs, converter);
    } catch (const ConvertError& e) {
        Print("gif2swf: " + e.File() + ": " + e.what());
        if (o.verbose >= 2)
            for (const std::string& line : converter.Details())
                Print(line);
        return 1;
    }
    if (o.verbose >= 1)
        for (const std::string& line : converter.Warnings())
            Print("gif2swf: " + line);
    if (o.verbose >= 2)
        for (const std::string& line : converter.Details())
            Print("gif2swf: " + line);
    return 0;
}

}  // namespace gif2swf
