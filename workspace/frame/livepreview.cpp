#include "workspace/frame/livepreview.h"

#include "content/app.h"
#include "content/doc.h"
#include "workspace/browser/infopane.h"

#include <QTimer>

namespace tickora {

LivePreview::LivePreview(App &app, Doc &doc, InfoPane &info, QObject *parent)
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
    if (doc.RefreshPreviewFiles())
        info.Reload();
    if (reloaded)
        reloaded();
}

} // namespace tickora
