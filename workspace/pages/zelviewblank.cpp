/*
 * Placeholder page for when nothing has properties: it fills itself with the palette's button
 * colour and centres "No Properties" in the window-text colour.
 */
#include "workspace/pages/zelviewblank.h"

#include <QPainter>

namespace tickora {

ZelViewBlank::ZelViewBlank(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("blank"));
}

void ZelViewBlank::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, QStringLiteral("No Properties"));
}

} // namespace tickora
