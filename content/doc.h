#pragma once
// The headline applet's document: the product node kinds, the project root and the import of
// project files older than version 1.10.

#include "content/document.h"

#include <string>
#include <vector>

namespace tickora {

class Application;
class TextSink;

class Doc : public Document
{
public:
    explicit Doc(Application &app);

    // The application the document is open in, with the applet's settings.
    Application &App() const { return application; }
    ~Doc() override;

    std::unique_ptr<Node> CreateRoot() override;
    bool ImportOldVersion(Archive &ar, const std::string &version,
                          const std::string &build) override;
    bool ReadsOldLayout(const std::string &version, const std::string &build) const override;
    // An old headline text with its escapes and percent codes rewritten.
    virtual std::string ConvertOldText(const std::string &text);

    // Generation (content/doc_generation.cpp).
    // The applet's code files from the program folder, then the nodes' images and audio.
    void GetResourceList(std::vector<std::string> &list) override;
    // Without the script player, the Java applet's files that are not in the program folder:
    // Tickora does not ship them, so such pages can neither be previewed nor fully published.
    std::vector<std::string> MissingAppletFiles() override;
    void WriteParameters(int mode, const std::string &initialScript, TextSink &out) override;
    void WritePage(int form, TextSink &out) override;
    using Document::WritePage;
    bool SaveHtml(std::string &path, bool ask, bool forPreview) override;
    bool SaveInputFile(std::string &path, bool ask) override;
    void CopySegmentToClipboard() override;

    // Preview (core/doc_preview.cpp): the page in the Info/Preview window (or, without its
    // browser, the external browser), the page in the external browser, and a quiet rewrite of
    // the preview page and its files for the live reload, which asks nothing.
    void PreviewPage() override;
    void ExternalPreview();
    // `built` runs once the page is written and its resource list made, before the files are
    // copied, on every way out (the live preview gives back the node values it lent the build
    // there).
    bool RefreshPreviewFiles(const std::function<void()> &built = {});
    // Copies the resource list into the Preview folder `folder`, asking about failures.
    bool CopyPreviewFiles(const std::string &folder);

private:
    // The applet's code files in the program folder, in the resource list's order.
    std::vector<std::string> AppletCodeFiles() const;
    // Says once, naming the setting, when previews need applet files that are not there.
    bool AppletFilesInstalled();
    // Makes sure the Preview folder can be written, saying why not when it cannot.
    bool PreviewFolderReady(const std::string &folder);
    bool WriteTextFile(const std::string &path, const std::string &text);
    void ReportWriteError(const std::string &path, const std::string &error);

    Application &application;
};

} // namespace tickora
