#include "workspace/pages/spinedit.h"

#include <QLineEdit>

#include <algorithm>
#include <climits>

namespace tickora {

SpinEdit::SpinEdit(long long lo, long long hi, QWidget *parent)
    : QSpinBox(parent), lo(lo), hi(hi)
{
    setRange(INT_MIN, INT_MAX);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
}

void SpinEdit::stepBy(int steps)
{
    bool ok = false;
    long long v = lineEdit()->text().trimmed().toLongLong(&ok);
    if (!ok)
        v = lo;
    v = std::clamp(v + steps, lo, hi);
    lineEdit()->setText(QString::number(v));
}

QValidator::State SpinEdit::validate(QString &, int &) const
{
    return QValidator::Acceptable;
}

int SpinEdit::valueFromText(const QString &text) const
{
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
