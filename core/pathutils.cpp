// Path algorithms on Linux. There is no current drive here, so a name with a drive letter always
// counts as "another drive", and names written on Windows (backslashes, "C:\...") are still
// recognised because project files travel between systems.
#include "core/pathutils.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace tickora {

namespace {

std::string &ProgramFolderOverride()
{
    static std::string folder;
    return folder;
}

bool IsSeparator(char c)
{
    return c == '/' || c == '\\';
}

bool IsBlank(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::string WithTrailingSeparator(std::string folder)
{
    if (folder.empty() || !IsSeparator(folder.back()))
        folder += '/';
    return folder;
}

#ifndef TICKORA_DATADIR_FROM_BIN
#define TICKORA_DATADIR_FROM_BIN "../share/tickora"
#endif

// Set when the program runs from an installation: its program folder is then read-only data.
std::string &InstalledShareFolder()
{
    static std::string folder;
    return folder;
}

std::string ExecutableFolder()
{
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty())
        return WithTrailingSeparator(std::filesystem::current_path(ec).string());
    const std::filesystem::path folder = exe.parent_path();
    // Installed under a prefix, the program's files live in <prefix>/share/tickora; in a build
    // tree they sit beside the executable.
    const std::filesystem::path shared = (folder / TICKORA_DATADIR_FROM_BIN).lexically_normal();
    if (std::filesystem::is_directory(shared, ec)) {
        InstalledShareFolder() = WithTrailingSeparator(shared.string());
        return InstalledShareFolder();
    }
    return WithTrailingSeparator(folder.string());
}

// The length of the drive part that _splitpath would see: "X:" at the start.
std::size_t DriveLength(const std::string &path)
{
    return path.size() >= 2 && path[1] == ':' ? 2 : 0;
}

} // namespace

std::string GetProgramFolder()
{
    const std::string &override = ProgramFolderOverride();
    if (!override.empty())
        return override;
    return InstalledProgramFolder();
}

std::string InstalledProgramFolder()
{
    static const std::string folder = ExecutableFolder();
    return folder;
}

std::string PreviewFolderFor(const std::string &programFolder)
{
    namespace fs = std::filesystem;
    const fs::path inProgram = fs::path(programFolder) / "Preview";
    // A program folder the user may write to (a build tree, an unpacked copy) keeps its Preview
    // folder; an installed one is never written at run time, whoever runs the program.
    InstalledProgramFolder();
    const bool installed = !InstalledShareFolder().empty()
        && WithTrailingSeparator(programFolder) == InstalledShareFolder();
    if (!programFolder.empty() && !installed && ::access(programFolder.c_str(), W_OK) == 0)
        return WithTrailingSeparator(inProgram.string());
    std::string cache;
    if (const char *xdg = std::getenv("XDG_CACHE_HOME"); xdg && xdg[0] == '/')
        cache = xdg;
    else if (const char *home = std::getenv("HOME"); home && home[0] == '/')
        cache = std::string(home) + "/.cache";
    else
        cache = (fs::temp_directory_path() / ("tickora-" + std::to_string(::getuid()))).string();
    return WithTrailingSeparator((fs::path(cache) / "tickora" / "Preview").string());
}

void SetProgramFolder(const std::string &folder)
{
    ProgramFolderOverride() = folder.empty() ? std::string() : WithTrailingSeparator(folder);
}

std::string AbsolutePath(const std::string &name, const std::string &folder)
{
    if (name.empty())
        return name;
    // A name with a drive or a scheme cannot be made absolute on this system; it already is.
    if (!DriveOf(name).empty())
        return name;
    std::string portable = name;
    for (char &c : portable) {
        if (c == '\\')
            c = '/';
    }
    std::filesystem::path path(portable);
    if (path.is_relative()) {
        // The folder may itself be relative (a project opened as "site/news.tkr"): it is
        // taken from the current folder, so the result is always absolute.
        std::error_code ec;
        std::filesystem::path base(folder);
        if (base.is_relative())
            base = std::filesystem::current_path(ec) / base;
        path = base / path;
    }
    return path.lexically_normal().string();
}

