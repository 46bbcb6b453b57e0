/*
 * An integer box that lets any typed digits stand while its arrows step only within lo and hi. The
 * QSpinBox range is opened to the full int range, so the base class never clamps or corrects what
 * was typed. The bounds serve only stepBy and the size hint. stepEnabled always enables both
 * arrows, and stepBy does its own clamping.
 */
#include "workspace/pages/spinedit.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QRegularExpression>

#include <algorithm>
#include <climits>

namespace tickora {

SpinEdit::SpinEdit(long long lo, long long hi, QWidget *parent) : QSpinBox(parent), lo(lo), hi(hi)
{
    setRange(INT_MIN, INT_MAX);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
}

void SpinEdit::stepBy(int steps)
{
    bool ok = false;
    // Text that does not parse, such as a lone sign or an empty field, makes the step start from
    // lo.
    long long v = lineEdit()->text().trimmed().toLongLong(&ok);
    if (!ok)
        v = lo;
    // With bounds 0 and 500, text "498" and 5 steps up give 500.
    v = std::clamp(v + steps, lo, hi);
    lineEdit()->setText(QString::number(v));
}

QSize SpinEdit::sizeHint() const
{
    QSize size = QSpinBox::sizeHint();
    const QFontMetrics metrics(font());
    const int any = std::max(metrics.horizontalAdvance(QString::number(INT_MIN)),
                             metrics.horizontalAdvance(QString::number(INT_MAX)));
    const int bounds = std::max(metrics.horizontalAdvance(QString::number(lo)),
                                metrics.horizontalAdvance(QString::number(hi)))
        + metrics.horizontalAdvance(QLatin1Char('0'));
    // The default hint is sized for any int; it is narrowed by that excess and never widened.
    size.rwidth() -= std::max(0, any - bounds);
    return size;
}

QSize SpinEdit::minimumSizeHint() const
{
    return QSize(sizeHint().width(), QSpinBox::minimumSizeHint().height());
}

QValidator::State SpinEdit::validate(QString &text, int &) const
{
    // Anything that could become a number stands as typed, for the range check to judge;
    // anything else (a letter) is refused as it is typed.
    static const QRegularExpression number(QStringLiteral("^\\s*[-+]?\\d*\\s*$"));
    return number.match(text).hasMatch() ? QValidator::Acceptable : QValidator::Invalid;
}

int SpinEdit::valueFromText(const QString &text) const
{
    // A lone sign or empty text, which validate accepts, converts to 0.
    return text.trimmed().toInt();
}

QString SpinEdit::textFromValue(int value) const
{
    return QString::number(value);
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const
{
    return StepUpEnabled | StepDownEnabled;
}

} // namespace tickora
