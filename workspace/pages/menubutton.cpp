/*
 * Widens the tool button's own size hint by the style's menu-indicator width, once per call.
 */
#include "workspace/pages/menubutton.h"

#include <QStyle>

namespace tickora {

QSize MenuButton::sizeHint() const
{
    QSize size = QToolButton::sizeHint();
    size.rwidth() += style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, this);
    return size;
}

} // namespace tickora
