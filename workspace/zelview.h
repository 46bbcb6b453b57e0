#pragma once
// ZelView: the base of every property page, and the page engine that serves all of them.
//
// A page is declared, not hand-wired. Its constructor lists its controls with Add(), each a
// PageControl: the control id (also the widget's objectName and the number of its help string),
// the kind, a caption or list items, and for controls that edit a node field a getter and a
// setter (use Field(&NodeClass::member) for plain members). A ranged integer control carries
// its range. Then it calls Build() to create the widgets in a default grid; a page may move the
// widgets afterwards (Control(id) gives each one).
//
//     ViewExample(const PageContext &ctx, QWidget *parent) : ZelView(ctx, 2300, parent)
//     {
//         Add({2302, ControlKind::Label, "&Width:"});
//         Add(PageControl{2303, ControlKind::IntEdit}.Bind(Field(&ObjectProject::width))
//                 .Range(1, 2000).Spin());
//         Add(PageControl{2301, ControlKind::Check, "High&light"}
//                 .Bind(Field(&ObjectProject::highlight)).OnChange([this] { ApplyRules(); }));
//         Build();
//     }
//     void ApplyRules() override { SetEnabled(2304, Value<long long>(2301) != 0); }
//
// The engine then does everything the page protocol asks for:
// - LoadFromNode: node fields -> members -> controls, then ApplyRules();
// - SaveToNode: controls -> members with validation (a bad value shows the range message once
//   and puts the focus on the control; the pass is refused), then DeriveValues() (labels and
//   values computed from several fields), then each member that differs from its node field is
//   written, marking the document modified, in WriteOrder() (default: the order of Add);
// - document hints 1000/1001, activation, tooltips and status text from help strings, F1, and
//   the Copy/Cut/Paste/Undo commands for the focused edit box.
// Pages that need a value outside a node field keep it as a member with no getter/setter.

#include "core/types.h"
#include "core/zeldoc.h"
#include "workspace/pagecontext.h"

#include <QWidget>

#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

class QGridLayout;

namespace tickora {

class ZelObject;

// A page member: integers, flags, indexes and colours as long long; texts; dates; flag lists.
using PageValue = std::variant<std::monostate, long long, std::string, OleDate, std::vector<int>>;

enum class ControlKind {
    Label,          // static text; may be shown/hidden with its control
    Edit,           // one-line edit, text
    MultiLineEdit,  // multi-line edit, text
    IntEdit,        // one-line edit holding an integer; Range() gives the accepted values
    Check,          // check box, 0/1
    PushCheck,      // push-like toggle button (icon), 0/1
    Radio,          // group of buttons (ids in Radios()), value = index of the checked one
    DropList,       // drop-down list, value = index
    ComboText,      // combo box with edit field, value = text
    ComboInt,       // combo box with edit field holding an integer (Range())
    Color,          // colour well, value = colour word
    Date,           // date control (short date format), value = OleDate
    CheckList,      // list of check boxes, value = one flag per item
    Button,         // push button, no value
    MenuButton,     // button that drops a menu, no value
};

using PageGetter = std::function<PageValue(ZelObject &)>;
using PageSetter = std::function<void(ZelObject &, const PageValue &)>;

struct PageControl {
    PageControl(int id, ControlKind kind, std::string caption = {})
        : id(id), kind(kind), caption(std::move(caption))
    {
    }

    int id = 0;
    ControlKind kind = ControlKind::Label;
    std::string caption;
    std::vector<std::string> items;     // list entries, or the radio buttons' captions
    std::vector<int> radioIds;          // Radio: the buttons' ids, in index order
    PageGetter get;
    PageSetter set;
    bool ranged = false;
    long long min = 0, max = 0;
    bool spin = false;                  // IntEdit: arrows that step within the range
    bool sorted = false;                // ComboText: sorted list
    bool pushLike = false;              // Radio: push-like buttons instead of radio buttons
    int helpId = -1;                    // -1: the control id
    std::function<void()> onChange;     // user changed the value (rules run from here)
    std::function<void()> onClick;      // Button

