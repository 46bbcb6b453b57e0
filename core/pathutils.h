#pragma once
// String algorithms on file names and folders that generation, preview and publishing share:
// which names are addresses, where a relative name is taken from, how a resource is named in
// the page. Both separators are accepted where names may come from either platform.

#include <string>
#include <string_view>

namespace tickora {

// The installation folder, ending with "/": <prefix>/share/tickora when the program runs from
// an installation, else the running executable's folder. SetProgramFolder overrides it.
std::string GetProgramFolder();
// The same rule without the override: what the platforms report as the program folder.
std::string InstalledProgramFolder();
// Where the preview's page and files go: "Preview/" in the program folder when the user may
// write there and it is not an installed one, else "tickora/Preview/" in the user's cache
// folder ($XDG_CACHE_HOME, else ~/.cache). Ends with "/".
std::string PreviewFolderFor(const std::string &programFolder);
// Overrides the folder (tests, installed layouts); an empty text restores the default.
void SetProgramFolder(const std::string &folder);

// base + sub + file as an absolute path with single separators between the parts. A sub that
// begins with a separator is ignored.
std::string CombinePath(const std::string &base, const std::string &sub, const std::string &file);
// Relative names are taken from the installation folder; absolute ones are returned unchanged.
std::string ResolveInProgramFolder(const std::string &name);
// Text up to and including ":\" (else ":"); empty when there is no drive part.
std::string DriveOf(const std::string &path);
// 0 relative or on the current drive, 1 on another drive, 2 an address ("://").
int ClassifyPath(const std::string &name);
// The name and extension after the last separator or drive colon.
std::string FileNameOf(const std::string &path);
// The name the page uses for a resource: an address unchanged, a file its bare file name.
std::string PageResourceName(const std::string &name);
// The same name as a part of `name` itself, for a page that writes thousands of them.
std::string_view PageResourceNameIn(std::string_view name);
// Shortens the folder chain of a path longer than `maximum` to ".../<last folder>/".
std::string CompactPath(const std::string &path, int maximum);
// Every character of `set` replaced by `replacement`.
std::string ReplaceChars(const std::string &text, const std::string &set, char replacement);

// The absolute form of `name` taken relative to `folder` (or the current folder when empty),
// with "." and ".." segments removed. Used where the project's folder stands for the current one.
std::string AbsolutePath(const std::string &name, const std::string &folder = {});
// The folder part of a path, up to and including the last separator.
std::string FolderOf(const std::string &path);

} // namespace tickora
