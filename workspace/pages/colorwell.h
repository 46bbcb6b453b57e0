#pragma once
// ColorWell: a button that shows its colour and picks a new one with the colour dialog.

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

private:
    Color color = 0;
};

} // namespace tickora
