#pragma once
// The framework application object: settings access, the keyword table, the registered action
// kinds, the node clipboard state, the page protocol and the help state. App derives from it
// and adds the headline applet's settings.

#include "core/keywordtable.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tickora {

class InfoWindow;
class Platform;
class SettingsStore;
class Document;
class Node;

struct ActionKind {
    std::string name;
    std::int32_t code = 0;
    std::int32_t bitmapId = -1;
};

class Application
{
public:
    Application(Platform &platform, SettingsStore &settings);
    virtual ~Application();
    Application(const Application &) = delete;
    Application &operator=(const Application &) = delete;

    Platform &GetPlatform() const { return platform; }
    SettingsStore &Settings() const { return settings; }

    // The framework's own start-up: action kinds, keyword tables.
    virtual bool InitInstance();

    void RegisterActionKind(const std::string &name, std::int32_t code, std::int32_t bitmapId);
    const std::vector<ActionKind> &ActionKinds() const { return actionKinds; }

    // Keyword tokenizer.
    virtual void BuildTokenTable();
    std::string Tokenize(const std::string &word, bool replace)
    {
        return keywords.Tokenize(word, replace);
    }
    void ClearUsedTokens() { keywords.ClearUsedTokens(); }
    std::string GetTokenList(bool all) const { return keywords.GetTokenList(all); }
    KeywordTable &Keywords() { return keywords; }

    // Page protocol: ask every open page to validate and write back (hint 1000); reload (1001).
    bool CommitPages();
    void RefreshPages();

    Document *document = nullptr;
    Node *currentNode = nullptr;
    std::string nodeClipboardFormat = "TickoraObject";
    std::int32_t lastCopiedKind = 0;
    bool pagesValid = true;

    // The Info/Preview window, once the main frame made it (null without a frame).
    InfoWindow *infoWindow = nullptr;

    // Help state.
    bool helpLocked = false;
    std::string lastHelpTopic;
    std::string lastHelpAnchor;

protected:
    Platform &platform;
    SettingsStore &settings;
    KeywordTable keywords;
    std::vector<ActionKind> actionKinds;
};

} // namespace tickora
