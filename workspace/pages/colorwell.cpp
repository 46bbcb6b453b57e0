#include "workspace/pages/colorwell.h"

#include <QColorDialog>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace tickora {

ColorWell::ColorWell(QWidget *parent) : QToolButton(parent)
{
    setFixedSize(40, 22);
    QSizePolicy policy = sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
    connect(this, &QToolButton::clicked, this, [this] {
        QColor c = QColorDialog::getColor(QColor(RedOf(color), GreenOf(color), BlueOf(color)),
                                          this);
        if (c.isValid()) {
            SetColor(MakeColor(c.red(), c.green(), c.blue()));
            if (changed)
                changed();
        }
    });
}

void ColorWell::SetColor(Color c)
{
    color = c;
    update();
}

void ColorWell::paintEvent(QPaintEvent *)
{
    // The style draws the button (its hover, press and focus look); the swatch is painted over
    // it in the colour itself, since a style's button gradient or a style sheet would tint it.
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
    const QRect swatch = rect().adjusted(4, 4, -4, -4);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawRect(swatch.adjusted(0, 0, -1, -1));
    painter.fillRect(swatch.adjusted(1, 1, -1, -1),
                     QColor(RedOf(color), GreenOf(color), BlueOf(color)));
}

} // namespace tickora
