#pragma once
// CompactToolButtonStyle: toolbar buttons hug their images, as the toolkit's do. With the
// style's usual padding the two default toolbars of large buttons no longer fit side by side
// in the window's first width, and the last buttons vanish behind the overflow arrow.

#include <QProxyStyle>
#include <QStyleOptionToolButton>

namespace tickora {

class CompactToolButtonStyle : public QProxyStyle
{
public:
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override
    {
        QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_ToolButton) {
            if (auto *button = qstyleoption_cast<const QStyleOptionToolButton *>(option))
                result = result.boundedTo(button->iconSize + QSize(6, 6));
        }
        return result;
    }
};

} // namespace tickora
