#include "gif2swf/Program.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <optional>
#include <utility>

#include "gif2swf/CommandLine.h"
#include "gif2swf/Converter.h"
#include "gif2swf/DecodeAhead.h"
#include "gif2swf/InputFiles.h"
#include "gif2swf/OutOfMemory.h"
#include "gif2swf/Output.h"
#include "gif2swf/PictureReader.h"
#include "gif2swf/Slide.h"
#include "gif2swf/System.h"
#include "gif2swf/Timing.h"

namespace gif2swf {

namespace {

constexpr int kUsageError = 2;

void Print(const std::string& line)
{
    // Standard error may be a closed pipe; a failed write must not stop us.
    sys::WriteError(line + "\n");
}

int UsageError(const std::string& problem)
{
    Print("gif2swf: " + problem);
    Print("Try 'gif2swf --help' for more information.");
    return kUsageError;
}

// Not a string to build: memory has run out.
void SayOutOfMemory(const char* file)
{
    sys::WriteError("gif2swf: ");
    if (file != nullptr) {
        sys::WriteError(file);
        sys::WriteError(": ");
    }
    sys::WriteError("out of memory\n");
}

// Every input gives at least one movie frame, so a longer list can never
// convert: say so before reading a single input.
void CheckInputCount(std::size_t count, const std::string& output)
{
    if (count > kMaxMovieFrames)
        throw ConvertError(output, "more than 65,535 movie frames (" + std::to_string(count) +
                                       " inputs)");
}

// Exit statuses besides 0, success, and 2, a usage error.
constexpr int kFailed = 1;
constexpr int kInputsLeftOut = 3;

// Inputs that could not be read and what stopped the movie, each as a
// "FILE: reason" line at the position of its input (the output's come
// after them), so the lines follow the input order whichever pass found
// them.
class Problems {
public:
    static std::string Line(const ConvertError& e) { return e.File() + ": " + e.what(); }
    void Add(std::size_t position, const ConvertError& e) { Add(position, Line(e)); }
    void Add(std::size_t position, std::string line) { lines_.emplace_back(position, std::move(line)); }
    bool Empty() const { return lines_.empty(); }
    std::vector<std::string> Lines()
    {
        std::stable_sort(lines_.begin(), lines_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<std::string> lines;
        for (auto& [position, line] : lines_)
            lines.push_back(std::move(line));
        return lines;
    }

private:
    std::vector<std::pair<std::size_t, std::string>> lines_;
};

// Runs `work(i)` for each input in `which` on the pool and hands each
// result to `take(i, result)` in that order. A few per thread wait
// queued, so that a thread done with a short input finds the next at
// once; only a running one holds its file and picture. Problems cross
// threads as text, never as exceptions.
template <typename Result, typename Work, typename Take>
void InOrderOnPool(WorkPool& pool, const std::vector<std::size_t>& which, const Work& work, const Take& take)
{
    struct Pending {
        std::size_t input;
        std::shared_ptr<Result> result;
        std::shared_ptr<WorkPool::Task> task;
    };
    const std::size_t ahead = 4 * static_cast<std::size_t>(pool.Threads());
    std::deque<Pending> pending;
    // What runs out of memory ends the conversion: nothing may be left
    // running with the caller's locals.
    struct Drain {
        WorkPool& pool;
        std::deque<Pending>& pending;
        ~Drain()
        {
            for (const Pending& p : pending)
                pool.Cancel(*p.task);
        }
    } drain{pool, pending};
    std::size_t next = 0;
    while (next < which.size() || !pending.empty()) {
        while (next < which.size() && pending.size() < ahead) {
            const std::size_t i = which[next++];
            auto result = std::make_shared<Result>();
            auto task = pool.Submit([&work, i, result](int) { work(i, *result); });
            pending.push_back({i, std::move(result), std::move(task)});
        }
        Pending p = std::move(pending.front());
        pending.pop_front();
        pool.Wait(*p.task);
        take(p.input, *p.result);
    }
}

// With -X or -Y every picture is scaled from the largest canvas, with
// --center placed on a stage of its size, and with --fit largest fitted
// to a stage chosen from all, so all canvases are measured first, on the
// pool and taken in order. An input that cannot be measured is marked
// left out. With --keep-going the inputs that could have shaped the stage
// are also read through, again after each one left out, so that none
// left out later counts towards it. The others need no pass of their
// own: one that fails in the movie is left out there, and the stage is
// the same without it.
void MeasureStage(const Options& o, const std::vector<std::string>& inputs, Converter& converter,
                  std::vector<bool>& leftOut, Problems& problems)
{
    struct Measured {
        Size canvas;
        std::optional<std::string> problem;
    };
    WorkPool& pool = converter.Pool();
    std::vector<Size> canvases(inputs.size());
    const auto leaveOut = [&](std::size_t i, Measured& m) {
        problems.Add(i, std::move(*m.problem));
        leftOut[i] = true;
    };
    std::vector<std::size_t> which(inputs.size());
    for (std::size_t i = 0; i < which.size(); ++i)
        which[i] = i;
    InOrderOnPool<Measured>(
        pool, which,
        [&o, &inputs, &converter](std::size_t i, Measured& m) {
            try {
                const std::vector<std::uint8_t> data = ReadInput(inputs[i]);
                try {
                    m.canvas = NamingMemory(inputs[i], [&data] { return ProbeCanvasSize(data); });
                } catch (const InputError& e) {
                    // Reading it through names where it fails, as the
                    // movie would.
                    if (o.keepGoing)
                        converter.CheckInput(inputs[i], data);
                    throw ConvertError(inputs[i], e.what());
                }
            } catch (const ConvertError& e) {
                m.problem = Problems::Line(e);
            }
        },
        [&](std::size_t i, Measured& m) {
            if (m.problem)
                leaveOut(i, m);
            else
                canvases[i] = m.canvas;
        });
    if (o.keepGoing) {
        std::vector<bool> checked(inputs.size(), false);
        for (;;) {
            const std::vector<bool> reaching = ReachingTheStage(canvases, leftOut);
            which.clear();
            for (std::size_t i = 0; i < inputs.size(); ++i)
                if (reaching[i] && !checked[i])
                    which.push_back(i);
            if (which.empty())
                break;
            InOrderOnPool<Measured>(
                pool, which,
                [&inputs, &converter](std::size_t i, Measured& m) {
                    try {
                        converter.CheckInput(inputs[i], ReadInput(inputs[i]));
                    } catch (const ConvertError& e) {
                        m.problem = Problems::Line(e);
                    }
                },
                [&](std::size_t i, Measured& m) {
                    checked[i] = true;
                    if (m.problem)
                        leaveOut(i, m);
                });
        }
    }
    std::vector<Size> counted;
    for (std::size_t i = 0; i < inputs.size(); ++i)
        if (!leftOut[i])
            counted.push_back(canvases[i]);
    converter.SetCanvases(counted);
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
    if (!sys::WriteOutput(header.data(), header.size()) || !sys::WriteOutput(movie.data(), movie.size()))
        throw ConvertError("standard output", "write error");
}

void WriteMovie(const Options& o, std::optional<AtomicFile>& file, Converter& converter)
{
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

// Converts the inputs in order, or with --keep-going those it can read.
// Every input is read even after one fails, so that all the bad ones are
// named. Returns the exit status; `lines` gets the "FILE: reason" lines.
int Convert(const Options& o, const std::vector<std::string>& inputs, Converter& converter,
            std::vector<std::string>& lines)
{
    Problems problems;
    std::vector<bool> leftOut(inputs.size(), false);
    if (converter.NeedsStage())
        MeasureStage(o, inputs, converter, leftOut, problems);
    try {
        // The output file exists (unnamed where it can) from the start, so
        // a folder we cannot write to is reported before any decoding.
        std::optional<AtomicFile> file;
        try {
            if (!o.cgi)
                file.emplace(o.output);
        } catch (const OutputError& e) {
            throw ConvertError(o.output, e.what());
        }
        // Once the movie cannot be written, the inputs left are only checked.
        bool writable = o.keepGoing || problems.Empty();
        std::size_t added = 0;
        // Inputs left out while measuring are done already.
        std::size_t done = static_cast<std::size_t>(std::count(leftOut.begin(), leftOut.end(), true));
        const auto progress = [&] {
            if (o.progress)
                Print("gif2swf: progress " + std::to_string(++done) + "/" + std::to_string(inputs.size()));
        };
        DecodeAhead ahead(converter.Pool(), inputs, leftOut,
                          [&converter](std::unique_ptr<PictureReader> r) { return converter.Prepared(std::move(r)); });
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            if (leftOut[i])
                continue;
            try {
                const std::unique_ptr<PictureReader> input = ahead.Take(i);
                if (writable) {
                    const bool final = std::find(leftOut.begin() + static_cast<long>(i) + 1, leftOut.end(), false)
                                    == leftOut.end();
                    converter.AddInput(inputs[i], *input, final);
                    ++added;
                } else {
                    converter.CheckInput(inputs[i], *input);
                }
            } catch (const ConvertError& e) {
                problems.Add(i, e);
                writable = writable && o.keepGoing && e.InputAtFault();
            }
            progress();
        }
        if (!writable || added == 0) {
            lines = problems.Lines();
            return kFailed;
        }
        WriteMovie(o, file, converter);
    } catch (const ConvertError& e) {
        problems.Add(inputs.size(), e);
        lines = problems.Lines();
        return kFailed;
    }
    const bool complete = problems.Empty();
    lines = problems.Lines();
    return complete ? 0 : kInputsLeftOut;
}

int Run(const std::vector<std::string>& args)
{
    sys::InstallStopHandlers();
    const ParseResult parsed = ParseCommandLine(args);
    if (!parsed.error.empty())
        return UsageError(parsed.error);
    Options o = parsed.options;
    if (o.help || o.version) {
        const std::string text = o.help ? HelpText() : VersionText();
        return sys::WriteOutput(text.data(), text.size()) ? 0 : kFailed;
    }
    const std::string output = o.cgi ? "standard output" : o.output;
    try {
        std::size_t count = o.inputs.size();
        if (o.files0From)
            count += NamingMemory(output, [&] { return ReadNameList(*o.files0From, o.inputs, kMaxMovieFrames + 1); });
        if (count == 0)
            return UsageError("no input files");
        CheckInputCount(count, output);
    } catch (const ConvertError& e) {
        Print("gif2swf: " + e.File() + ": " + e.what());
        return kFailed;
    }
    if (!o.cgi) {
        const std::string reason = CheckOutputPath(o.output, o.inputs);
        if (!reason.empty()) {
            Print("gif2swf: " + o.output + ": " + reason);
            return kFailed;
        }
    }
    // The inputs leave the options: a queue can be hundreds of megabytes
    // of names.
    const std::vector<std::string> inputs = std::move(o.inputs);
    o.inputs.clear();
    Converter converter(o.settings);
    std::vector<std::string> problems;
    // What no input is to blame for, the movie is.
    const int status = NamingMemory(output, [&] { return Convert(o, inputs, converter, problems); });
    for (const std::string& line : problems)
        Print("gif2swf: " + line);
    if (o.verbose >= 1 && status != kFailed)
        for (const std::string& line : converter.Warnings())
            Print("gif2swf: " + line);
    if (o.verbose >= 2)
        for (const std::string& line : converter.Details())
            Print("gif2swf: " + line);
    if (o.summary && status != kFailed) {
        const std::string line = converter.Summary() + "\n";
        sys::WriteOutput(line.data(), line.size());
    }
    return status;
}

}  // namespace

int RunMain(const std::vector<std::string>& args)
{
    try {
        return Run(args);
    } catch (const OutOfMemory& e) {
        SayOutOfMemory(e.File().c_str());
    } catch (const std::bad_alloc&) {
        SayOutOfMemory(nullptr);
    }
    return kFailed;
}

}  // namespace gif2swf
