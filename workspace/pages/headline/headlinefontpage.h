#pragma once
// The "Font" page of a headline: font name (from the remembered font names), size, bold and
// italic. A typed font name is remembered for the rest of the run when the page closes.

#include "workspace/pages/propertypage.h"

namespace tickora {

class HeadlineFontPage : public PropertyPage
{
    Q_OBJECT
public:
    HeadlineFontPage(const PageContext &context, QWidget *parent = nullptr);
    ~HeadlineFontPage() override;

    void OnInitialUpdate() override;
};

} // namespace tickora
