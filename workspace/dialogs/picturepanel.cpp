/*
 * Shows a product picture from the picture resources, chosen by number, at the top centre, with
 * the panel exactly as wide as the picture.
 */
#include "workspace/dialogs/picturepanel.h"
#include "resources/ids/windowids.h"

#include <QPixmap>

namespace tickora {

PicturePanel::PicturePanel(int pictureNumber, QWidget *parent) : QLabel(parent)
{
    setObjectName(QString::number(kPicturePanel));
    setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    const QPixmap pixmap(QStringLiteral(":/bitmaps/%1.svg").arg(pictureNumber));
    // When the picture can't be loaded, the label stays empty and its width isn't fixed.
    if (!pixmap.isNull()) {
        setPixmap(pixmap);
        setFixedWidth(pixmap.width());
    }
}

} // namespace tickora
