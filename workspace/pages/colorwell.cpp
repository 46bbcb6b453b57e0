#include "workspace/pages/colorwell.h"

#include <QColorDialog>

namespace tickora {

ColorWell::ColorWell(QWidget *parent) : QToolButton(parent)
{
    setFixedSize(40, 22);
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
    setStyleSheet(QStringLiteral("QToolButton { background-color: rgb(%1,%2,%3); }")
                      .arg(RedOf(c))
                      .arg(GreenOf(c))
                      .arg(BlueOf(c)));
}

} // namespace tickora
