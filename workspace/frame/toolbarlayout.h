#pragma once
// ToolbarLayout: what the user can change about the toolbars, as a value: which toolbars exist
// (the two default ones and any the user made), their names, buttons and visibility, and the
// three options of the toolbar dialog. The toolbar dialog and the Options sheet edit a copy and
// hand it to the ToolbarManager on OK, so Cancel leaves the toolbars as they were.

#include <QString>

#include <vector>

namespace tickora {

struct ToolbarSpec {
    QString name;             // the toolbar's identifier, also what its saved position is kept by
    QString title;            // the caption the user sees
    std::vector<int> buttons; // command ids, in order
    bool visible = true;
    bool builtIn = false; // "Edit" and "Project"; the others were made with "New..."
    // "Reset" was pressed for this default toolbar: it goes back to its default place.
    bool resetPlace = false;
};

struct ToolbarLayout {
    std::vector<ToolbarSpec> bars;
    bool showTooltips = true;
    bool coolLook = true;
    bool largeButtons = true;
    // Every toolbar and pane goes back to its first place (the frame's ResetToolbars).
    bool resetPlaces = false;

    ToolbarSpec *Find(const QString &name)
    {
        for (ToolbarSpec &bar : bars)
            if (bar.name == name)
                return &bar;
        return nullptr;
    }
};

// A named group of commands offered for the toolbars, as the default toolbars hold them.
struct ButtonGroup {
    const char *name;
    std::vector<int> buttons;
};

} // namespace tickora
