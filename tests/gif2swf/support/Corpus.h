#pragma once
// Where the public GIF corpus is: ../shared/testdata/gif unless
// GP_GIF_CORPUS_DIR (environment, else the build's setting) names another
// copy; the other formats' corpora lie beside it. Tests that need one skip
// with a message saying where it belongs.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/Json.h"

namespace gif2swf::test {

// A corpus folder: the environment variable `env` wins over the build's
// setting, so one build can be pointed at another copy.
inline std::string CorpusDir(const char* env, const char* built)
{
    const char* value = std::getenv(env);
    return std::string(value != nullptr && *value != '\0' ? value : built);
}

// Whether `dir` holds the folders valid/ and malformed/.
inline bool CorpusAt(const std::string& dir)
{
    std::error_code ignored;
    return std::filesystem::is_directory(dir + "/valid", ignored)
        && std::filesystem::is_directory(dir + "/malformed", ignored);
}

// The files of `dir`/`folder` ending in `ext`, sorted; `absent` alone when
// there is no corpus. Listed while tests are registered, so this must not
// throw, and each suite then reports one skipped test.
inline std::vector<std::string> CorpusFiles(const std::string& dir, const std::string& folder, const std::string& ext,
                                            const std::string& absent)
{
    if (!CorpusAt(dir))
        return {absent};
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir + "/" + folder))
        if (e.path().extension() == ext)
            names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

inline const std::string kCorpus = CorpusDir("GP_GIF_CORPUS_DIR", GP_GIF_CORPUS);

inline bool CorpusPresent() { return CorpusAt(kCorpus); }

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
