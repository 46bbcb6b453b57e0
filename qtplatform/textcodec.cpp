/*
 * Tries each byte string as UTF-8 with a fresh stateless decoder and converts through
 * Windows1252ToUtf8 only when that decoder reports an error; text going out is always UTF-8.
 */
#include "qtplatform/textcodec.h"

#include "core/textencoding.h"

#include <QStringDecoder>

namespace tickora {

QString ToQString(const std::string &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (!utf8.hasError())
        return text;
    return QString::fromStdString(Windows1252ToUtf8(bytes));
}

std::string FromQString(const QString &text)
{
    return text.toStdString();
}

} // namespace tickora
