/*
 * Builds a page for a headline's link address, target frame and status-line text. BeforeFill
 * reloads the address combo from the application's shared address list, skipping empty entries.
 * AfterTake puts the taken address at the front of that list unless an entry already matches it
 * ignoring case. ApplyRules enables the three fields only when the node is a headline whose block
 * flag is set.
 */
#include "workspace/pages/headline/headlinelinkpage.h"

#include "content/application.h"
#include "content/objectheadline.h"
#include "qtplatform/textcodec.h"
#include "resources/ids/linkpageids.h"

#include <QComboBox>

namespace tickora {

namespace {

bool SameText(const std::string &a, const std::string &b)
{
    // Both sides become QStrings first, so "Page.htm" equals "page.HTM".
    return ToQString(a).compare(ToQString(b), Qt::CaseInsensitive) == 0;
}
} // namespace

HeadlineLinkPage::HeadlineLinkPage(const PageContext &context, QWidget *parent)
    : PropertyPage(context, kLinkPage, parent)
{
    Add({0, ControlKind::Label, "&URL:"});
    Add(PageControl{kLinkUrl, ControlKind::ComboText}.Bind(Field(&ObjectHeadline::url)));
    Add({0, ControlKind::Label, "&Target (Frame):"});
    Add(PageControl{kLinkTarget, ControlKind::ComboText}
            .Items({"_self", "_parent", "_top", "_blank"})
            .Sorted()
            .Bind(Field(&ObjectHeadline::target)));
    Add({0, ControlKind::Label, "&Status Line:"});
    Add(PageControl{kLinkStatus, ControlKind::Edit}.Bind(Field(&ObjectHeadline::status)));
    Build();
}

void HeadlineLinkPage::BeforeFill()
{
    auto *combo = static_cast<QComboBox *>(Control(kLinkUrl));
    // Clearing first keeps the items from piling up when the page is filled again.
    combo->clear();
    for (const std::string &address : ctx.app.linkAddresses) {
        if (!address.empty())
            combo->addItem(ToQString(address));
    }
}

void HeadlineLinkPage::AfterTake()
{
    const std::string address = Value<std::string>(kLinkUrl);
    auto &list = ctx.app.linkAddresses;
    for (const std::string &known : list) {
        if (SameText(known, address))
            return;
    }
    // A new address goes first: {b.htm} with a.htm taken becomes {a.htm, b.htm}.
    list.insert(list.begin(), address);
}

void HeadlineLinkPage::ApplyRules()
{
    // The node's stored block flag is read, not a control on this page; with no node every field
    // is disabled.
    const bool block = node && static_cast<ObjectHeadline *>(node)->block != 0;
    for (int id : {kLinkUrl, kLinkTarget, kLinkStatus})
        SetEnabled(id, block);
}

} // namespace tickora
