#pragma once
// Persistent user settings: sections and value names as the registry had them. Value names
// compare without regard to case. The designer and the command-line tool store them with
// QSettings("Zelta", "Tickora"); tests use MemorySettingsStore.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace tickora {

class SettingsStore
{
public:
    virtual ~SettingsStore() = default;
    virtual std::optional<std::string> GetString(const std::string &section,
                                                 const std::string &name) = 0;
    virtual std::optional<std::int32_t> GetInt(const std::string &section,
                                               const std::string &name) = 0;
    virtual void SetString(const std::string &section, const std::string &name,
                           const std::string &value) = 0;
    virtual void SetInt(const std::string &section, const std::string &name,
                        std::int32_t value) = 0;
};

// In-memory store, for tests and for runs that must not touch the user's settings.
class MemorySettingsStore : public SettingsStore
{
public:
    std::optional<std::string> GetString(const std::string &section,
                                         const std::string &name) override;
    std::optional<std::int32_t> GetInt(const std::string &section,
                                       const std::string &name) override;
    void SetString(const std::string &section, const std::string &name,
                   const std::string &value) override;
    void SetInt(const std::string &section, const std::string &name, std::int32_t value) override;

    // Raw access for tests: section -> (name as written -> value as text).
    std::map<std::string, std::map<std::string, std::string>> values;
};

} // namespace tickora
