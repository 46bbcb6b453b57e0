// Adapter of the colour well: the member is the colour word.

#include "workspace/pages/adapters.h"
#include "workspace/pages/colorwell.h"

namespace tickora {

namespace {

class ColorKind : public ControlAdapter
{
public:
    QWidget *Create(const PageControl &, QWidget *parent, const PartSink &) const override
    {
        return new ColorWell(parent);
    }
    // Unaligned, the well's fixed width would cap the whole column and push every control of
    // the page to the right.
    ControlPlacement Placement() const override { return ControlPlacement::LeftField; }
    void Wire(const PageControl &c, QWidget *w, QObject *) const override
    {
        if (c.onChange)
            static_cast<ColorWell *>(w)->changed = c.onChange;
    }
    void Write(ControlSlot &slot, const PageValue &member) const override
    {
        auto p = std::get_if<long long>(&member);
        static_cast<ColorWell *>(slot.widget)->SetColor(static_cast<Color>(p ? *p : 0));
    }
    ReadResult Read(ControlSlot &slot, PageValue &member, const QWidget *) const override
    {
        member = static_cast<long long>(static_cast<ColorWell *>(slot.widget)->CurrentColor());
        return {};
    }
};

} // namespace

const ControlAdapter &ColorAdapter()
{
    static const ColorKind adapter;
    return adapter;
}

} // namespace tickora
