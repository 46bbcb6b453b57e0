#pragma once
// DocumentFlows: the File commands as a user meets them, apart from any window: New, Open,
// Save, Save As, the question before a modified project would be replaced, the recent-file
// list (kept under "Recent File List") and a dropped project file. It needs the document and the
// Platform (for its prompts and file dialogs); the frame only shows what changed.

#include <functional>
#include <string>
#include <vector>

namespace tickora {

class Platform;
class Application;
class Document;

class DocumentFlows
{
public:
    // The recent-file list is read from the settings here.
    DocumentFlows(Document &doc, Application &app, Platform &platform, std::string productName);

    bool FileNew();
    bool FileOpen();
    bool OpenDocumentFile(const std::string &path);
    bool FileSave();
    bool FileSaveAs();
    // Asks to save a modified project (Yes/No/Cancel); false: stop.
    bool SaveModified();
    // The pages commit, then a modified project is offered for saving; false: stay.
    bool PrepareToClose();
    // A recent file (0 = the most recent) or a dropped project: the pages commit, then it opens.
    // A recent file that cannot be opened (moved, deleted, damaged) leaves the list.
    bool OpenRecent(int index);
    bool OpenRecentFile(const std::string &path);
    bool OpenDropped(const std::string &path);

    const std::vector<std::string> &RecentFiles() const { return recentFiles; }
    // Puts a project at the head of the recent-file list (also the one named at start-up).
    void AddRecentFile(const std::string &path);

    // The message for a project that cannot be opened: the file, then why.
    static std::string OpenFailureText(const std::string &path, const std::string &error);

    // "<file title>[*] - <product>", the file title "TickoraProject" while the project has no
    // file; the window shows "*" in place of "[*]" while the project has unsaved changes.
    std::string Title() const;

    // Called after the document's file or the recent-file list changed.
    std::function<void()> changed;
    // Called before a project is closed or replaced (the save-changes check), first of all.
    std::function<void()> beforeReplace;

private:
    enum class OpenResult { Opened, Stopped, Failed };
    OpenResult Open(const std::string &path);
    void ReportFailure(const std::string &error);
    void SaveRecentFiles();
    void Changed();

    Document &doc;
    Application &app;
    Platform &platform;
    std::string productName;
    std::vector<std::string> recentFiles;
};

} // namespace tickora
