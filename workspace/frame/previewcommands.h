#pragma once
// PreviewCommands: the Generate menu's commands — Preview Internally, External Browser
// Preview, Stop Preview and Publish — and the live reload of the internal preview after
// each change (LivePreview), which lives as long as the window.

#include <memory>

class QWidget;

namespace tickora {

class Application;
class Document;
class HelpOutput;
class HelpSystem;
class InfoPane;
class LivePreview;

class PreviewCommands
{
public:
    PreviewCommands(Application &app, Document &doc, InfoPane &info, HelpSystem &help,
                    HelpOutput &output, QWidget &window);
    ~PreviewCommands();

    void PreviewInternally();
    void PreviewExternally();
    void Publish();
    void StopPreview();
    // Whether the Info/Preview window shows the preview.
    bool PreviewShown() const;
    LivePreview &Live() const { return *live; }

private:
    Application &app;
    Document &doc;
    InfoPane &info;
    HelpSystem &help;
    HelpOutput &output;
    QWidget &window;
    std::unique_ptr<LivePreview> live;
};

} // namespace tickora
