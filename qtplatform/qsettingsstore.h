#pragma once
// The settings store of the programs: QSettings("Zelta", "Tickora"), one group per section. Value
// names are matched without regard to case, as the registry matches them, by walking the
// group's keys, because an INI file on Linux keeps keys case-sensitive.

#include "core/settingsstore.h"

#include <QSettings>

#include <memory>

class QString;

namespace tickora {

class QSettingsStore : public SettingsStore
{
public:
    // The user's own settings.
    QSettingsStore();
    // An INI file of its own, for tests and for runs that must leave the user's settings alone.
    explicit QSettingsStore(const QString &iniFile);
    ~QSettingsStore() override;

    std::optional<std::string> GetString(const std::string &section,
                                         const std::string &name) override;
    std::optional<std::int32_t> GetInt(const std::string &section,
                                       const std::string &name) override;
    void SetString(const std::string &section, const std::string &name,
                   const std::string &value) override;
    void SetInt(const std::string &section, const std::string &name, std::int32_t value) override;

    // Writes pending changes to permanent storage.
    void Sync();
    QSettings &Backend() { return *settings; }

private:
    // The stored spelling of `name` in `section`, or an empty string.
    QString FindKey(const std::string &section, const std::string &name);

    std::unique_ptr<QSettings> settings;
};

} // namespace tickora
