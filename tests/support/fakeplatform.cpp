/*
 * Carries out the scripted platform's calls. Each dialog or prompt is recorded first, then
 * answered from the front of its queue, or with a fixed default when that queue is empty. A
 * message box can also run a test hook while it is up, and it can be handed on to another
 * platform. Clipboard writes fail when clipboardFails is set; URL and process requests are
 * recorded and answered with flags the test sets.
 */
#include "support/fakeplatform.h"

#include <gtest/gtest.h>

namespace tickora {

MsgResult FakePlatform::MessageBox(const std::string &text, MsgButtons buttons, MsgIcon icon)
{
    // Recorded before any answer is chosen, so the onPrompt hook already finds this prompt at the
    // back of the list.
    prompts.push_back({text, buttons, icon});
    if (onPrompt)
        onPrompt(prompts.back());
    // A box handed on takes its answer from that platform, and messageAnswers is left untouched.
    if (showMessagesWith)
        return showMessagesWith->MessageBox(text, buttons, icon);
    if (!messageAnswers.empty()) {
        const MsgResult answer = messageAnswers.front();
        messageAnswers.pop_front();
        return answer;
    }
    // With no queued answer, the first button of the set answers: Ok for Ok and OkCancel, Yes for
    // both Yes/No sets, Abort for Abort/Retry/Ignore.
    switch (buttons) {
    case MsgButtons::Ok:
    case MsgButtons::OkCancel:
        return MsgResult::Ok;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel:
        return MsgResult::Yes;
    case MsgButtons::RetryCancel:
        // Retry would ask again for ever: a test that meets this question must say what the
        // user answers.
        ADD_FAILURE() << "Retry/Cancel asked with no answer queued: \"" << text << '"';
        return MsgResult::Cancel;
    case MsgButtons::AbortRetryIgnore:
        return MsgResult::Abort;
    }
    // Reached only for a value outside the enumerators listed in the switch.
    return MsgResult::Ok;
}

namespace {
// Shared by both file dialogs. An empty queue and a queued nullopt both mean cancelled, and return
// false with path unchanged; only a queued name overwrites path.
bool Answer(std::deque<std::optional<std::string>> &answers, std::string &path)
{
    if (answers.empty())
        return false;
    const std::optional<std::string> answer = answers.front();
    answers.pop_front();
    if (!answer)
        return false;
    path = *answer;
    return true;
}
} // namespace

bool FakePlatform::SaveFileDialog(std::string &path, const FileDialogRequest &request)
{
    fileRequests.push_back(request);
    // Records the name the dialog was given, before Answer may overwrite it.
    fileInitialPaths.push_back(path);
    return Answer(fileAnswers, path);
}

bool FakePlatform::OpenFileDialog(std::string &path, const FileDialogRequest &request)
{
    fileRequests.push_back(request);
    fileInitialPaths.push_back(path);
    return Answer(fileAnswers, path);
}

// The title and initial folder are not recorded; only the queued answer matters.
std::optional<std::string> FakePlatform::BrowseForFolder(const std::string &, const std::string &)
{
    if (folderAnswers.empty())
        return std::nullopt;
    std::optional<std::string> answer = folderAnswers.front();
    folderAnswers.pop_front();
    return answer;
}

bool FakePlatform::SetClipboardText(const std::string &text)
{
    if (clipboardFails)
        return false;
    clipboardText = text;
    return true;
}

bool FakePlatform::SetClipboardNodeBytes(const std::vector<std::uint8_t> &bytes, std::int32_t kind)
{
    if (clipboardFails)
        return false;
    clipboardNodeBytes = bytes;
    clipboardNodeKind = kind;
    return true;
}

std::optional<std::int32_t> FakePlatform::ClipboardNodeKind()
{
    // A kind counts only while bytes are held, so a kind left over from an earlier write is hidden
    // once the bytes are cleared.
    return clipboardNodeBytes ? clipboardNodeKind : std::nullopt;
}

bool FakePlatform::ClipboardHasNodeBytes()
{
    return clipboardNodeBytes.has_value();
}

std::optional<std::vector<std::uint8_t>> FakePlatform::ClipboardNodeBytes()
{
    return clipboardNodeBytes;
}

bool FakePlatform::OpenUrl(const std::string &address)
{
    openedUrls.push_back(address);
    return urlOpens;
}

bool FakePlatform::StartProcess(const std::string &program, const std::vector<std::string> &args,
                                const EnvironmentChanges &environment)
{
    // Recorded even when processStarts is false and the start is reported as failed.
    startedProcesses.push_back({program, args, environment});
    return processStarts;
}

int FakePlatform::ChooseActionKind(const std::vector<ActionKind> &)
{
    // Counted even when the queue is empty and 0 comes back.
    ++actionKindRequests;
    if (actionKindAnswers.empty())
        return 0;
    const int answer = actionKindAnswers.front();
    actionKindAnswers.pop_front();
    return answer;
}

} // namespace tickora
