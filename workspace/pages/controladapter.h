#pragma once
// ControlAdapter: everything the page engine does with one kind of control, in one place:
// create its widget, wire the user's changes, write a member into it, read it back (with the
// range check of a number), and tell an untouched control from a changed one.
//
// The engine keeps one ControlSlot per declared control; the adapter of the slot's kind is
// found with ControlAdapter::For(kind). A new kind is an enum value in pages/pagecontrol.h, an
// adapter class (see the adapter files in this folder) and one line in For().

#include "workspace/pages/pagecontrol.h"

#include <QDate>
#include <QString>

#include <string>
#include <vector>

class QWidget;

namespace tickora {

// What a control showed when the engine last wrote into it or took a change from it. An
// untouched control gives its member back exactly: the node's bytes (line ends, foreign
// encodings), or a value that no entry of a list stands for (a damaged or foreign file).
struct ControlState {
    QString shownText;            // texts as shown
    std::vector<int> shownChoice; // choices: the checked states, index or button
    bool choiceKnown = false;
    QDate shownDate;       // dates: the day shown ...
    double heldDays = 0.0; // ... and the node's value, whose time of day a change keeps
};

// One declared control and what the engine knows of it.
struct ControlSlot {
    explicit ControlSlot(PageControl c) : control(std::move(c)) {}

    PageControl control;
    QWidget *widget = nullptr; // the value widget (a radio group: the box of its buttons)
    ControlState state;
};

// How a control is placed in the engine's default grid.
enum class ControlPlacement {
    Label,     // column 0; the next control becomes its buddy beside it
    Field,     // beside the pending label, or across both columns
    LeftField, // the same, kept at its own width at the start of its cell
    Stretched, // the same, and its row takes the free height
};

struct ReadResult {
    bool ok = true;
    std::string refusal; // the message when a typed value is refused
};

class ControlAdapter
{
public:
    virtual ~ControlAdapter() = default;

    static const ControlAdapter &For(ControlKind kind);

    // Creates the control's widget. Parts that answer to ids of their own (a radio group's
    // buttons) are handed to `part` with their ids.
    using PartSink = std::function<void(int id, QWidget *part)>;
    virtual QWidget *Create(const PageControl &c, QWidget *parent, const PartSink &part) const = 0;
    virtual ControlPlacement Placement() const { return ControlPlacement::Field; }
    // The control's object name (tests and help find controls by it).
    virtual QString ObjectName(const PageControl &c) const;
    // Connects the user's changes (a button: its clicks) to the descriptor's callbacks.
    virtual void Wire(const PageControl &c, QWidget *w, QObject *receiver) const;

    // Labels and buttons hold no value; the engine neither fills nor reads them.
    virtual bool HoldsValue() const { return true; }
    // Member -> control; the state remembers what the control now shows.
    virtual void Write(ControlSlot &slot, const PageValue &member) const = 0;
    // Whether the control still shows what it was given, so its member stays as it is.
    virtual bool Untouched(const ControlSlot &slot, const PageValue &member) const;
    // Control -> member. `page` is the widget the rules enable and hide controls within.
    virtual ReadResult Read(ControlSlot &slot, PageValue &member, const QWidget *page) const = 0;
    // A choice's current state, taken even while other controls hold refused values; false
    // for controls that are not a simple choice.
    virtual bool TakeChoice(const ControlSlot &slot, PageValue &member) const;
};

} // namespace tickora