    PageControl &Bind(std::pair<PageGetter, PageSetter> field)
    {
        get = std::move(field.first);
        set = std::move(field.second);
        return *this;
    }
    PageControl &Range(long long lo, long long hi)
    {
        ranged = true;
        min = lo;
        max = hi;
        return *this;
    }
    PageControl &Spin() { spin = true; return *this; }
    PageControl &Items(std::vector<std::string> list) { items = std::move(list); return *this; }
    PageControl &Radios(std::vector<int> ids, std::vector<std::string> captions)
    {
        radioIds = std::move(ids);
        items = std::move(captions);
        return *this;
    }
    PageControl &Sorted() { sorted = true; return *this; }
    PageControl &PushLike() { pushLike = true; return *this; }
    PageControl &OnChange(std::function<void()> f) { onChange = std::move(f); return *this; }
    PageControl &OnClick(std::function<void()> f) { onClick = std::move(f); return *this; }
};

// Conversions between node field types and page values.
inline PageValue ToPageValue(std::int32_t v) { return static_cast<long long>(v); }
inline PageValue ToPageValue(std::uint32_t v) { return static_cast<long long>(v); }
inline PageValue ToPageValue(const std::string &v) { return v; }
inline PageValue ToPageValue(const OleDate &v) { return v; }
template <class T, std::size_t N>
PageValue ToPageValue(const T (&v)[N]) { return std::vector<int>(v, v + N); }
template <class C, class = decltype(std::declval<C>().begin())>
PageValue ToPageValue(const C &v) { return std::vector<int>(v.begin(), v.end()); }

inline void FromPageValue(const PageValue &p, std::int32_t &out)
{
    if (auto v = std::get_if<long long>(&p)) out = static_cast<std::int32_t>(*v);
}
inline void FromPageValue(const PageValue &p, std::uint32_t &out)
{
    if (auto v = std::get_if<long long>(&p)) out = static_cast<std::uint32_t>(*v);
}
inline void FromPageValue(const PageValue &p, std::string &out)
{
    if (auto v = std::get_if<std::string>(&p)) out = *v;
}
inline void FromPageValue(const PageValue &p, OleDate &out)
{
    if (auto v = std::get_if<OleDate>(&p)) out = *v;
}
template <class T, std::size_t N>
void FromPageValue(const PageValue &p, T (&out)[N])
{
    if (auto v = std::get_if<std::vector<int>>(&p))
        for (std::size_t i = 0; i < N && i < v->size(); ++i) out[i] = static_cast<T>((*v)[i]);
}
template <class C, class = decltype(std::declval<C>().begin())>
void FromPageValue(const PageValue &p, C &out)
{
    if (auto v = std::get_if<std::vector<int>>(&p)) {
        std::size_t i = 0;
        for (auto &e : out) {
            if (i < v->size()) e = static_cast<std::decay_t<decltype(e)>>((*v)[i]);
            ++i;
        }
    }
}

// Getter and setter for a plain member of a node class.
template <class Node, class T>
std::pair<PageGetter, PageSetter> Field(T Node::*member)
{
    return {[member](ZelObject &n) { return ToPageValue(static_cast<Node &>(n).*member); },
            [member](ZelObject &n, const PageValue &v) {
                FromPageValue(v, static_cast<Node &>(n).*member);
            }};
}

class ZelView : public QWidget, public DocView
{
    Q_OBJECT
public:
    ZelView(const PageContext &context, int pageId, QWidget *parent = nullptr);
    ~ZelView() override;

    int PageId() const { return pageId; }
    ZelObject *Node() const { return node; }
    bool Initialized() const { return initialized; }

    // The page protocol.
    virtual bool SaveToNode();
    virtual void LoadFromNode();
    // First display: fill lists, then LoadFromNode.
    virtual void OnInitialUpdate();
    void OnUpdate(int hint) override;
    // The frame's active view changed to or from this page.
    void OnActivateView(bool activate);

    // Clipboard commands of the focused edit box (Copy, Cut, Paste, Undo).
    static bool HandlesCommand(int id);
    bool IsCommandEnabled(int id) const;
    void OnCommand(int id);

    // The engine: controls and members by id.
    QWidget *Control(int id) const;
    // The box holding a radio group's buttons (the buttons themselves are Control(button id)).
    QWidget *RadioBox(int id) const;
    const PageControl *Descriptor(int id) const;
    PageValue &Member(int id) { return members[id]; }
    template <class T> T Value(int id) const
    {
        auto it = members.find(id);
        if (it != members.end())
            if (auto v = std::get_if<T>(&it->second)) return *v;
        return T{};
    }
    // Controls -> members (save = true, with validation) or members -> controls.
    bool UpdateData(bool save);

protected:
    void Add(PageControl control);
    void Build();
    virtual void ApplyRules() {}
    virtual void DeriveValues() {}
    // Around the data exchange: before the members go into the controls (refill lists), and
    // after the controls were read successfully (remember typed entries).
    virtual void BeforeFill() {}
    virtual void AfterTake() {}
    virtual std::vector<int> WriteOrder() const;

    void SetShown(int id, bool shown);
    void SetEnabled(int id, bool enabled);
    // Shows the page's data-exchange message and puts the focus on the control.
    void Fail(int id, const std::string &message);

    bool eventFilter(QObject *watched, QEvent *event) override;

    PageContext ctx;
    ZelObject *node = nullptr;
    QGridLayout *grid = nullptr;

private:
    QWidget *ValueWidget(const PageControl &c) const;
    bool ReadControl(const PageControl &c);
    void WriteControl(const PageControl &c);
    void WireControl(const PageControl &c, QWidget *w);

    int pageId;
    bool initialized = false;
    bool lastSaveFailed = false;
    std::vector<PageControl> controls;
    std::map<int, QWidget *> widgets;
    std::map<int, QWidget *> radioBoxes;
    std::map<int, PageValue> members;
};

} // namespace tickora
