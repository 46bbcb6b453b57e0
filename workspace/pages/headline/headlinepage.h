#pragma once
// The "Headline" page of a headline: type, block, colour, alignment, and the text (with the
// Dynamic menu) or the image file; it also derives the headline's outline label.

#include "workspace/pages/propertypage.h"

namespace tickora {

class HeadlinePage : public PropertyPage
{
    Q_OBJECT
public:
    HeadlinePage(const PageContext &context, QWidget *parent = nullptr);

protected:
    void ApplyRules() override;
    void DeriveValues() override;
    std::vector<int> WriteOrder() const override;

private:
    void OnTypeChanged();
    // The outline's label for the headline the page's values describe.
    std::string Label() const;
    void OnSelectImage();
};

} // namespace tickora
