#pragma once
// Just enough JSON to read the corpus's expected.json files.

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace gif2swf::test {

struct Json {
    enum Kind { kNull, kBool, kNumber, kString, kArray, kObject } kind = kNull;
    bool boolean = false;
    double number = 0;
    std::string string;
    std::vector<Json> array;
    std::map<std::string, Json> object;

    bool Has(const std::string& key) const { return kind == kObject && object.count(key) != 0; }
    const Json& operator[](const std::string& key) const
    {
        static const Json null;
        const auto it = object.find(key);
        return it == object.end() ? null : it->second;
    }
};

// Throws std::runtime_error on malformed text.
Json ParseJson(const std::string& text);
Json ReadJsonFile(const std::string& path);

// The entry of file `name` in a corpus's FOLDER/expected.json ("files"),
// each file read once.
const Json& CorpusEntry(const std::string& corpus, const std::string& folder, const std::string& name);

}  // namespace gif2swf::test
