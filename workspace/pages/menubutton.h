#pragma once
// MenuButton: a button that drops a menu. The style draws the menu's arrow inside the button;
// without room for it the arrow would cover the end of the caption.

#include <QToolButton>

namespace tickora {

class MenuButton : public QToolButton
{
public:
    using QToolButton::QToolButton;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
};

} // namespace tickora
