#pragma once
// SpinEdit: an integer edit with arrows. Digits stay as typed (a sign and spaces too) so the
// page's range check can report them; anything else is refused as typed. The arrows step within
// the bounds the control was given.

#include <QSpinBox>

namespace tickora {

class SpinEdit : public QSpinBox
{
public:
    SpinEdit(long long lo, long long hi, QWidget *parent);

    void stepBy(int steps) override;
    QValidator::State validate(QString &, int &) const override;
    int valueFromText(const QString &text) const override;
    QString textFromValue(int value) const override;
    QLineEdit *Edit() const { return lineEdit(); }
    // As wide as the widest value of the bounds (and a digit to spare) plus the arrows, not as
    // wide as any integer the box accepts.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    StepEnabled stepEnabled() const override;

private:
    long long lo, hi;
};

} // namespace tickora