std::string FolderOf(const std::string &path)
{
    const std::size_t pos = path.find_last_of("/\\");
    return pos == std::string::npos ? std::string() : path.substr(0, pos + 1);
}

std::string CombinePath(const std::string &base, const std::string &sub, const std::string &file)
{
    std::string result = base;
    while (!result.empty() && IsBlank(result.back()))
        result.pop_back();
    std::size_t start = 0;
    while (start < sub.size() && IsBlank(sub[start]))
        ++start;
    const std::string trimmedSub = sub.substr(start);
    if (!trimmedSub.empty() && !IsSeparator(trimmedSub[0])) {
        result = WithTrailingSeparator(result);
        result += trimmedSub;
    }
    while (!result.empty() && IsBlank(result.back()))
        result.pop_back();
    result = WithTrailingSeparator(result);
    result += file;
    return AbsolutePath(result);
}

std::string ResolveInProgramFolder(const std::string &name)
{
    if (name.empty())
        return name;
    if (name.size() >= 2 && (IsSeparator(name[0]) || name[1] == ':'))
        return name;
    const std::string resolved = AbsolutePath(GetProgramFolder() + name);
    return resolved.empty() ? name : resolved;
}

std::string DriveOf(const std::string &path)
{
    std::size_t pos = path.find(":\\");
    if (pos != std::string::npos)
        return path.substr(0, pos + 2);
    pos = path.find(':');
    if (pos != std::string::npos)
        return path.substr(0, pos + 1);
    return {};
}

int ClassifyPath(const std::string &name)
{
    // Linux has no current drive for a drive part to equal, so only the drive test remains.
    if (DriveOf(name).empty())
        return 0;
    if (name.find("://") != std::string::npos)
        return 2;
    return 1;
}

std::string FileNameOf(const std::string &path)
{
    const std::size_t pos = path.find_last_of("/\\");
    if (pos != std::string::npos)
        return path.substr(pos + 1);
    return path.substr(DriveLength(path));
}

std::string PageResourceName(const std::string &name)
{
    return std::string(PageResourceNameIn(name));
}

std::string_view PageResourceNameIn(std::string_view name)
{
    // An address (ClassifyPath's 2) stays whole; a file keeps what follows its last separator,
    // or its drive colon when it has no separator (as FileNameOf).
    if (name.find("://") != std::string_view::npos)
        return name;
    for (std::size_t i = name.size(); i > 0; --i) {
        if (IsSeparator(name[i - 1]))
            return name.substr(i);
    }
    return name.substr(name.size() >= 2 && name[1] == ':' ? 2 : 0);
}

std::string CompactPath(const std::string &path, int maximum)
{
    if (maximum < 0 || path.size() <= static_cast<std::size_t>(maximum))
        return path;
    const std::size_t driveLength = DriveLength(path);
    const std::size_t lastSep = path.find_last_of("/\\");
    if (lastSep == std::string::npos || lastSep < driveLength)
        return path;
    const std::string drive = path.substr(0, driveLength);
    const std::string folder = path.substr(driveLength, lastSep + 1 - driveLength);
    const std::string fileName = path.substr(lastSep + 1);

    // The last component of the folder chain, between its last two separators.
    const std::size_t end = folder.size() - 1;
    const std::size_t before = end == 0 ? std::string::npos : folder.find_last_of("/\\", end - 1);
    const std::size_t begin = before == std::string::npos ? 0 : before + 1;
    const std::string last = folder.substr(begin, end - begin);
    if (last.empty())
        return path; // a file in a root folder: nothing to shorten
    const char sep = folder[end];
    std::string result = drive;
    result += sep;
    result += "...";
    result += sep;
    result += last;
    result += sep;
    result += fileName;
    return result;
}

std::string ReplaceChars(const std::string &text, const std::string &set, char replacement)
{
    std::string out = text;
    for (char &c : out) {
        if (set.find(c) != std::string::npos)
            c = replacement;
    }
    return out;
}

} // namespace tickora
