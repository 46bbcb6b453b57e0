#pragma once
// Where the help system's output goes: the status line's message pane, the Info/Preview
// window and the external browser. The frame implements it; tests use a recording fake, so the
// help rules can be checked without a window.

#include <string>

namespace tickora {

class HelpOutput
{
public:
    virtual ~HelpOutput() = default;
    virtual void SetStatusText(const std::string &text) = 0;
    virtual bool BrowserAvailable() const = 0;
    virtual bool InfoVisible() const = 0;
    virtual void ShowInfo() = 0;
    // Loads `address` (a file path or an address) in the Info/Preview window's browser.
    virtual void Navigate(const std::string &address) = 0;
    // Opens `address` outside the designer (the external browser).
    virtual void OpenExternal(const std::string &address) = 0;
};

} // namespace tickora
