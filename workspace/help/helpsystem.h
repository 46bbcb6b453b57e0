#pragma once
// The designer's help: every control, command, page and node kind has a help string
// (description, title, topic, anchor); asking for help on an id shows the title as a tooltip,
// the description in the status line and the topic's page from the program folder's "Help"
// folder in the Info/Preview window, unless the user locked the topic.

#include <string>

namespace tickora {

class HelpOutput;
class Application;

class HelpSystem
{
public:
    // `helpFolder` is the folder holding the "<topic>.html" pages.
    HelpSystem(Application &app, HelpOutput &output, std::string helpFolder);

    // True when the id had a help string. `tooltip` (may be null) receives at most 78
    // characters of the title.
    bool ShowHelpForId(int id, std::string *tooltip, bool passive);
    void ShowHelp(const std::string &topic, const std::string &anchor, bool passive,
                  bool isAddress);
    void HelpIndex();
    void HelpContents();
    void ToggleLock();

    // The help key pressed in a page: the page's id is recorded and shown, not passive.
    void OnPageHelpKey(int pageId);
    // The framework's context entry: 131172 stands for the recorded page, else id + 65536.
    void OnHelpContext(unsigned context);

    // The status line's idle text, "For Help, press F1".
    void ShowIdleText();

    const std::string &HelpFolder() const { return helpFolder; }
    HelpOutput &Output() const { return output; }
    int recordedPageId = 0;

private:
    Application &app;
    HelpOutput &output;
    std::string helpFolder;
};

} // namespace tickora
