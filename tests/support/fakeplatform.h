#pragma once
// A scripted Platform for tests: it records every prompt, answers from queues (or with a
// default), keeps the clipboard in memory and can be told to fail clipboard writes.

#include "core/platform.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tickora {

class FakePlatform : public Platform
{
public:
    struct Prompt {
        std::string text;
        MsgButtons buttons;
        MsgIcon icon;
    };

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
    void PumpMessages() override
    {
        ++pumps;
        if (onPump)
            onPump();
    }
    std::string ProgramFolder() override { return programFolder; }

    int ChooseActionKind(const std::vector<ActionKind> &kinds) override;

    // Answers, used front first. An empty queue answers with the button set's first button,
    // a cancelled dialog, or 0 (no action kind); a Retry/Cancel question with no answer queued
    // fails the test and answers Cancel, so a forgotten answer cannot loop for ever.
    std::deque<MsgResult> messageAnswers;
    std::deque<std::optional<std::string>> fileAnswers;   // nullopt: cancelled
    std::deque<std::optional<std::string>> folderAnswers; // nullopt: cancelled
    std::deque<int> actionKindAnswers;

    // What happened.
    std::vector<Prompt> prompts;
    std::vector<FileDialogRequest> fileRequests;
    std::vector<std::string> fileInitialPaths; // the name each file dialog began with
    std::vector<std::string> openedUrls;
    struct Started {
        std::string program;
        std::vector<std::string> args;
        EnvironmentChanges environment;
    };
    std::vector<Started> startedProcesses;
    int actionKindRequests = 0;
    int pumps = 0;

    // The clipboard.
    bool clipboardFails = false;
    std::optional<std::string> clipboardText;
    std::optional<std::vector<std::uint8_t>> clipboardNodeBytes;
    // The kind written with the bytes; cleared to stand for data written without it.
    std::optional<std::int32_t> clipboardNodeKind;

    std::string programFolder = "/nonexistent-tickora-program/";
    // Runs at every PumpMessages (a user acting while a long job dispatches events).
    std::function<void()> onPump;
    // Runs while a message box is up, before its answer is given (the user acting meanwhile).
    std::function<void(const Prompt &)> onPrompt;
    bool urlOpens = true;
    bool processStarts = true;

    // When set, message boxes are recorded and then shown by this platform (a real one), so a
    // test meets them as a user does.
    Platform *showMessagesWith = nullptr;
};

} // namespace tickora
