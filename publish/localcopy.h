#pragma once
// Copy Locally: copies the files a published page needs, flat, into a folder the user picks,
// asking about a missing folder, missing files and files already there, and reporting at the
// end whether everything was copied. Only the program's own files and files that are images or
// sounds are copied: anything else a project names (a private file, say) is reported by name
// and left where it is, and files from outside the project's folder are shown before the copy.
// Waiting events are dispatched before each file so that the Copy dialog's Cancel works; a run
// never starts while another is in progress.

#include <string>
#include <utility>
#include <vector>

namespace tickora {

class CopyMonitor;
class Platform;

class LocalCopy
{
public:
    enum class Outcome {
        NoFolder,     // the folder picker was cancelled
        Declined,     // the user did not want the missing folder made
        FolderFailed, // the folder could not be made
        AllCopied,
        NotAllCopied,
        Busy, // a run was already in progress
    };

    LocalCopy(Platform &platform, CopyMonitor &monitor);

    // Program files the page names that are not installed (the Java applet's, while pages are
    // made without the script player): said once by name before the copy and left out of it.
    void SetMissingAppletFiles(std::vector<std::string> files) { missingApplet = std::move(files); }

    // The project file's folder (empty for a project never saved): files from elsewhere are
    // shown to the user before anything is copied.
    void SetProjectFolder(const std::string &folder) { projectFolder = folder; }

    // Copies `files` (full paths, in this order). The folder picker starts at `copyFolder`,
    // which takes the chosen folder once the folder checks are passed.
    Outcome Run(const std::vector<std::string> &files, std::string &copyFolder);
    bool Running() const { return running; }

private:
    // Copies one file; false when the run is to stop. `failed` is set when it was not copied.
    bool CopyOne(const std::string &source, const std::string &folder, bool &failed);
    // `files` without the missing applet files, which are named in one message; `failed` is
    // set when there were any.
    std::vector<std::string> WithoutMissingAppletFiles(const std::vector<std::string> &files,
                                                       bool &failed);

    // Whether the user agrees to copy these files from outside the project's folder.
    bool ConfirmOutsideFiles(const std::vector<std::string> &files);

    Platform &platform;
    CopyMonitor &monitor;
    std::vector<std::string> missingApplet;
    std::string projectFolder;
    bool running = false;
};

} // namespace tickora
