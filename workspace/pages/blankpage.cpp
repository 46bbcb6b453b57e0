/*
 * Paints a placeholder that fills its whole area with the palette's button colour and centres the
 * text "No Properties". The object name "blank" identifies it.
 */
#include "workspace/pages/blankpage.h"

#include <QPainter>

namespace tickora {

BlankPage::BlankPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("blank"));
}

void BlankPage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, QStringLiteral("No Properties"));
}

} // namespace tickora
