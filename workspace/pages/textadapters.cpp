// Adapters of the text controls: one-line edit, multi-line edit and the combo box whose edit
// field holds a text. The text as shown is remembered with the value, so an untouched control
// gives back the node's bytes exactly (line ends, foreign encodings).

#include "qtplatform/textcodec.h"
#include "workspace/pages/adapters.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace tickora {

namespace {

QString TextOf(const PageValue &v)
{
    auto p = std::get_if<std::string>(&v);
    return p ? ToQString(*p) : QString();
}

class TextAdapter : public ControlAdapter
{
public:
    ReadResult Read(ControlSlot &slot, PageValue &member, const QWidget *) const override
    {
        const QString shown = Shown(slot.widget);
        // A text the user changed becomes the member, and the new reference for the next read.
        if (shown != slot.state.shownText || !std::holds_alternative<std::string>(member)) {
            member = Bytes(shown);
            slot.state.shownText = shown;
        }
        return {};
    }

protected:
    virtual QString Shown(QWidget *w) const = 0;
    virtual std::string Bytes(const QString &shown) const { return FromQString(shown); }
};

class EditKind : public TextAdapter
{
public:
    QWidget *Create(const PageControl &, QWidget *parent, const PartSink &) const override
    {
        return new QLineEdit(parent);
    }
    void Write(ControlSlot &slot, const PageValue &member) const override
    {
        const QString t = TextOf(member);
        static_cast<QLineEdit *>(slot.widget)->setText(t);
        slot.state.shownText = t;
    }

protected:
    QString Shown(QWidget *w) const override { return static_cast<QLineEdit *>(w)->text(); }
};

// Lines end with CR LF in the node and with LF in the control.
class MultiLineEditKind : public TextAdapter
{
public:
    QWidget *Create(const PageControl &, QWidget *parent, const PartSink &) const override
    {
        return new QPlainTextEdit(parent);
    }
    ControlPlacement Placement() const override { return ControlPlacement::Stretched; }
    void Write(ControlSlot &slot, const PageValue &member) const override
    {
        QString t = TextOf(member);
        t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        auto *edit = static_cast<QPlainTextEdit *>(slot.widget);
        edit->setPlainText(t);
        slot.state.shownText = edit->toPlainText();
    }

protected:
    QString Shown(QWidget *w) const override
    {
        return static_cast<QPlainTextEdit *>(w)->toPlainText();
    }
    std::string Bytes(const QString &shown) const override
    {
        QString crlf = shown;
        crlf.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        return FromQString(crlf);
    }
};

class ComboTextKind : public TextAdapter
{
public:
    QWidget *Create(const PageControl &c, QWidget *parent, const PartSink &) const override
    {
        return MakeCombo(c, parent, true);
    }
    void Write(ControlSlot &slot, const PageValue &member) const override
    {
        const QString t = TextOf(member);
        static_cast<QComboBox *>(slot.widget)->setEditText(t);
        slot.state.shownText = t;
    }

protected:
    QString Shown(QWidget *w) const override { return static_cast<QComboBox *>(w)->currentText(); }
};

} // namespace

const ControlAdapter &EditAdapter()
{
    static const EditKind adapter;
    return adapter;
}

const ControlAdapter &MultiLineEditAdapter()
{
    static const MultiLineEditKind adapter;
    return adapter;
}

const ControlAdapter &ComboTextAdapter()
{
    static const ComboTextKind adapter;
    return adapter;
}

} // namespace tickora
