// The Platform of runs without a user.
#include "core/headlessplatform.h"

namespace tickora {

// Each text is stored before the answer is chosen, so `messages` holds every question in the order
// asked. Ok and OkCancel answer Ok, YesNo and YesNoCancel answer Yes, and AbortRetryIgnore answers
// Abort rather than Retry or Ignore.
MsgResult HeadlessPlatform::MessageBox(const std::string &text, MsgButtons buttons, MsgIcon)
{
    messages.push_back(text);
    switch (buttons) {
    case MsgButtons::Ok:
    case MsgButtons::OkCancel:
        return MsgResult::Ok;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel:
        return MsgResult::Yes;
    case MsgButtons::RetryCancel:
        // Retrying would ask again with nobody there to change anything.
        return MsgResult::Cancel;
    case MsgButtons::AbortRetryIgnore:
        return MsgResult::Abort;
    }
    // Reached only for a value outside the listed buttons; Cancel is then the answer.
    return MsgResult::Cancel;
}

// No dialog can be shown, so no file is chosen and `path` is left as it was.
bool HeadlessPlatform::SaveFileDialog(std::string &, const FileDialogRequest &)
{
    return false;
}

bool HeadlessPlatform::OpenFileDialog(std::string &, const FileDialogRequest &)
{
    return false;
}

std::optional<std::string> HeadlessPlatform::BrowseForFolder(const std::string &,
                                                             const std::string &)
{
    return std::nullopt;
}

bool HeadlessPlatform::SetClipboardText(const std::string &text)
{
    clipboardText = text;
    return true;
}

bool HeadlessPlatform::SetClipboardNodeBytes(const std::vector<std::uint8_t> &bytes,
                                             std::int32_t kind)
{
    clipboardNodeBytes = bytes;
    clipboardNodeKind = kind;
    return true;
}

std::optional<std::int32_t> HeadlessPlatform::ClipboardNodeKind()
{
    // A kind is reported only while node bytes are held; SetClipboardText leaves both of them
    // untouched.
    return clipboardNodeBytes ? clipboardNodeKind : std::nullopt;
}

bool HeadlessPlatform::ClipboardHasNodeBytes()
{
    return clipboardNodeBytes.has_value();
}

std::optional<std::vector<std::uint8_t>> HeadlessPlatform::ClipboardNodeBytes()
{
    return clipboardNodeBytes;
}

bool HeadlessPlatform::OpenUrl(const std::string &)
{
    return false;
}

// Nothing is launched, whatever program, arguments or environment are given.
bool HeadlessPlatform::StartProcess(const std::string &, const std::vector<std::string> &,
                                    const EnvironmentChanges &)
{
    return false;
}

// There is no event queue, so pumping does nothing.
void HeadlessPlatform::PumpMessages() {}

std::string HeadlessPlatform::ProgramFolder()
{
    return programFolder;
}

// Returns 0 whatever kinds are offered, an empty list included.
int HeadlessPlatform::ChooseActionKind(const std::vector<ActionKind> &)
{
    return 0;
}

} // namespace tickora
