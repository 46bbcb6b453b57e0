// Adapters of the controls that hold no value: labels, push buttons and menu buttons.

#include "qtplatform/textcodec.h"
#include "workspace/pages/adapters.h"
#include "workspace/pages/menubutton.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace tickora {

namespace {

class NoValueAdapter : public ControlAdapter
{
public:
    bool HoldsValue() const override { return false; }
    void Write(ControlSlot &, const PageValue &) const override {}
    ReadResult Read(ControlSlot &, PageValue &, const QWidget *) const override { return {}; }
};

class LabelKind : public NoValueAdapter
{
public:
    QWidget *Create(const PageControl &c, QWidget *parent, const PartSink &) const override
    {
        return new QLabel(ToQString(c.caption), parent);
    }
    ControlPlacement Placement() const override { return ControlPlacement::Label; }
    // A label without an id of its own answers to no name.
    QString ObjectName(const PageControl &c) const override
    {
        return c.id != 0 ? QString::number(c.id) : QString();
    }
};

class ButtonKind : public NoValueAdapter
{
public:
    QWidget *Create(const PageControl &c, QWidget *parent, const PartSink &) const override
    {
        auto *b = new QPushButton(ToQString(c.caption), parent);
        // A chooser's "..." sits at the end of its field's row, as small as its caption allows;
        // the style's least width for command buttons would make it wider than a number box.
        if (c.caption == "...") {
            const int side = b->sizeHint().height();
            b->setFixedWidth(
                std::max(side * 3 / 2, b->fontMetrics().horizontalAdvance(b->text()) + side));
            b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        }
        return b;
    }
    void Wire(const PageControl &c, QWidget *w, QObject *receiver) const override
    {
        if (c.onClick)
            QObject::connect(static_cast<QPushButton *>(w), &QPushButton::clicked, receiver,
                             c.onClick);
    }
};

class MenuButtonKind : public NoValueAdapter
{
public:
    QWidget *Create(const PageControl &c, QWidget *parent, const PartSink &) const override
    {
        auto *b = new MenuButton(parent);
        b->setText(ToQString(c.caption));
        b->setPopupMode(QToolButton::InstantPopup);
        return b;
    }
};

} // namespace

const ControlAdapter &LabelAdapter()
{
    static const LabelKind adapter;
    return adapter;
}

const ControlAdapter &ButtonAdapter()
{
    static const ButtonKind adapter;
    return adapter;
}

const ControlAdapter &MenuButtonAdapter()
{
    static const MenuButtonKind adapter;
    return adapter;
}

} // namespace tickora
