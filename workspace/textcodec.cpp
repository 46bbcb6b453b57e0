/*
 * Turns node bytes into QString and back. The bytes are read as UTF-8, and any invalid UTF-8
 * sequence makes the whole string be read as Windows-1252, one byte per character. Text always
 * goes back as UTF-8, so a fallback string does not round-trip to its original bytes.
 */
#include "workspace/textcodec.h"

#include <QStringDecoder>

namespace tickora {

namespace {
// Windows-1252's 0x80-0x9F block; the rest of the upper half equals Latin-1.
const char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
} // namespace

QString ToQString(const std::string &bytes)
{
    // Stateless: each call decodes the whole buffer on its own, and hasError() reflects only this
    // buffer.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (!utf8.hasError())
        return text;
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()));
    for (unsigned char c : bytes)
        out += (c >= 0x80 && c < 0xA0) ? QChar(kCp1252High[c - 0x80]) : QChar(c);
    return out;
}

std::string FromQString(const QString &text)
{
    return text.toStdString();
}

} // namespace tickora
