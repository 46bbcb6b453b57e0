#pragma once
// Everything the core takes from the operating system or the UI framework. The workspace
// implements it with Qt, tests with a scripted fake, the command-line tool with a
// non-interactive one that answers every question with its default.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tickora {

struct ActionKind;

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class MsgIcon { None, Information, Warning, Error, Question };
enum class MsgResult { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

struct FileDialogRequest {
    std::string title;            // empty: the platform's default caption
    std::string defaultExtension; // without the dot, e.g. "html"
    std::string filter;           // "Name (*.a)|*.a|All Files (*.*)|*.*||"
    bool overwritePrompt = true;  // save dialogs only
};

class Document;

// Name and value pairs of environment variables.
using EnvironmentChanges = std::vector<std::pair<std::string, std::string>>;

class Platform
{
public:
    virtual ~Platform() = default;

    virtual MsgResult MessageBox(const std::string &text, MsgButtons buttons, MsgIcon icon) = 0;

    // `path` is in (initial name) and out (chosen file); false when cancelled.
    virtual bool SaveFileDialog(std::string &path, const FileDialogRequest &request) = 0;
    virtual bool OpenFileDialog(std::string &path, const FileDialogRequest &request) = 0;
    virtual std::optional<std::string> BrowseForFolder(const std::string &title,
                                                       const std::string &initial) = 0;

    // Plain text; false when the clipboard cannot be opened.
    virtual bool SetClipboardText(const std::string &text) = 0;
    // Node bytes under the project's own clipboard format, with the kind of the node they hold
    // (so that another running designer knows what it may paste them onto).
    virtual bool SetClipboardNodeBytes(const std::vector<std::uint8_t> &bytes,
                                       std::int32_t kind) = 0;
    virtual bool ClipboardHasNodeBytes() = 0;
    virtual std::optional<std::vector<std::uint8_t>> ClipboardNodeBytes() = 0;
    // The kind the clipboard's node bytes say they hold; none for bytes written without it.
    virtual std::optional<std::int32_t> ClipboardNodeKind() = 0;

    // The shell's "open" of a file or address, and starting a program with arguments (no shell).
    // `environment` holds variables set for the started program only, over the inherited ones.
    virtual bool OpenUrl(const std::string &address) = 0;
    virtual bool StartProcess(const std::string &program, const std::vector<std::string> &args,
                              const EnvironmentChanges &environment) = 0;

    // Dispatch waiting UI events so that a long job's Cancel button works.
    virtual void PumpMessages() = 0;

    // The installation folder, ending with the native separator.
    virtual std::string ProgramFolder() = 0;

    // The Actions dialog: the kind code chosen, or 0 when cancelled or nothing was selected.
    virtual int ChooseActionKind(const std::vector<ActionKind> &kinds) = 0;

    // The Resources dialog shown after a page was saved or the segment copied. The workspace
    // draws it; headless runs have nothing to show.
    virtual void ShowResourcesDialog(Document & /*doc*/, const std::string & /*pageText*/) {}
};

} // namespace tickora
