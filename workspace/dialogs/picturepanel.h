#pragma once
// PicturePanel: the product picture at the left of the start-up and About dialogs (panel 902),
// drawn from the picture resources at its own size.

#include <QLabel>

namespace tickora {

class PicturePanel : public QLabel
{
    Q_OBJECT
public:
    PicturePanel(int pictureNumber, QWidget *parent = nullptr);
};

} // namespace tickora
