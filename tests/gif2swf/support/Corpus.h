#pragma once
// Where the public GIF corpus is: ../shared/testdata/gif unless
// GP_GIF_CORPUS_DIR (environment, else the build's setting) names another
// copy; the other formats' corpora lie beside it. Tests that need one skip
// with a message saying where it belongs.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace gif2swf::test {

// The environment wins over the build's setting, so one build can be
// pointed at another copy.
inline const std::string kCorpus = [] {
    const char* env = std::getenv("GP_GIF_CORPUS_DIR");
    return std::string(env != nullptr && *env != '\0' ? env : GP_GIF_CORPUS);
}();

inline bool CorpusPresent()
{
    std::error_code ignored;
    return std::filesystem::is_directory(kCorpus + "/valid", ignored)
        && std::filesystem::is_directory(kCorpus + "/malformed", ignored);
}

inline std::vector<std::uint8_t> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The corpus of another format beside the GIF one: shared/testdata/png ...
inline std::string FormatCorpus(const std::string& format) { return kCorpus + "/../" + format; }

inline bool FormatCorpusPresent(const std::string& format)
{
    std::error_code ignored;
    return std::filesystem::is_directory(FormatCorpus(format) + "/valid", ignored)
        && std::filesystem::is_directory(FormatCorpus(format) + "/malformed", ignored);
}

}  // namespace gif2swf::test

#define SKIP_WITHOUT_CORPUS()                                                                                          \
    if (!::gif2swf::test::CorpusPresent())                                                                             \
    GTEST_SKIP() << "the public GIF corpus is not at " << ::gif2swf::test::kCorpus                                     \
                 << " (folders valid/ and malformed/); put the project's shared/ folder beside "                       \
                    "the checkout, or name a copy of shared/testdata/gif in GP_GIF_CORPUS_DIR "                        \
                    "(environment, or CMake cache at configure time)"
