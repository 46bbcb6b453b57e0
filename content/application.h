#pragma once
// The program's application object: what the document takes from the program it is open in
// (the editing state it shares with the windows, the page protocol, the keyword table, the
// registered action kinds), the node clipboard and help state, and the headline applet's
// settings with their defaults, read at start-up and written at exit, and the product constants.

#include "core/keywordtable.h"
#include "resources/version.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tickora {

class Document;
class InfoWindow;
class Node;
class Platform;
class SettingsStore;

// An action kind as the Actions dialog offers it.
struct ActionKind {
    std::string name;
    std::int32_t code = 0;
    std::int32_t bitmapId = -1;
};

// A window placement as "WindowPos" keeps it: ten numbers.
struct WindowPlacement {
    unsigned flags = 0;
    unsigned showCmd = 0;
    int minX = 0, minY = 0;
    int maxX = 0, maxY = 0;
    int left = 0, top = 0, right = 0, bottom = 0;
};

class Application
{
public:
    Application(Platform &platform, SettingsStore &settings);
    ~Application();
    Application(const Application &) = delete;
    Application &operator=(const Application &) = delete;

    Platform &GetPlatform() const { return platform; }
    SettingsStore &Settings() const { return settings; }

    // The start-up steps that need no window: lists, settings, action kinds (in the registry's
    // order, which the Actions dialog keeps), keyword tables.
    bool InitInstance();
    // The shutdown steps: write the settings, empty the preview folder.
    void ExitInstance();

    void RegisterActionKind(const std::string &name, std::int32_t code, std::int32_t bitmapId);
    const std::vector<ActionKind> &ActionKinds() const { return actionKinds; }

    // Keyword tokenizer: the script's words and the project's.
    void BuildTokenTable();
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

    // The editing state the document shares with the windows.
    Document *document = nullptr;
    Node *currentNode = nullptr;
    std::int32_t lastCopiedKind = 0;

    std::string nodeClipboardFormat = "TickoraObject";
    bool pagesValid = true;

    // The Info/Preview window, once the main frame made it (null without a frame).
    InfoWindow *infoWindow = nullptr;

    // Help state.
    bool helpLocked = false;
    std::string lastHelpTopic;
    std::string lastHelpAnchor;

    // Opens a file or an address in the external browser set in the Options, or with the
    // system's default handler; a failure to start it is reported to the user.
    void OpenInBrowser(const std::string &address);
    // Where previews are written (chosen once, ending with a separator) and the preview page.
    const std::string &PreviewFolder();
    std::string PreviewPagePath();

    void ReadSettings();
    void WriteSettings();
    std::optional<WindowPlacement> ReadWindowPlacement();
    void WriteWindowPlacement(const WindowPlacement &placement);

    // Constants of the build.
    const std::string productName = "Tickora";
    const std::string appletName = "Tickora";
    const std::string programVersion = kProgramVersion;
    const std::string programBuild = kProgramBuild;
    // The About box's texts.
    const std::string makerName = "Zelta";
    const std::string productDescription = "Designer for scrolling news-headline tickers";
    const std::string noticeLine1 = "Copyright (C) Zelta. All rights reserved.";
    const std::string noticeLine2 = "Tickora is a trademark of Zelta.";

    // Settings ("Options").
    std::string browserPath;
    int browserLocal = 0;
    int browserClassPath = 0;
    std::string nonJavaMessage;
    std::array<std::string, 7> dayNames;
    std::array<std::string, 12> monthNames;
    std::array<std::string, 2> meridiemNames;
    // The names the settings start from; a script carries only the ones that differ.
    static const char *const kDefaultDays[7];
    static const char *const kDefaultMonths[12];
    static const char *const kDefaultMeridiems[2];
    // 1: pages load the script player (Tickora.js) after the applet element and the resource
    // list leads with it; 0: pages and resource lists stay exactly as for the Java applet.
    int scriptPlayer = 1;

    // The maker's pages of the Help menu, read from "Options" and never written, so a later
    // build's addresses reach everyone who did not set their own: the home page ("WebAddress")
    // and the online FAQ ("FaqAddress"), whose first "%s" takes the applet's name.
    std::string webAddress;
    std::string faqAddressPattern;
    std::string FaqAddress() const;

    // Kept in memory only.
    std::vector<std::string> linkAddresses;
    std::vector<std::string> fontNames;

private:
    Platform &platform;
    SettingsStore &settings;
    KeywordTable keywords;
    std::vector<ActionKind> actionKinds;
    std::string previewFolder;
};

} // namespace tickora
