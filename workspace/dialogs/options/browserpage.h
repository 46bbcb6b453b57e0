#pragma once
// BrowserPage: the Options sheet's "External Browser" tab: the browser program used for
// external previews (empty: the system's default browser), whether it is handed the page as a
// local file name, and whether it gets the class path of the applet's files.

#include "workspace/pages/pageengine.h"

namespace tickora {

class Application;

class BrowserPage : public PageEngine
{
    Q_OBJECT
public:
    explicit BrowserPage(const PageContext &context, QWidget *parent = nullptr);

    void Load(const Application &app);
    bool Store(Application &app);
    // The "..." button: pick the browser program.
    void ChooseBrowser();
};

} // namespace tickora
