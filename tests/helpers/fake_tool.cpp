// Stand-in for an external program in tests: a fake converter or an argv
// recorder, steered by environment variables so one binary serves all.
//
//   FAKE_TOOL_ARGV_FILE   write argv[1..], each ending in NUL, to this file
//   FAKE_TOOL_LOG         append one line per run: the arguments joined by TAB
//   FAKE_TOOL_INPUTS      append every input, each ending in NUL: those among
//                         the arguments and those read with --files0-from
//   FAKE_TOOL_SLEEP_MS    sleep this long first
//   FAKE_TOOL_WAIT_FOR    once the arguments are read, wait until this file
//                         exists (only for inputs that contain
//                         FAKE_TOOL_WAIT_MATCH, when that is set)
//   FAKE_TOOL_PID_FILE    append the process id and a newline to this file
//   FAKE_TOOL_STDERR      print this to standard error
//   FAKE_TOOL_BYTEWISE    ... one byte at a time, a millisecond apart
//   FAKE_TOOL_CRASH       abort() instead of exiting
//   FAKE_TOOL_WRITE       write the file named after -o (content "FWS fake"),
//                         like the real converter: a temporary file renamed
//                         over the target
//   FAKE_TOOL_FAIL_MATCH  an input containing this text fails: no output,
//                         exit 1 and "gif2swf: INPUT: not a GIF file" for
//                         every such input; with --keep-going they are
//                         left out instead and, when some input is good,
//                         the output is written and the exit code is 3
//   FAKE_TOOL_EXIT        exit code (default 0)
//
// Like the converter, "--files0-from FILE" reads more inputs from FILE, each
// ended by NUL; FILE "-" is standard input, which is otherwise never read.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#ifdef _WIN32
#include <windows.h>
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>
#endif

namespace {

const char* Env(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

#ifdef _WIN32
// The arguments as the converter reads them on Windows: UTF-16 from the one
// command line, here as UTF-8 (argv has them in the ANSI code page).
std::vector<std::string> Arguments(int, char*[])
{
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> args;
    for (int i = 1; i < count; ++i) {
        const int size = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
        std::string a(size > 0 ? size - 1 : 0, '\0');
        WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, a.data(), size, nullptr, nullptr);
        args.push_back(a);
    }
    LocalFree(wide);
    // Bytes as they are, as the converter writes them to a pipe: no CRLF.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    return args;
}
#else
std::vector<std::string> Arguments(int argc, char* argv[]) { return {argv + 1, argv + argc}; }
#endif

// The NUL-ended names in `in`; a last name without its NUL counts too.
void ReadNames(std::istream& in, std::vector<std::string>& names)
{
    std::string name;
    while (std::getline(in, name, '\0'))
        names.push_back(name);
}

}  // namespace

int main(int argc, char* argv[])
{
    std::ios::sync_with_stdio(false);  // long lists on standard input
    const std::vector<std::string> args = Arguments(argc, argv);
    if (const char* file = Env("FAKE_TOOL_ARGV_FILE")) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        for (const std::string& a : args)
            out << a << '\0';
    }
    if (const char* file = Env("FAKE_TOOL_LOG")) {
        std::ofstream out(file, std::ios::binary | std::ios::app);
        for (std::size_t i = 0; i < args.size(); ++i)
            out << (i ? "\t" : "") << args[i];
        out << '\n';
    }
    if (const char* file = Env("FAKE_TOOL_PID_FILE")) {
        std::ofstream out(file, std::ios::app);
        out << ::getpid() << '\n';
    }
    if (const char* ms = Env("FAKE_TOOL_SLEEP_MS"))
        std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(ms)));
    if (const char* text = Env("FAKE_TOOL_STDERR")) {
        for (const char* p = text; Env("FAKE_TOOL_BYTEWISE") && *p; ++p) {
            std::fputc(*p, stderr);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (!Env("FAKE_TOOL_BYTEWISE"))
            std::fputs(text, stderr);
    }
    if (Env("FAKE_TOOL_CRASH")) {
#ifdef _WIN32
        __builtin_trap();  // abort() there is an ordinary exit with code 3
#else
        std::abort();
#endif
    }

    std::string output;
    std::vector<std::string> inputs;
    bool keepGoing = false;
    bool progress = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--files0-from" && i + 1 < args.size()) {
            const std::string& list = args[++i];
            if (list == "-") {
                ReadNames(std::cin, inputs);
            } else {
                std::ifstream in(list, std::ios::binary);
                ReadNames(in, inputs);
            }
        } else if ((args[i] == "-o" || args[i] == "-r" || args[i] == "--still" || args[i] == "--fit" || args[i] == "-l"
                    || args[i] == "-j")
                   && i + 1 < args.size()) {
            if (args[i] == "-o")
                output = args[i + 1];
            ++i;
        } else if (args[i] == "--keep-going") {
            keepGoing = true;
        } else if (args[i] == "--progress") {
            progress = true;
        } else if (args[i] == "--center" || args[i] == "--summary") {
        } else if (args[i] != "--") {
            inputs.push_back(args[i]);
        }
    }
    if (const char* file = Env("FAKE_TOOL_WAIT_FOR")) {
        const char* match = Env("FAKE_TOOL_WAIT_MATCH");
        bool wait = !match;
        for (const std::string& in : inputs)
            wait = wait || in.find(match) != std::string::npos;
        while (wait && !std::ifstream(file))
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (const char* file = Env("FAKE_TOOL_INPUTS")) {
        std::ofstream out(file, std::ios::binary | std::ios::app);
        for (const std::string& in : inputs)
            out << in << '\0';
    }
    for (std::size_t i = 0; progress && i < inputs.size(); ++i)
        std::fprintf(stderr, "gif2swf: progress %zu/%zu\n", i + 1, inputs.size());
    std::size_t bad = 0;
    if (const char* match = Env("FAKE_TOOL_FAIL_MATCH")) {
        for (const std::string& in : inputs) {
            if (in.find(match) != std::string::npos) {
                std::fprintf(stderr, "gif2swf: %s: not a GIF file\n", in.c_str());
                ++bad;
            }
        }
        if (bad > 0 && (!keepGoing || bad == inputs.size()))
            return 1;
    }
    if (Env("FAKE_TOOL_WRITE") && !output.empty()) {
        const std::string temporary = output + ".part";
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out << "FWS fake";
        }
        if (std::rename(temporary.c_str(), output.c_str()) != 0) {
            std::fprintf(stderr, "gif2swf: %s: cannot write\n", output.c_str());
            return 1;
        }
    }
    if (const char* text = Env("FAKE_TOOL_STDOUT"))
        std::fputs(text, stdout);
    const char* code = Env("FAKE_TOOL_EXIT");
    return code ? std::atoi(code) : bad > 0 ? 3 : 0;
}
