#pragma once
// PageEngine: the data exchange every property page and page-like dialog shares. Its owner
// declares the controls, the engine builds them, fills them from members, reads them back with
// their checks, and shows their help.
//
// Adding a page: derive from PropertyPage (pages/propertypage.h; a project page from
// ProjectPageBase, pages/project/projectpagebase.h), list the controls with Add() in the
// constructor (with their grid cells where the default grid does not suit, and the rows and
// columns that take the room left), call Build(), and override ApplyRules() for the enabling
// rules. Each control is a PageControl (pages/pagecontrol.h): the control id (also the widget's
// objectName and the number of its help string), the kind, a caption or list items, and for
// controls that edit a node field a getter and a setter (Field(&NodeClass::member) for plain
// members), a range for numbers:
//
//     ViewExample(const PageContext &ctx, QWidget *parent) : PropertyPage(ctx, 2300, parent)
//     {
//         Add({0, ControlKind::Label, "&Width:"});
//         Add(PageControl{2303, ControlKind::IntEdit}.Bind(Field(&ObjectProject::width))
//                 .Range(1, 2000).Spin());
//         Add(PageControl{2301, ControlKind::Check, "High&light"}
//                 .Bind(Field(&ObjectProject::highlight)).OnChange([this] { ApplyRules(); }));
//         Build();
//     }
//     void ApplyRules() override { SetEnabled(2304, Value<long long>(2301) != 0); }
//
// A dialog owns a PageEngine as its form instead, sets the members, calls UpdateData(false)
// before exec() and UpdateData(true) on OK (see InputDetailsDialog).
//
// Adding a control kind: a ControlKind value, an adapter (pages/controladapter.h: create,
// wire, write, read with its checks, the untouched test) and its line in ControlAdapter::For.
// The engine itself does not change.

#include "workspace/pagecontext.h"
#include "workspace/pages/controladapter.h"
#include "workspace/pages/pagecontrol.h"

#include <QWidget>

#include <map>
#include <string>
#include <vector>

class QGridLayout;
class QHBoxLayout;
class QLabel;

namespace tickora {

class PageEngine : public QWidget
{
    Q_OBJECT
public:
    explicit PageEngine(const PageContext &context, QWidget *parent = nullptr);

    // Declaring and building the controls.
    void Add(PageControl control);
    // The rows and columns that take the room the controls leave, declared before Build();
    // without them the engine stretches the row of a box several lines high (or the room below
    // the last row) and the second column.
    void StretchRow(int row) { stretchRows.push_back(row); }
    void StretchColumn(int column) { stretchColumns.push_back(column); }
    void Build();
    QGridLayout *Grid() const { return grid; }

    // Controls and members by id.
    QWidget *Control(int id) const;
    // The box holding a radio group's buttons (the buttons themselves are Control(button id)).
    QWidget *RadioBox(int id) const;
    // The label placed before a control in the default grid, if any.
    QLabel *LabelFor(int id) const;
    const PageControl *Descriptor(int id) const;
    PageValue &Member(int id) { return members[id]; }
    template<class T> T Value(int id) const
    {
        auto it = members.find(id);
        if (it != members.end())
            if (auto v = std::get_if<T>(&it->second))
                return *v;
        return T{};
    }
    // Controls -> members (save = true, with validation) or members -> controls.
    bool UpdateData(bool save);
    // A choice control's current state -> its member, whatever the other controls hold.
    void TakeChoice(int id);
    // The members as the controls show them now, as far as their checks pass; a control holding
    // a value it would refuse keeps its member. Nothing is remembered and nothing reported.
    std::map<int, PageValue> ShownValues() const;

Q_SIGNALS:
    // The user changed the value of control `id` (not the engine filling it).
    void Edited(int id);

public:
    void SetShown(int id, bool shown);
    void SetEnabled(int id, bool enabled);
    // Shows a refusal and puts the focus on the control for correction.
    void Fail(int id, const std::string &message);

protected:
    // Around the data exchange: before the members go into the controls (refill lists), and
    // after the controls were read successfully (remember typed entries).
    virtual void BeforeFill() {}
    virtual void AfterTake() {}
    // A value was refused.
    virtual void OnRefused() {}
    const std::vector<ControlSlot> &Controls() const { return controls; }

    bool eventFilter(QObject *watched, QEvent *event) override;

    // While it lives, what the controls are given is the node's, not an edit of the user's.
    class Filling
    {
    public:
        explicit Filling(PageEngine &e) : engine(e), was(e.filling) { engine.filling = true; }
        ~Filling() { engine.filling = was; }
        Filling(const Filling &) = delete;
        Filling &operator=(const Filling &) = delete;

    private:
        PageEngine &engine;
        bool was;
    };

    PageContext ctx;
    QGridLayout *grid = nullptr;

private:
    ControlSlot *SlotOf(int id);
    // Puts a built control where its cell says; false: it takes the default place.
    bool PlaceInCell(QWidget *w, const GridCell &cell, QWidget *previous);
    void WatchEdits(int id, QWidget *w);
    static void TakeFocusOnClick(QWidget *w);

    std::vector<ControlSlot> controls;
    std::vector<int> stretchRows, stretchColumns;
    std::map<std::pair<int, int>, QHBoxLayout *> lines;
    std::map<int, QWidget *> widgets;
    std::map<int, QWidget *> radioBoxes;
    std::map<int, QLabel *> labels;
    std::map<int, PageValue> members;
    bool filling = false;
};

} // namespace tickora
