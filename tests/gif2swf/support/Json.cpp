/*
 * Parses JSON text into a Json tree by recursive descent, and caches the corpus expected.json
 * files. Parser keeps a reference to the text and one cursor, which Value, String and the helpers
 * all advance. Each call to Value consumes exactly one value and leaves the cursor just after it.
 * Text after the first value is not checked.
 */
#include "support/Json.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace gif2swf::test {

namespace {

class Parser {
public:
    // Holds only a reference, so the text must outlive the Parser, as it does within ParseJson's
    // single expression.
    explicit Parser(const std::string& t) : t_(t) {}

    Json Value()
    {
        Skip();
        if (p_ >= t_.size())
            throw std::runtime_error("JSON ends early");
        const char c = t_[p_];
        Json j;
        if (c == '{') {
            j.kind = Json::kObject;
            ++p_;
            Skip();
            // Checked straight after the brace so that {} gives an empty object. A comma followed
            // by } fails in String, which expects a quote.
            if (Peek('}'))
                return j;
            for (;;) {
                Skip();
                const std::string key = String();
                Skip();
                Expect(':');
                // When a key repeats, the last value wins.
                j.object[key] = Value();
                Skip();
                if (Peek('}'))
                    return j;
                Expect(',');
            }
        }
        if (c == '[') {
            j.kind = Json::kArray;
            ++p_;
            Skip();
            if (Peek(']'))
                return j;
            for (;;) {
                j.array.push_back(Value());
                Skip();
                if (Peek(']'))
                    return j;
                Expect(',');
            }
        }
        if (c == '"') {
            j.kind = Json::kString;
            j.string = String();
            return j;
        }
        // compare clamps its count at the end of the text, so a truncated "tru" does not match and
        // falls through to the number case.
        if (t_.compare(p_, 4, "true") == 0 || t_.compare(p_, 5, "false") == 0) {
            j.kind = Json::kBool;
            j.boolean = t_[p_] == 't';
            p_ += j.boolean ? 4 : 5;
            return j;
        }
        // kind stays kNull.
        if (t_.compare(p_, 4, "null") == 0) {
            p_ += 4;
            return j;
        }
        std::size_t used = 0;
        // Anything else is read as a number from at most the next 40 characters; stod reports how
        // many characters it used, and the cursor moves past them.
        j.number = std::stod(t_.substr(p_, 40), &used);
        j.kind = Json::kNumber;
        p_ += used;
        return j;
    }

private:
    const std::string& t_;
    std::size_t p_ = 0;

    void Skip()
    {
        while (p_ < t_.size() && (t_[p_] == ' ' || t_[p_] == '\n' || t_[p_] == '\r' || t_[p_] == '\t'))
            ++p_;
    }
    bool Peek(char c)
    {
        if (p_ < t_.size() && t_[p_] == c) {
            ++p_;
            return true;
        }
        return false;
    }
    void Expect(char c)
    {
        if (!Peek(c))
            throw std::runtime_error(std::string("JSON: expected ") + c);
    }
    std::string String()
    {
        Expect('"');
        std::string s;
        while (p_ < t_.size() && t_[p_] != '"') {
            char c = t_[p_++];
            if (c == '\\' && p_ < t_.size()) {
                c = t_[p_++];
                if (c == 'n')
                    c = '\n';
                else if (c == 't')
                    c = '\t';
                else if (c == 'u') {
                    // Keep \uXXXX as UTF-8.
                    const unsigned cp = static_cast<unsigned>(std::stoul(t_.substr(p_, 4), nullptr, 16));
                    p_ += 4;
                    if (cp < 0x80) {
                        s += static_cast<char>(cp);
                    } else if (cp < 0x800) {
                        s += static_cast<char>(0xC0 | (cp >> 6));
                        s += static_cast<char>(0x80 | (cp & 0x3F));
                    } else {
                        s += static_cast<char>(0xE0 | (cp >> 12));
                        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                        s += static_cast<char>(0x80 | (cp & 0x3F));
                    }
                    continue;
                }
            }
            s += c;
        }
        Expect('"');
        return s;
    }
};

}  // namespace

Json ParseJson(const std::string& text) { return Parser(text).Value(); }

Json ReadJsonFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ParseJson(ss.str());
}

const Json& CorpusEntry(const std::string& corpus, const std::string& folder, const std::string& name)
{
    // Each path is parsed on first use. References returned from it stay valid, because std::map
    // never moves its nodes when entries are added.
    static std::map<std::string, Json> files;
    const std::string path = corpus + "/" + folder + "/expected.json";
    if (files.count(path) == 0)
        files[path] = ReadJsonFile(path);
    // A missing "files" key or a missing name yields the static null Json that operator[] returns.
    return files[path]["files"][name];
}

}  // namespace gif2swf::test
