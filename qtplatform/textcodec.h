#pragma once
// Text crossing between the core's byte strings and Qt: bytes that are valid UTF-8 are shown as
// UTF-8, anything else (files written on other systems) as Windows-1252, so no byte sequence
// makes a control show garbage or lose characters silently.

#include <QString>

#include <string>

namespace tickora {

QString ToQString(const std::string &bytes);
std::string FromQString(const QString &text);

} // namespace tickora
