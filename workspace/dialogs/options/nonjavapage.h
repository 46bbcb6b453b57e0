#pragma once
// NonJavaPage: the Options sheet's "Non Java Browsers" tab: the message a page shows where the
// Java applet cannot run (empty: no message), and whether pages also load the script player
// that shows the ticker in today's browsers.

#include "workspace/pages/pageengine.h"

namespace tickora {

class Application;

class NonJavaPage : public PageEngine
{
    Q_OBJECT
public:
    explicit NonJavaPage(const PageContext &context, QWidget *parent = nullptr);

    void Load(const Application &app);
    bool Store(Application &app);
};

} // namespace tickora
