#pragma once
// What the Copy Locally loop shows while it runs: the Copy dialog with its status text, its
// progress bar and its Cancel button. The workspace draws it; tests script it.

#include <string>

namespace tickora {

class CopyMonitor
{
public:
    virtual ~CopyMonitor() = default;
    // Shows the progress for `count` files and disables the window that started the copy.
    virtual void Open(int count) = 0;
    virtual void SetStatus(const std::string &text) = 0;
    virtual void SetPosition(int index) = 0;
    // True once the user pressed Cancel.
    virtual bool Cancelled() const = 0;
    // Re-enables the starting window and takes the progress away.
    virtual void Close() = 0;
};

} // namespace tickora
