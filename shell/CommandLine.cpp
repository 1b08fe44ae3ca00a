/*
 * Parses the command line into a StartRequest. Help, version and usage errors become requests that
 * open no window and carry an exit code and text to print; otherwise the paths collect in the
 * order given. Arguments are read left to right, the first help, version or bad argument ends the
 * parse, and "--" stops option recognition for everything after it.
 */
#include "shell/CommandLine.h"

namespace gp {

namespace {

QString Usage(const QString& program)
{
    return QStringLiteral("Usage: %1 [OPTION]... [--] [FILE|FOLDER]...\n").arg(program);
}

QString Help(const QString& program)
{
    return Usage(program) +
           QStringLiteral(
               "Turn GIF images into SWF (Flash) movies.\n"
               "\n"
               "Each FILE is added to the list of files to convert, and each FOLDER\n"
               "with every file of its tree, in the order given, as if dropped on\n"
               "the list.\n"
               "\n"
               "  -h, --help     print this help and exit\n"
               "  -V, --version  print the version and exit\n"
               "  --             everything after it is a file or folder, so a name\n"
               "                 may begin with \"-\"\n");
}

// A reply that ends the program without a window; help and version use exit code 0.
StartRequest Answer(int exitCode, const QString& out, const QString& err)
{
    StartRequest r;
    r.startWindow = false;
    r.exitCode = exitCode;
    r.standardOutput = out;
    r.standardError = err;
    return r;
}

// Exit code 2, with the message, the usage line and a hint on standard error, such as "prog:
// unknown option '-x'".
StartRequest UsageError(const QString& program, const QString& what)
{
    return Answer(2, {},
                  QStringLiteral("%1: %2\n").arg(program, what) + Usage(program) +
                      QStringLiteral("Try '%1 --help' for more information.\n").arg(program));
}

}  // namespace

StartRequest ParseCommandLine(const QStringList& arguments, const QString& program, const QString& version)
{
    StartRequest request;
    bool options = true;
    for (const QString& arg : arguments) {
        // After "--", an argument like "-h", or a second "--", is kept as a file name.
        if (options && arg == u"--") {
            options = false;
        } else if (options && (arg == u"--help" || arg == u"-h")) {
            return Answer(0, Help(program), {});
        } else if (options && (arg == u"--version" || arg == u"-V")) {
            return Answer(0, QStringLiteral("Glimmerpress %1\n").arg(version), {});
        } else if (options && arg.startsWith(u'-')) {
            return UsageError(program, QStringLiteral("unknown option '%1'").arg(arg));
        } else if (arg.isEmpty()) {
            // Made absolute it would name the current folder, a surprising walk.
            return UsageError(program, QStringLiteral("an empty file name"));
        } else {
            request.paths << arg;
        }
    }
    // With no arguments this is the default request: a window and no paths.
    return request;
}

}  // namespace gp
