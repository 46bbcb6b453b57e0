#pragma once
// The platform services on Qt: message boxes with the exact buttons and icon, file and folder
// dialogs, the clipboard (text, and node bytes under application/x-tickora-object with their
// kind under application/x-tickora-object-kind), opening
// addresses, starting programs without a shell, pumping events, the program folder and the
// Actions dialog.

#include "core/platform.h"

#include <QString>

class QMimeData;
class QWidget;

namespace tickora {

class HelpSystem;

class QtPlatform : public Platform
{
public:
    static const char *const kNodeMimeType;
    static const char *const kNodeKindMimeType;
    // A node as the clipboard and a drag carry it: its bytes, and its kind code in decimal.
    static void PutNode(QMimeData &data, const std::vector<std::uint8_t> &bytes, std::int32_t kind);
    static std::optional<std::int32_t> NodeKindOf(const QMimeData &data);
    static std::vector<std::uint8_t> NodeBytesOf(const QMimeData &data);

    // Message boxes and dialogs are owned by `window` once it is set.
    void SetWindow(QWidget *window) { this->window = window; }
    // The help system that dialogs' tooltips and topics go to (none: no tooltips).
    void SetHelp(HelpSystem *help) { this->help = help; }

    MsgResult MessageBox(const std::string &text, MsgButtons buttons, MsgIcon icon) override;
    bool SaveFileDialog(std::string &path, const FileDialogRequest &request) override;
    bool OpenFileDialog(std::string &path, const FileDialogRequest &request) override;
    std::optional<std::string> BrowseForFolder(const std::string &title,
                                               const std::string &initial) override;
    bool SetClipboardText(const std::string &text) override;
    bool SetClipboardNodeBytes(const std::vector<std::uint8_t> &bytes, std::int32_t kind) override;
    bool ClipboardHasNodeBytes() override;
    std::optional<std::vector<std::uint8_t>> ClipboardNodeBytes() override;
    std::optional<std::int32_t> ClipboardNodeKind() override;
    bool OpenUrl(const std::string &address) override;
    bool StartProcess(const std::string &program, const std::vector<std::string> &args,
                      const EnvironmentChanges &environment) override;
    void PumpMessages() override;
    std::string ProgramFolder() override;
    int ChooseActionKind(const std::vector<ActionKind> &kinds) override;
    void ShowResourcesDialog(Document &doc, const std::string &pageText) override;

    // "Name (*.a)|*.a|All Files (*.*)|*.*||" in Qt's form "Name (*.a);;All Files (*)".
    static QString ConvertFilter(const std::string &filter);

private:
    QWidget *window = nullptr;
    HelpSystem *help = nullptr;
};

} // namespace tickora
