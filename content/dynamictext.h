#pragma once
// Dynamic-text tokens (the date and time placeholders the applet fills in when it shows a text)
// and the statements that give the applet the configured day, month and meridiem names.

#include <string>
#include <vector>

namespace tickora {

class Application;

// One item of the Dynamic menu, in menu order.
struct DynamicMenuItem {
    int command;
    const char *menuText;
    const char *token;
    bool separatorAfter;
};

// The Dynamic menu's items, in menu order (the workspace builds the menu from it).
const std::vector<DynamicMenuItem> &DynamicMenuItems();
// The token a Dynamic menu command inserts, or empty text for any other command.
std::string DynamicTextToken(int command);
// "Set DayN='...'; " etc. for every configured name that differs from its English default.
std::string WriteConfigText(Application &app, bool tokenize);

} // namespace tickora
