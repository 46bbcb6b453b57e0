#pragma once
// What publishing may copy: a project names its images and sounds by path, and a project that
// came from someone else may name any file ("/etc/shadow", "../../.ssh/id_rsa"). Only files whose
// first bytes are those of an image or a sound a page can use go onto a web site.

#include <cstddef>
#include <string>

namespace tickora {

// True when the file begins as a GIF, JPEG, PNG, BMP, WebP or SVG image, or a Sun .au, WAV, MP3
// or Ogg sound. False for anything else, and for a file that cannot be read.
bool IsImageOrSoundFile(const std::string &path);

// The same test on a file's first bytes (at least the first 512 where the file has them).
bool LooksLikeImageOrSound(const unsigned char *head, std::size_t size);

// Whether `file`, with links, "." and ".." resolved, lies inside `folder` (never for an empty one).
bool IsInsideFolder(const std::string &file, const std::string &folder);
// Whether `file` is one of the program's own files (the script player, the applet's files),
// which lie in the program folder itself.
bool IsProgramFile(const std::string &file, const std::string &programFolder);

} // namespace tickora
