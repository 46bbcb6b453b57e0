#pragma once
// The "Font" page of a headline: font name (from the remembered font names), size, bold and
// italic. A typed font name is remembered for the rest of the run when the page closes.

#include "workspace/pages/zelview.h"

namespace tickora {

class ViewFont : public ZelView
{
    Q_OBJECT
public:
    ViewFont(const PageContext &context, QWidget *parent = nullptr);
    ~ViewFont() override;

    void OnInitialUpdate() override;
};

} // namespace tickora
