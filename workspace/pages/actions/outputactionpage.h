#pragma once
// The page of an Output action: the text (with dynamic-text tokens from the "&Dynamic" menu)
// and whether it goes to the status line or the console.

#include "workspace/pages/propertypage.h"

namespace tickora {

class OutputActionPage : public PropertyPage
{
    Q_OBJECT
public:
    OutputActionPage(const PageContext &context, QWidget *parent = nullptr);
};

} // namespace tickora
