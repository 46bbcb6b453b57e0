#pragma once
// Where the help system's output goes: the status line's message pane, the Info/Preview
// window and the external browser. The frame implements it; tests use a recording fake, so the
// help rules can be checked without a window.

#include "core/infowindow.h"

#include <string>

namespace tickora {

class HelpOutput : public InfoWindow
{
public:
    virtual void SetStatusText(const std::string &text) = 0;
    // Opens `address` outside the designer (the external browser).
    virtual void OpenExternal(const std::string &address) = 0;
};

} // namespace tickora
