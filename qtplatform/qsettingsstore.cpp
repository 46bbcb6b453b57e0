// The settings store on QSettings.
#include "qtplatform/qsettingsstore.h"

#include "core/textencoding.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <limits>

namespace tickora {

namespace {

// The core's bytes as the workspace shows them: UTF-8 when they are, else Windows-1252. Texts
// from settings come back as UTF-8, the form the core stores new text in.
QString Q(const std::string &text)
{
    return QString::fromStdString(DisplayText(text));
}

} // namespace

QSettingsStore::QSettingsStore()
    : settings(std::make_unique<QSettings>(QStringLiteral("Zelta"), QStringLiteral("Tickora")))
{
}

QSettingsStore::QSettingsStore(const QString &iniFile)
    : settings(std::make_unique<QSettings>(iniFile, QSettings::IniFormat))
{
}

QSettingsStore::~QSettingsStore() = default;

QString QSettingsStore::FindKey(const std::string &section, const std::string &name)
{
    const QString wanted = Q(name);
    settings->beginGroup(Q(section));
    const QStringList keys = settings->childKeys();
    settings->endGroup();
    for (const QString &key : keys) {
        if (key.compare(wanted, Qt::CaseInsensitive) == 0)
            return key;
    }
    return QString();
}

std::optional<std::string> QSettingsStore::GetString(const std::string &section,
                                                     const std::string &name)
{
    const QString key = FindKey(section, name);
    if (key.isEmpty())
        return std::nullopt;
    const QVariant value = settings->value(Q(section) + u'/' + key);
    // An INI file edited by hand may hold "WindowPos=0,1,..." without quotes, which QSettings
    // reads as a list; the registry value it stands for is the text with its commas.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(u',').toStdString();
    if (!value.canConvert<QString>())
        return std::nullopt;
    return value.toString().toStdString();
}

std::optional<std::int32_t> QSettingsStore::GetInt(const std::string &section,
                                                   const std::string &name)
{
    const QString key = FindKey(section, name);
    if (key.isEmpty())
        return std::nullopt;
    const QVariant value = settings->value(Q(section) + u'/' + key);
    bool ok = false;
    const qlonglong number = value.toString().trimmed().toLongLong(&ok);
    if (!ok || number < std::numeric_limits<std::int32_t>::min()
        || number > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(number);
}

void QSettingsStore::SetString(const std::string &section, const std::string &name,
                               const std::string &value)
{
    // One value per name whatever its case: an older spelling gives way to this one.
    const QString old = FindKey(section, name);
    if (!old.isEmpty() && old != Q(name))
        settings->remove(Q(section) + u'/' + old);
    settings->setValue(Q(section) + u'/' + Q(name), Q(value));
}

void QSettingsStore::SetInt(const std::string &section, const std::string &name, std::int32_t value)
{
    const QString old = FindKey(section, name);
    if (!old.isEmpty() && old != Q(name))
        settings->remove(Q(section) + u'/' + old);
    settings->setValue(Q(section) + u'/' + Q(name), value);
}

void QSettingsStore::Sync()
{
    settings->sync();
}

} // namespace tickora
