#pragma once
// The docking Info/Preview window as the document's preview sees it: whether it has an embedded
// browser, whether it is on screen, and showing a page in it. The main frame implements it.

#include <string>

namespace tickora {

class InfoWindow
{
public:
    virtual ~InfoWindow() = default;
    virtual bool BrowserAvailable() const = 0;
    virtual bool InfoVisible() const = 0;
    virtual void ShowInfo() = 0;
    // Loads `address` (a file path or an address) in the window's browser.
    virtual void Navigate(const std::string &address) = 0;
};

} // namespace tickora
