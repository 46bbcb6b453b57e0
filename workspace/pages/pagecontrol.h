#pragma once
// PageControl: how a page or dialog declares one of its controls for the page engine, and the
// page values the engine keeps for it. See pages/pageengine.h for how the pieces fit together.

#include "core/arenatext.h"
#include "core/types.h"

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace tickora {

class Node;

// A page member: integers, flags, indexes and colours as long long; texts; dates; flag lists.
using PageValue = std::variant<std::monostate, long long, std::string, OleDate, std::vector<int>>;

// Each kind has one adapter (pages/controladapter.h) that creates, wires, fills and reads it.
enum class ControlKind {
    Label,         // static text; may be shown/hidden with its control
    Edit,          // one-line edit, text
    MultiLineEdit, // multi-line edit, text
    IntEdit,       // one-line edit holding an integer; Range() gives the accepted values
    Check,         // check box, 0/1
    PushCheck,     // push-like toggle button (icon), 0/1
    Radio,         // group of buttons (ids in Radios()), value = index of the checked one
    DropList,      // drop-down list, value = index
    ComboText,     // combo box with edit field, value = text
    ComboInt,      // combo box with edit field holding an integer (Range())
    Color,         // colour well, value = colour word
    Date,          // date control (short date format), value = OleDate
    CheckList,     // list of check boxes, value = one flag per item
    Button,        // push button, no value
    MenuButton,    // button that drops a menu, no value
};

// Where a control stands in its page's grid when the default will not do (by default a label
// stands in the first column and the control after it beside it, one row for each pair, and a
// control without a label takes both columns of a row of its own). A control in a cell fills it.
struct GridCell {
    int row = -1; // -1: the default place
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
    // The controls given the same cell with `inLine` stand side by side in it, at its left.
    bool inLine = false;
    // At the end of the previous control's row, in the column after it.
    bool beside = false;
};

using PageGetter = std::function<PageValue(Node &)>;
using PageSetter = std::function<void(Node &, const PageValue &)>;

struct PageControl {
    PageControl(int id, ControlKind kind, std::string caption = {})
        : id(id), kind(kind), caption(std::move(caption))
    {
    }

    int id = 0;
    ControlKind kind = ControlKind::Label;
    std::string caption;
    std::vector<std::string> items; // list entries, or the radio buttons' captions
    std::vector<int> radioIds;      // Radio: the buttons' ids, in index order
    PageGetter get;
    PageSetter set;
    bool ranged = false;            // min..max are the accepted values
    bool nonNegative = false;       // 0..INT32_MAX accepted, "positive integer" message
    long long min = 0, max = 0;     // ranged, or only the arrows' steps
    bool spin = false;              // IntEdit: arrows that step within min..max
    bool sorted = false;            // ComboText: sorted list
    bool pushLike = false;          // Radio: push-like buttons instead of radio buttons
    int helpId = -1;                // -1: the control id
    std::function<void()> onChange; // user changed the value (rules run from here)
    std::function<void()> onClick;  // Button
    GridCell cell;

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
    // Any integer that is not negative may be typed; the arrows step within lo..hi.
    PageControl &NonNegative(long long lo, long long hi)
    {
        nonNegative = true;
        return SpinWithin(lo, hi);
    }
    PageControl &Spin()
    {
        spin = true;
        return *this;
    }
    // Arrows that step within lo..hi while a typed value is not limited to it.
    PageControl &SpinWithin(long long lo, long long hi)
    {
        spin = true;
        min = lo;
        max = hi;
        return *this;
    }
    PageControl &Items(std::vector<std::string> list)
    {
        items = std::move(list);
        return *this;
    }
    PageControl &Radios(std::vector<int> ids, std::vector<std::string> captions)
    {
        radioIds = std::move(ids);
        items = std::move(captions);
        return *this;
    }
    PageControl &Sorted()
    {
        sorted = true;
        return *this;
    }
    PageControl &PushLike()
    {
        pushLike = true;
        return *this;
    }
    PageControl &At(int row, int column, int rowSpan = 1, int columnSpan = 1)
    {
        cell.row = row;
        cell.column = column;
        cell.rowSpan = rowSpan;
        cell.columnSpan = columnSpan;
        return *this;
    }
    PageControl &InLine(int row, int column, int columnSpan)
    {
        At(row, column, 1, columnSpan);
        cell.inLine = true;
        return *this;
    }
    PageControl &Beside()
    {
        cell.beside = true;
        return *this;
    }
    PageControl &OnChange(std::function<void()> f)
    {
        onChange = std::move(f);
        return *this;
    }
    PageControl &OnClick(std::function<void()> f)
    {
        onClick = std::move(f);
        return *this;
    }
};

// Conversions between node field types and page values.
inline PageValue ToPageValue(std::int32_t v)
{
    return static_cast<long long>(v);
}
inline PageValue ToPageValue(std::uint32_t v)
{
    return static_cast<long long>(v);
}
inline PageValue ToPageValue(const std::string &v)
{
    return v;
}
inline PageValue ToPageValue(const ArenaText &v)
{
    return v.str();
}
inline PageValue ToPageValue(const OleDate &v)
{
    return v;
}
template<class T, std::size_t N> PageValue ToPageValue(const T (&v)[N])
{
    return std::vector<int>(v, v + N);
}
template<class C, class = decltype(std::declval<C>().begin())> PageValue ToPageValue(const C &v)
{
    return std::vector<int>(v.begin(), v.end());
}

inline void FromPageValue(const PageValue &p, std::int32_t &out)
{
    if (auto v = std::get_if<long long>(&p))
        out = static_cast<std::int32_t>(*v);
}
inline void FromPageValue(const PageValue &p, std::uint32_t &out)
{
    if (auto v = std::get_if<long long>(&p))
        out = static_cast<std::uint32_t>(*v);
}
inline void FromPageValue(const PageValue &p, std::string &out)
{
    if (auto v = std::get_if<std::string>(&p))
        out = *v;
}
inline void FromPageValue(const PageValue &p, ArenaText &out)
{
    if (auto v = std::get_if<std::string>(&p))
        out = *v;
}
inline void FromPageValue(const PageValue &p, OleDate &out)
{
    if (auto v = std::get_if<OleDate>(&p))
        out = *v;
}
template<class T, std::size_t N> void FromPageValue(const PageValue &p, T (&out)[N])
{
    if (auto v = std::get_if<std::vector<int>>(&p))
        for (std::size_t i = 0; i < N && i < v->size(); ++i)
            out[i] = static_cast<T>((*v)[i]);
}
template<class C, class = decltype(std::declval<C>().begin())>
void FromPageValue(const PageValue &p, C &out)
{
    if (auto v = std::get_if<std::vector<int>>(&p)) {
        std::size_t i = 0;
        for (auto &e : out) {
            if (i < v->size())
                e = static_cast<std::decay_t<decltype(e)>>((*v)[i]);
            ++i;
        }
    }
}

// Getter and setter for a plain member of a node class.
template<class Owner, class T> std::pair<PageGetter, PageSetter> Field(T Owner::*member)
{
    return {[member](Node &n) { return ToPageValue(static_cast<Owner &>(n).*member); },
            [member](Node &n, const PageValue &v) {
                FromPageValue(v, static_cast<Owner &>(n).*member);
            }};
}

} // namespace tickora
