#pragma once
// ColorWell: a button that shows its colour exactly, as a swatch inside the button, and picks a
// new one with the colour dialog.

#include "core/types.h"

#include <QToolButton>

#include <functional>

namespace tickora {

class ColorWell : public QToolButton
{
public:
    explicit ColorWell(QWidget *parent);

    void SetColor(Color c);
    Color CurrentColor() const { return color; }
    // Called after the user picked a colour.
    std::function<void()> changed;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Color color = 0;
};

} // namespace tickora
