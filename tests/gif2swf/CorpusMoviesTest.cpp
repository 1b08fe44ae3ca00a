// Every movie recorded in corpus_movies.tsv (the public GIF corpus with a
// few option sets and many-to-one queues) is still written byte for byte:
// new input formats and work behind the reader seam leave GIF movies as
// they were. Skipped without the corpus, like the other corpus tests.
#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "support/Corpus.h"
#include "support/Run.h"
#include "support/TempFolder.h"

namespace gif2swf::test {
namespace {

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);)
        if (!part.empty() || separator == '\t')
            parts.push_back(part);
    return parts;
}

TEST(CorpusMovies, StayByteForByteAsRecorded)
{
    SKIP_WITHOUT_CORPUS();
    std::ifstream list(GP_CORPUS_MOVIES);
    ASSERT_TRUE(list) << "cannot read " << GP_CORPUS_MOVIES;
    const TempFolder dir;
    int checked = 0;
    for (std::string line; std::getline(list, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        const std::vector<std::string> field = Split(line, '\t');
        ASSERT_EQ(field.size(), 4u) << line;
        RunSpec spec;
        spec.args = Split(field[0], ' ');
        spec.args.insert(spec.args.end(), {"-o", dir / "out.swf", "--"});
        for (const std::string& input : Split(field[1], ' '))
            spec.args.push_back(kCorpus + "/valid/" + input);
        const Outcome r = RunGif2swf(spec);
        EXPECT_EQ(r.code, 0) << line << "\n" << r.err;
        const std::string movie = dir.Read("out.swf");
        char crc[9];
        std::snprintf(crc, sizeof crc, "%08lx",
                      crc32(0, reinterpret_cast<const Bytef*>(movie.data()), static_cast<uInt>(movie.size())));
        EXPECT_EQ(std::to_string(movie.size()) + " " + crc, field[2] + " " + field[3]) << line;
        std::remove((dir / "out.swf").c_str());
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace gif2swf::test
