#pragma once
// The one rule for showing stored text: bytes that are valid UTF-8 are UTF-8, anything else is
// Windows-1252 (files written on Windows). The CLI's JSON and the designer's controls both show
// text through it.

#include <string>
#include <string_view>

namespace tickora {

// Well-formed UTF-8: no overlong forms, surrogates or values past U+10FFFF.
bool IsValidUtf8(std::string_view bytes);
// Windows-1252 bytes as UTF-8; the five holes of 0x80-0x9F map to the C1 controls of the same
// number, as Windows itself converts them.
std::string Windows1252ToUtf8(const std::string &bytes);
// One byte of Windows-1252 text, appended as UTF-8.
void AppendWindows1252AsUtf8(std::string &out, unsigned char byte);
// The bytes when they are valid UTF-8, else their Windows-1252 reading, as UTF-8.
std::string DisplayText(const std::string &bytes);

} // namespace tickora
