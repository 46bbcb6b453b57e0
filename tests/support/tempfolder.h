#pragma once
// A fresh folder under /tmp for one test, removed with everything in it afterwards, and small
// helpers to make and read files in it.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace tickora {

class TempFolder
{
public:
    TempFolder()
    {
        char pattern[] = "/tmp/tickora-test-XXXXXX";
        if (::mkdtemp(pattern))
            root = pattern;
    }
    ~TempFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

    // The path of `name` inside the folder (no trailing separator for an empty name).
    std::string Path(const std::string &name = {}) const
    {
        return name.empty() ? root.string() : (root / name).string();
    }
    // The folder path with a trailing separator.
    std::string Folder(const std::string &name = {}) const { return Path(name) + "/"; }

    std::string Write(const std::string &name, const std::string &text) const
    {
        const std::filesystem::path p = root / name;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
        return p.string();
    }

    static std::string Read(const std::string &path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Sets a file's last write time `seconds` from now (negative: in the past).
    static void SetWriteTime(const std::string &path, int seconds)
    {
        std::filesystem::last_write_time(
            path, std::filesystem::file_time_type::clock::now() + std::chrono::seconds(seconds));
    }

private:
    std::filesystem::path root;
};

} // namespace tickora
