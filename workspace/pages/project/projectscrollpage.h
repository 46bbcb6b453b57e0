#pragma once
// The "Scroll Buttons" page of the project's tab view: whether the applet shows scroll buttons,
// where, in which colour and size. Styles that show a page or a single headline at a time have
// no scroll buttons.

#include "workspace/pages/project/projectpagebase.h"

class QLabel;

namespace tickora {

class ProjectScrollPage : public ProjectPageBase
{
    Q_OBJECT
public:
    ProjectScrollPage(const PageContext &context, QWidget *parent = nullptr);

protected:
    void ApplyRules() override;

private:
    void ApplyPositionRule();

    QLabel *colorLabel = nullptr;
};

} // namespace tickora
