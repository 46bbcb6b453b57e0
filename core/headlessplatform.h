#pragma once
// A Platform for runs with nobody to ask: the command-line tool, benchmarks and fuzzers. Nothing
// is shown; every question gets the answer that can neither loop nor destroy (Cancel for
// Retry/Cancel, no file chosen, no action kind); the clipboard lives in memory; every message
// is kept so the caller can give the last one as its reason for failing.

#include "core/platform.h"

#include <optional>
#include <string>
#include <vector>

namespace tickora {

class HeadlessPlatform : public Platform
{
public:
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

    std::vector<std::string> messages; // every message text, oldest first
    std::string clipboardText;
    std::optional<std::vector<std::uint8_t>> clipboardNodeBytes;
    std::optional<std::int32_t> clipboardNodeKind;
    std::string programFolder = "./";
};

} // namespace tickora
