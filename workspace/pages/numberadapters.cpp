// Adapters of the integer controls: an edit (with or without arrows) and a combo box whose edit
// field holds a number. Both check what was typed against the descriptor's range.

#include "resources/ids/messageids.h"
#include "resources/stringtable.h"
#include "workspace/pages/adapters.h"
#include "workspace/pages/spinedit.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include <cstdint>

namespace tickora {

namespace {

// Digits (with a sign and spaces) stand as typed, for the range check to judge at write-back;
// a letter is refused as it is typed.
QValidator *NumberValidator(QObject *parent)
{
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\s*[-+]?\\d*\\s*")),
                                           parent);
}

long long NumberOf(const PageValue &v)
{
    auto p = std::get_if<long long>(&v);
    return p ? *p : 0LL;
}

class NumberAdapter : public ControlAdapter
{
public:
    ReadResult Read(ControlSlot &slot, PageValue &member, const QWidget *page) const override
    {
        const QString text = Shown(slot.widget);
        const QWidget *w = slot.widget;
        // A box the page's rules disabled or hid, still showing its member, is not checked: a
        // value out of range from a file would otherwise refuse every commit, with no way for
        // the user to reach the box and correct it.
        if ((!w->isEnabledTo(page) || w->isHidden()) && std::holds_alternative<long long>(member)
            && text.trimmed() == QString::number(std::get<long long>(member)))
            return {};
        long long n = 0;
        ReadResult result = CheckRange(slot.control, text, n);
        if (result.ok)
            member = n;
        return result;
    }

    // The range check: what was typed -> a number within the descriptor's range, or the message
    // that refuses it.
    static ReadResult CheckRange(const PageControl &c, const QString &text, long long &out)
    {
        bool ok = false;
        out = text.trimmed().toLongLong(&ok);
        if (c.nonNegative) {
            if (!ok || out < 0 || out > INT32_MAX)
                return {false, LoadString(kMsgParseUnsigned)};
            return {};
        }
        // A box without a range still feeds a 32-bit field; a longer number would wrap.
        if (ok && !c.ranged && (out < INT32_MIN || out > INT32_MAX))
            ok = false;
        if (!ok || (c.ranged && (out < c.min || out > c.max))) {
            if (!c.ranged)
                return {false, LoadString(kMsgParseInt)};
            return {false,
                    FormatString(kMsgParseIntRange, std::to_string(c.min), std::to_string(c.max))};
        }
        return {};
    }

protected:
    virtual QString Shown(QWidget *w) const = 0;
};

class IntEditKind : public NumberAdapter
{
public:
    QWidget *Create(const PageControl &c, QWidget *parent, const PartSink &) const override
    {
        if (c.spin)
            return new SpinEdit(c.min, c.max, parent);
        auto *edit = new QLineEdit(parent);
        edit->setValidator(NumberValidator(edit));
        // Wide enough for any value it may hold, and no wider.
        const QFontMetrics metrics(edit->font());
        const QString widest = c.ranged
            ? (QString::number(c.min).size() > QString::number(c.max).size()
                   ? QString::number(c.min)
                   : QString::number(c.max))
            : QString::number(INT32_MIN);
        edit->setMaximumWidth(metrics.horizontalAdvance(widest + QLatin1Char('0')) + 16);
        return edit;
    }
    ControlPlacement Placement() const override { return ControlPlacement::LeftField; }
    void Write(ControlSlot &slot, const PageValue &member) const override
    {
        Edit(slot.widget)->setText(QString::number(NumberOf(member)));
    }

protected:
    QString Shown(QWidget *w) const override { return Edit(w)->text(); }

private:
    static QLineEdit *Edit(QWidget *w)
    {
        if (auto *spin = dynamic_cast<SpinEdit *>(w))
            return spin->Edit();
        return static_cast<QLineEdit *>(w);
    }
};

class ComboIntKind : public NumberAdapter
{
public:
    QWidget *Create(const PageControl &c, QWidget *parent, const PartSink &) const override
    {
        QComboBox *combo = MakeCombo(c, parent, true);
        combo->setValidator(NumberValidator(combo));
        return combo;
    }
    ControlPlacement Placement() const override { return ControlPlacement::LeftField; }
    void Write(ControlSlot &slot, const PageValue &member) const override
    {
        static_cast<QComboBox *>(slot.widget)->setEditText(QString::number(NumberOf(member)));
    }

protected:
    QString Shown(QWidget *w) const override { return static_cast<QComboBox *>(w)->currentText(); }
};

} // namespace

const ControlAdapter &IntEditAdapter()
{
    static const IntEditKind adapter;
    return adapter;
}

const ControlAdapter &ComboIntAdapter()
{
    static const ComboIntKind adapter;
    return adapter;
}

} // namespace tickora
