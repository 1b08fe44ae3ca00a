#pragma once
// A fresh folder for one test, removed with everything in it afterwards.

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace gif2swf::test {

// A path from a UTF-8 name. On Windows a path made from a plain string
// reads it in the system's code page (and gives UTF-8 back).
inline std::filesystem::path Utf8Path(const std::string& name)
{
    return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

class TempFolder {
public:
    TempFolder()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                ("gif2swf-" + std::to_string(getpid()) + "-" + info->test_suite_name() + "-" +
                 info->name());
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return (path_ / Utf8Path(name)).string(); }

    void Write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(path_ / Utf8Path(name), std::ios::binary) << bytes;
    }
    void Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const
    {
        Write(name, std::string(bytes.begin(), bytes.end()));
    }
    std::string Read(const std::string& name) const
    {
        std::ifstream in(path_ / Utf8Path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Names directly inside `sub` (the folder itself by default), sorted.
    std::vector<std::string> List(const std::string& sub = "") const
    {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(sub.empty() ? path_ : path_ / Utf8Path(sub)))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path path_;
};

}  // namespace gif2swf::test
