#include "workspace/frame/livepreview.h"

#include "content/application.h"
#include "content/document.h"
#include "workspace/browser/infopane.h"
#include "workspace/pages/propertypage.h"

#include <QTimer>

#include <algorithm>

namespace tickora {

LivePreview::LivePreview(Application &app, Document &doc, InfoPane &info, QObject *parent)
    : QObject(parent), app(app), doc(doc), info(info), timer(new QTimer(this))
{
    timer->setSingleShot(true);
    timer->setInterval(kDelayMilliseconds);
    connect(timer, &QTimer::timeout, this, &LivePreview::Refresh);
    doc.SetChangeListener([this] { OnChanged(); });
}

LivePreview::~LivePreview()
{
    doc.SetChangeListener(nullptr);
}

bool LivePreview::Active() const
{
    // The preview locks help; anything else shown (Stop Preview's index, Help Contents, the
    // FAQ) either unlocked it or replaced the page.
    return info.browserAvailable && app.helpLocked && !info.LastAddress().empty()
        && info.LastAddress() == app.PreviewPagePath();
}

void LivePreview::OnChanged()
{
    if (Active() && !timer->isActive())
        timer->start();
}

void LivePreview::Cancel()
{
    timer->stop();
}

bool LivePreview::Pending() const
{
    return timer->isActive();
}

void LivePreview::Refresh()
{
    if (!Active())
        return;
    // The open pages lend their nodes the values their controls show; each node gets back its
    // own bytes as soon as the page text is built, before anything can look at it, and on any
    // way out.
    struct Lent {
        Document &doc;
        std::vector<std::pair<Node *, std::vector<std::uint8_t>>> nodes;
        void GiveBack()
        {
            for (auto &[node, bytes] : nodes)
                doc.RestoreNodeBytes(*node, bytes);
            nodes.clear();
        }
        ~Lent() { GiveBack(); }
    } lent{doc, {}};
    for (PropertyPage *page : openPages ? openPages() : std::vector<PropertyPage *>()) {
        Node *node = page->GetNode();
        if (!node || page->PendingChange().empty())
            continue;
        if (std::none_of(lent.nodes.begin(), lent.nodes.end(),
                         [node](const auto &l) { return l.first == node; }))
            lent.nodes.emplace_back(node, doc.NodeBytes(*node));
        page->TryShownValues();
    }
    const bool written = doc.RefreshPreviewFiles([&lent] { lent.GiveBack(); });
    if (written)
        info.Reload();
    if (reloaded)
        reloaded();
}

} // namespace tickora
