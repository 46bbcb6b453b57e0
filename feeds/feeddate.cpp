#include "feeddate.h"

#include <QRegularExpression>

namespace tickora {

namespace {

constexpr qsizetype kLongestDate = 100;

// The offset in minutes of an RFC 822 zone name; military letters other than Z are ambiguous in
// practice (RFC 1123 says to read them as zero) and so is anything unknown.
int ZoneMinutes(const QString &zone)
{
    struct Named {
        const char *name;
        int minutes;
    };
    static constexpr Named names[] = {{"UT", 0},        {"UTC", 0},       {"GMT", 0},
                                      {"Z", 0},         {"EST", -5 * 60}, {"EDT", -4 * 60},
                                      {"CST", -6 * 60}, {"CDT", -5 * 60}, {"MST", -7 * 60},
                                      {"MDT", -6 * 60}, {"PST", -8 * 60}, {"PDT", -7 * 60}};
    for (const Named &named : names) {
        if (zone.compare(QLatin1String(named.name), Qt::CaseInsensitive) == 0)
            return named.minutes;
    }
    return 0;
}

} // namespace

QDateTime FeedDate::FromRfc822(const QString &text)
{
    // No date is longer; a longer text is not one, and must not cost the pattern its length
    // squared to find that out.
    if (text.size() > kLongestDate)
        return {};
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(?:[A-Za-z]+\\s*,?\\s*)?(\\d{1,2})[\\s-]+([A-Za-z]{3})[A-Za-z]*\\.?"
                       "[\\s-]+(\\d{2}|\\d{4})\\s+(\\d{1,2}):(\\d{2})(?::(\\d{2}))?"
                       "\\s*(?:([+-])(\\d{2}):?(\\d{2})|([A-Za-z]{1,5}))?\\s*$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return FromIso8601(text);

    static const QStringList months = {
        QStringLiteral("jan"), QStringLiteral("feb"), QStringLiteral("mar"), QStringLiteral("apr"),
        QStringLiteral("may"), QStringLiteral("jun"), QStringLiteral("jul"), QStringLiteral("aug"),
        QStringLiteral("sep"), QStringLiteral("oct"), QStringLiteral("nov"), QStringLiteral("dec")};
    const int month = int(months.indexOf(m.captured(2).toLower())) + 1;
    int year = m.captured(3).toInt();
    if (m.captured(3).size() == 2)
        year += year < 50 ? 2000 : 1900;
    const QDate date(year, month, m.captured(1).toInt());
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    if (month == 0 || !date.isValid() || !time.isValid())
        return {};

    int offsetMinutes = 0;
    if (!m.captured(7).isEmpty()) {
        offsetMinutes = m.captured(8).toInt() * 60 + m.captured(9).toInt();
        if (m.captured(7) == u"-")
            offsetMinutes = -offsetMinutes;
    } else {
        offsetMinutes = ZoneMinutes(m.captured(10));
    }
    if (offsetMinutes == 0)
        return QDateTime(date, time, Qt::UTC);
    return QDateTime(date, time, Qt::OffsetFromUTC, offsetMinutes * 60);
}

QDateTime FeedDate::FromIso8601(const QString &text)
{
    if (text.size() > kLongestDate)
        return {};
    const QString trimmed = text.trimmed();
    QDateTime parsed = QDateTime::fromString(trimmed, Qt::ISODateWithMs);
    if (!parsed.isValid()) {
        // RFC 3339 allows a space for the "T" and a lower-case "t" or "z".
        QString normal = trimmed.toUpper();
        if (normal.size() > 10 && normal[10] == u' ')
            normal[10] = u'T';
        parsed = QDateTime::fromString(normal, Qt::ISODateWithMs);
    }
    return parsed;
}

} // namespace tickora
