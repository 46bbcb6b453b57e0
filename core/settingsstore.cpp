// The in-memory settings store: the registry's rules without the registry.
#include "core/settingsstore.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <limits>

namespace tickora {

namespace {

// This is an ASCII case-insensitive comparison. The bytes are cast to unsigned char so that bytes
// above 0x7F are valid arguments to tolower, and the length check rejects a size mismatch before
// any character is compared.
bool SameName(const std::string &a, const std::string &b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i]))
            != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

using Section = std::map<std::string, std::string>;

// The map is keyed by the exact spelling, so map::find cannot ignore case. This lookup scans the
// whole section instead, so its cost grows with the section's size.
Section::iterator FindName(Section &section, const std::string &name)
{
    for (auto it = section.begin(); it != section.end(); ++it) {
        if (SameName(it->first, name))
            return it;
    }
    return section.end();
}

} // namespace

std::optional<std::string> MemorySettingsStore::GetString(const std::string &section,
                                                          const std::string &name)
{
    // Section names are looked up exactly, with case counting; only value names ignore case.
    const auto s = values.find(section);
    if (s == values.end())
        return std::nullopt;
    const auto it = FindName(s->second, name);
    if (it == s->second.end())
        return std::nullopt;
    return it->second;
}

std::optional<std::int32_t> MemorySettingsStore::GetInt(const std::string &section,
                                                        const std::string &name)
{
    const std::optional<std::string> text = GetString(section, name);
    if (!text || text->empty())
        return std::nullopt;
    // A value that is not a whole 32-bit number is unreadable and so takes its default.
    errno = 0;
    char *end = nullptr;
    // strtoll skips leading whitespace, but the end check rejects anything left after the digits.
    // So " 42" reads as 42, "42x" gives no value, and "3000000000" gives no value because it lies
    // above the 32-bit range.
    const long long value = std::strtoll(text->c_str(), &end, 10);
    if (errno != 0 || end == text->c_str() || *end != '\0'
        || value < std::numeric_limits<std::int32_t>::min()
        || value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

void MemorySettingsStore::SetString(const std::string &section, const std::string &name,
                                    const std::string &value)
{
    // operator[] creates the section when it is absent.
    Section &s = values[section];
    // Like the registry, one value per name whatever its case; the latest spelling wins.
    const auto it = FindName(s, name);
    // Without the erase, both spellings would stay as separate keys, and FindName would return
    // whichever sorts first.
    if (it != s.end())
        s.erase(it);
    s[name] = value;
}

void MemorySettingsStore::SetInt(const std::string &section, const std::string &name,
                                 std::int32_t value)
{
    // The number is stored as decimal text, which GetInt parses back.
    SetString(section, name, std::to_string(value));
}

} // namespace tickora
