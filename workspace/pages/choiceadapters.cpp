// Adapters of the choice controls: check box, push-like toggle, radio group, drop-down list and
// list of check boxes. What a choice shows is remembered when it is filled, so an untouched
// choice keeps its member exactly: a node value that no entry stands for (a damaged or foreign
// file) shows as no choice and must survive.

#include "qtplatform/textcodec.h"
#include "workspace/pages/adapters.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QRadioButton>
#include <QToolButton>

namespace tickora {

namespace {

// A member that holds no number, such as an empty value or a list of flags, reads as 0.
long long NumberOf(const PageValue &v)
{
    auto p = std::get_if<long long>(&v);
    return p ? *p : 0LL;
}

// Write shows the member and records what the widget then shows. Untouched compares the widget
// against that record, and Read overwrites both the record and the member.
class ChoiceAdapter : public ControlAdapter
{
public:
    void Write(ControlSlot &slot, const PageValue &member) const override
    {
        // The record is taken from the widget, not from the member. A member value with no entry
        // is therefore recorded as whatever the widget settled on, and only a later change by the
        // user differs from it.
        Show(slot.widget, member);
        slot.state.shownChoice = Choice(slot.widget);
        slot.state.choiceKnown = true;
    }
    bool Untouched(const ControlSlot &slot, const PageValue &member) const override
    {
        // An empty member is never untouched, so it is always filled from the control.
        return slot.state.choiceKnown && Choice(slot.widget) == slot.state.shownChoice
            && !std::holds_alternative<std::monostate>(member);
    }
    // Read never refuses a value, so it always returns the default, successful result.
    ReadResult Read(ControlSlot &slot, PageValue &member, const QWidget *) const override
    {
        // From here the member follows the control.
        slot.state.shownChoice = Choice(slot.widget);
        slot.state.choiceKnown = true;
        member = Value(slot.widget);
        return {};
    }

protected:
    // What the control shows, to tell an untouched control from a changed one.
    virtual std::vector<int> Choice(QWidget *w) const = 0;
    virtual void Show(QWidget *w, const PageValue &member) const = 0;
    virtual PageValue Value(QWidget *w) const = 0;
};

// A choice of one number (a flag, an index or a button).
class SingleChoiceAdapter : public ChoiceAdapter
{
public:
    bool TakeChoice(const ControlSlot &slot, PageValue &member) const override
    {
        // The choice goes straight into the member, with no comparison to the record and no update
        // of it.
        member = Value(slot.widget);
        return true;
    }

protected:
    std::vector<int> Choice(QWidget *w) const override
    {
        // Every single-choice subclass returns a number from Value, so this std::get holds. The
        // result is a one-element vector, such as {2} for the third entry.
        return {static_cast<int>(std::get<long long>(Value(w)))};
    }
};

class ToggleAdapter : public SingleChoiceAdapter
{
public:
    void Wire(const PageControl &c, QWidget *w, QObject *receiver) const override
    {
        // clicked fires on user clicks only, not on setChecked, so filling the control never calls
        // onChange.
        if (c.onChange)
            QObject::connect(static_cast<QAbstractButton *>(w), &QAbstractButton::clicked, receiver,
                             c.onChange);
    }

protected:
    void Show(QWidget *w, const PageValue &member) const override
    {
        // Any non-zero number checks the button. A member of 5 shows as checked and stays 5 while
        // untouched, but a read then stores 1.
        static_cast<QAbstractButton *>(w)->setChecked(NumberOf(member) != 0);
    }
    PageValue Value(QWidget *w) const override
    {
        return static_cast<long long>(static_cast<QAbstractButton *>(w)->isChecked() ? 1 : 0);
    }
};

class CheckKind : public ToggleAdapter
{
public:
    QWidget *Create(const PageControl &c, QWidget *parent, const PartSink &) const override
    {
        return new QCheckBox(ToQString(c.caption), parent);
    }
};

class PushCheckKind : public ToggleAdapter
{
public:
    QWidget *Create(const PageControl &c, QWidget *parent, const PartSink &) const override
    {
        // The tool button is made checkable so it stays down like a check box.
        auto *b = new QToolButton(parent);
        b->setText(ToQString(c.caption));
        b->setCheckable(true);
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        return b;
    }
};

// The buttons answer to their own ids (the group's own id names its first button); the box
// around them is kept apart under "radio<id>".
class RadioKind : public SingleChoiceAdapter
{
public:
    QWidget *Create(const PageControl &c, QWidget *parent, const PartSink &part) const override
    {
        auto *w = new QWidget(parent);
        auto *box = new QHBoxLayout(w);
        box->setContentsMargins(0, 0, 0, 0);
        auto *group = new QButtonGroup(w);
        group->setObjectName(QStringLiteral("group%1").arg(c.id));
        // Each button's group id is its position i, which is what Value returns. Its object name
        // is its own id from radioIds, and a missing caption gives an empty text.
        for (std::size_t i = 0; i < c.radioIds.size(); ++i) {
            QAbstractButton *b;
            const QString text = i < c.items.size() ? ToQString(c.items[i]) : QString();
            if (c.pushLike) {
                auto *tb = new QToolButton(w);
                tb->setText(text);
                tb->setCheckable(true);
                b = tb;
            } else {
                b = new QRadioButton(text, w);
            }
            b->setObjectName(QString::number(c.radioIds[i]));
            group->addButton(b, static_cast<int>(i));
            box->addWidget(b);
            // Each button is handed out under its own id so the page can reach it directly.
            part(c.radioIds[i], b);
        }
        // The stretch keeps the buttons packed at the start of the row.
        box->addStretch();
        return w;
    }
    QString ObjectName(const PageControl &c) const override
    {
        return QStringLiteral("radio%1").arg(c.id);
    }
    void Wire(const PageControl &c, QWidget *w, QObject *receiver) const override
    {
        // idClicked fires on user clicks only, so Show never triggers onChange.
        if (c.onChange)
            QObject::connect(Group(w), &QButtonGroup::idClicked, receiver, c.onChange);
    }

protected:
    void Show(QWidget *w, const PageValue &member) const override
    {
        QButtonGroup *group = Group(w);
        // A member with a matching position checks that button. Otherwise any checked button is
        // cleared, because an exclusive group will not uncheck its checked button, so exclusivity
        // is lifted for that one step.
        if (QAbstractButton *b = group->button(static_cast<int>(NumberOf(member)))) {
            b->setChecked(true);
        } else if (QAbstractButton *checked = group->checkedButton()) {
            group->setExclusive(false);
            checked->setChecked(false);
            group->setExclusive(true);
        }
    }
    PageValue Value(QWidget *w) const override
    {
        // This gives -1 when no button is checked.
        return static_cast<long long>(Group(w)->checkedId());
    }

private:
    // The group is the first QButtonGroup found among the box's children, which is the one Create
    // made.
    static QButtonGroup *Group(QWidget *w) { return w->findChild<QButtonGroup *>(); }
};

class DropListKind : public SingleChoiceAdapter
{
public:
    QWidget *Create(const PageControl &c, QWidget *parent, const PartSink &) const override
    {
        // The list is not editable: its value is the entry's index, not typed text.
        QComboBox *combo = MakeCombo(c, parent, false);
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        return combo;
    }
    ControlPlacement Placement() const override { return ControlPlacement::LeftField; }
    void Wire(const PageControl &c, QWidget *w, QObject *receiver) const override
    {
        if (c.onChange)
            QObject::connect(static_cast<QComboBox *>(w), QOverload<int>::of(&QComboBox::activated),
                             receiver, c.onChange);
    }

protected:
    void Show(QWidget *w, const PageValue &member) const override
    {
        static_cast<QComboBox *>(w)->setCurrentIndex(static_cast<int>(NumberOf(member)));
    }
    PageValue Value(QWidget *w) const override
    {
        // This gives -1 when nothing is selected.
        return static_cast<long long>(static_cast<QComboBox *>(w)->currentIndex());
    }
};

// The member is a vector with one 0-or-1 flag per item, in item order.
class CheckListKind : public ChoiceAdapter
{
public:
    QWidget *Create(const PageControl &c, QWidget *parent, const PartSink &) const override
    {
        auto *list = new QListWidget(parent);
        for (const std::string &item : c.items) {
            auto *it = new QListWidgetItem(ToQString(item), list);
            it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
            it->setCheckState(Qt::Unchecked);
        }
        return list;
    }
    ControlPlacement Placement() const override { return ControlPlacement::Stretched; }
    void Wire(const PageControl &c, QWidget *w, QObject *receiver) const override
    {
        // itemChanged also fires when code changes a check state, which is why Show blocks the
        // list's signals.
        if (c.onChange)
            QObject::connect(static_cast<QListWidget *>(w), &QListWidget::itemChanged, receiver,
                             c.onChange);
    }

protected:
    std::vector<int> Choice(QWidget *w) const override
    {
        return std::get<std::vector<int>>(Value(w));
    }
    void Show(QWidget *w, const PageValue &member) const override
    {
        auto *list = static_cast<QListWidget *>(w);
        const auto *flags = std::get_if<std::vector<int>>(&member);
        // Blocking signals keeps the filling from calling onChange once per item.
        const QSignalBlocker block(list);
        for (int i = 0; i < list->count(); ++i) {
            // Missing flags leave their items unchecked, and extra flags are ignored. With flags
            // {1,0} and 3 items, only the first is checked.
            const bool on = flags && i < static_cast<int>(flags->size()) && (*flags)[i] != 0;
            list->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        }
    }
    PageValue Value(QWidget *w) const override
    {
        auto *list = static_cast<QListWidget *>(w);
        // The result always has one flag per item, so a member with too few flags is padded once
        // it is read.
        std::vector<int> flags;
        for (int i = 0; i < list->count(); ++i)
            flags.push_back(list->item(i)->checkState() == Qt::Checked ? 1 : 0);
        return flags;
    }
};

} // namespace

const ControlAdapter &CheckAdapter()
{
    // Each kind has one adapter, built on the first call and shared by every control of that kind.
    static const CheckKind adapter;
    return adapter;
}

const ControlAdapter &PushCheckAdapter()
{
    static const PushCheckKind adapter;
    return adapter;
}

const ControlAdapter &RadioAdapter()
{
    static const RadioKind adapter;
    return adapter;
}

const ControlAdapter &DropListAdapter()
{
    static const DropListKind adapter;
    return adapter;
}

const ControlAdapter &CheckListAdapter()
{
    static const CheckListKind adapter;
    return adapter;
}

} // namespace tickora
