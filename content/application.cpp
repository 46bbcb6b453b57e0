// The application object: action kinds, keyword tables, the page protocol, the headline
// applet's settings and the start-up and shutdown steps that need no window.
#include "content/application.h"

#include "content/document.h"
#include "core/nodekindregistry.h"
#include "core/pathutils.h"
#include "core/platform.h"
#include "core/settingsstore.h"
#include "publish/browserlaunch.h"
#include "publish/previewfiles.h"
#include "resources/ids/commandids.h"
#include "resources/ids/messageids.h"
#include "resources/stringtable.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace tickora {

// Index i is the fallback for key i+1, so kDefaultDays[0] backs "Day1"; ReadSettings falls back to
// these, and WriteSettings always stores the current names.
const char *const Application::kDefaultDays[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};
const char *const Application::kDefaultMonths[12] = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
const char *const Application::kDefaultMeridiems[2] = {"AM", "PM"};

namespace {

// Section names in the settings store: "Options" holds the applet settings, "Settings" holds only
// the window placement.
const char *const kOptions = "Options";
const char *const kSettings = "Settings";
const char *const kWindowPos = "WindowPos";

// Fallbacks when the store has no "WebAddress" or "FaqAddress"; FaqAddress fills in the pattern's
// "%s".
const char *const kDefaultWebAddress = "https://www.zelta.example/";
const char *const kDefaultFaqAddress = "https://www.zelta.example/%s/faq.html";

// One-based settings key: NumberedName("Day", 0) gives "Day1", NumberedName("Month", 11) gives
// "Month12".
std::string NumberedName(const char *stem, std::size_t index)
{
    return stem + std::to_string(index + 1);
}

// One number of a "WindowPos" value. Leading blanks are allowed as the C library's scanning
// allows them; anything that is not a whole number of the field's type fails the whole value.
bool ParseNumber(const char *&p, bool isUnsigned, long long &out)
{
    while (*p == ' ' || *p == '\t')
        ++p;
    // A minus sign fails an unsigned field outright, even "-0", which would otherwise pass the
    // range check as zero.
    if (isUnsigned && *p == '-')
        return false;
    // Only a digit or a sign may follow the blanks, so a newline or other whitespace that strtoll
    // would skip fails here instead.
    if (!std::isdigit(static_cast<unsigned char>(*p)) && *p != '-' && *p != '+')
        return false;
    // Cleared so that an ERANGE set by this strtoll call, not by an earlier call, decides the
    // overflow case.
    errno = 0;
    char *end = nullptr;
    const long long value = std::strtoll(p, &end, 10);
    if (end == p || errno != 0)
        return false;
    // Unsigned fields take 0 to UINT_MAX and signed ones the int range; with 32-bit int,
    // "4294967296" fails for the flags and "-2147483649" fails for a coordinate.
    const long long low = isUnsigned ? 0 : std::numeric_limits<int>::min();
    const long long high = isUnsigned ? static_cast<long long>(std::numeric_limits<unsigned>::max())
                                      : std::numeric_limits<int>::max();
    if (value < low || value > high)
        return false;
    out = value;
    // The cursor moves only on success, leaving p on the first unread character for the caller's
    // comma check.
    p = end;
    return true;
}

} // namespace

Application::Application(Platform &platform, SettingsStore &settings)
    : platform(platform), settings(settings)
{
}

Application::~Application() = default;

// Settings are read before the action kinds and tokens are set up; the result is always true.
bool Application::InitInstance()
{
    linkAddresses = {"https://www.zelta.example/", "mailto:tickora@zelta.example"};
    fontNames = {"Arial", "TimesRoman", "Courier"};
    ReadSettings();
    // The order is the order the Actions dialog offers them in: the order of registration.
    for (const NodeKind &kind : NodeKindRegistry::Global().Kinds()) {
        // Only registry kinds flagged as actions are offered; other content kinds are skipped.
        if (kind.action)
            RegisterActionKind(kind.name, kind.code, kind.bitmapId);
    }
    BuildTokenTable();
    return true;
}

void Application::RegisterActionKind(const std::string &name, std::int32_t code,
                                     std::int32_t bitmapId)
{
    actionKinds.push_back(ActionKind{name, code, bitmapId});
}

void Application::BuildTokenTable()
{
    keywords.AddScriptWords();
    keywords.AddProjectWords();
}

bool Application::CommitPages()
{
    // Pages clear `pagesValid` when they refuse; with no page open nothing can refuse.
    pagesValid = true;
    if (document)
        document->UpdateAllViews(HINT_COMMIT);
    // False when any page cleared pagesValid while it handled HINT_COMMIT.
    return pagesValid;
}

void Application::RefreshPages()
{
    if (document)
        document->UpdateAllViews(HINT_REFRESH);
}

void Application::ExitInstance()
{
    // Settings are written first; PreviewFolder() may work out the folder here if no preview was
    // ever made.
    WriteSettings();
    EmptyPreviewFolder(PreviewFolder());
    actionKinds.clear();
    keywords.Clear();
}

const std::string &Application::PreviewFolder()
{
    // Worked out on first use from the program folder and kept for the rest of the session.
    if (previewFolder.empty())
        previewFolder = PreviewFolderFor(platform.ProgramFolder());
    return previewFolder;
}

std::string Application::PreviewPagePath()
{
    // For example, the preview folder followed by "~Tickora.html", because appletName is
    // "Tickora".
    return PreviewFolder() + "~" + appletName + ".html";
}

void Application::OpenInBrowser(const std::string &address)
{
    BrowserSettings browser;
    browser.browser = browserPath;
    browser.passAsLocalFile = browserLocal != 0;
    browser.setClassPath = browserClassPath != 0;
    const BrowserLaunch launch = PlanBrowserLaunch(browser, platform.ProgramFolder(), address);
    // The plan chooses between handing the address to the system's URL handler and starting the
    // configured browser with its own arguments and environment.
    const bool started = launch.defaultHandler
        ? platform.OpenUrl(launch.address)
        : platform.StartProcess(launch.program, launch.arguments, launch.environment);
    if (!started)
        platform.MessageBox(LoadString(kMsgBrowserFailed), MsgButtons::Ok, MsgIcon::Error);
}

void Application::ReadSettings()
{
    // Loaded from the string table first, so it is the fallback when "NonJavaMessage" is not
    // stored.
    nonJavaMessage = LoadString(kMsgNonJavaBrowser);
    auto readString = [this](const std::string &name, const std::string &fallback) {
        return settings.GetString(kOptions, name).value_or(fallback);
    };
    browserPath = readString("Browser", std::string());
    browserLocal = settings.GetInt(kOptions, "BrowserLocal").value_or(0);
    browserClassPath = settings.GetInt(kOptions, "BrowserClasspath").value_or(0);
    nonJavaMessage = readString("NonJavaMessage", nonJavaMessage);
    for (std::size_t i = 0; i < dayNames.size(); ++i)
        dayNames[i] = readString(NumberedName("Day", i), kDefaultDays[i]);
    for (std::size_t i = 0; i < monthNames.size(); ++i)
        monthNames[i] = readString(NumberedName("Month", i), kDefaultMonths[i]);
    for (std::size_t i = 0; i < meridiemNames.size(); ++i)
        meridiemNames[i] = readString(NumberedName("Meridiem", i), kDefaultMeridiems[i]);
    // Missing integers default to 0 for the browser flags and to 1 for the script player.
    scriptPlayer = settings.GetInt(kOptions, "ScriptPlayer").value_or(1);
    webAddress = readString("WebAddress", kDefaultWebAddress);
    faqAddressPattern = readString("FaqAddress", kDefaultFaqAddress);
}

std::string Application::FaqAddress() const
{
    // Only the placeholder is replaced: the pattern is never used as a format, so a stray
    // "%" in a stored address cannot read past the arguments.
    std::string address = faqAddressPattern;
    // Only the first "%s" is replaced: "/%s/faq.html" becomes "/Tickora/faq.html"; a pattern
    // without it is returned unchanged.
    const std::size_t at = address.find("%s");
    if (at != std::string::npos)
        address.replace(at, 2, appletName);
    return address;
}

void Application::WriteSettings()
{
    settings.SetString(kOptions, "NonJavaMessage", nonJavaMessage);
    for (std::size_t i = 0; i < dayNames.size(); ++i)
        settings.SetString(kOptions, NumberedName("Day", i), dayNames[i]);
    for (std::size_t i = 0; i < monthNames.size(); ++i)
        settings.SetString(kOptions, NumberedName("Month", i), monthNames[i]);
    for (std::size_t i = 0; i < meridiemNames.size(); ++i)
        settings.SetString(kOptions, NumberedName("Meridiem", i), meridiemNames[i]);
    settings.SetString(kOptions, "Browser", browserPath);
    settings.SetInt(kOptions, "BrowserLocal", browserLocal);
    settings.SetInt(kOptions, "BrowserClassPath", browserClassPath);
    settings.SetInt(kOptions, "ScriptPlayer", scriptPlayer);
}

std::optional<WindowPlacement> Application::ReadWindowPlacement()
{
    // Expected form: ten comma-separated numbers, with flags and showCmd unsigned and the eight
    // coordinates signed, e.g. "0,1,-1,-1,-1,-1,10,20,810,620".
    const std::optional<std::string> text = settings.GetString(kSettings, kWindowPos);
    if (!text)
        return std::nullopt;
    long long numbers[10];
    const char *p = text->c_str();
    for (int i = 0; i < 10; ++i) {
        if (i > 0) {
            // Blanks may come before a number but not before a comma, so "1, 2" parses and "1 ,2"
            // fails.
            if (*p != ',')
                return std::nullopt;
            ++p;
        }
        // Any bad field discards the whole placement rather than returning part of it.
        if (!ParseNumber(p, i < 2, numbers[i]))
            return std::nullopt;
    }
    while (*p == ' ' || *p == '\t')
        ++p;
    // Trailing blanks are allowed; the length comparison also rejects a value with an embedded
    // NUL, where parsing stopped before the real end.
    if (*p != '\0' || p != text->c_str() + text->size())
        return std::nullopt;

    WindowPlacement placement;
    placement.flags = static_cast<unsigned>(numbers[0]);
    placement.showCmd = static_cast<unsigned>(numbers[1]);
    placement.minX = static_cast<int>(numbers[2]);
    placement.minY = static_cast<int>(numbers[3]);
    placement.maxX = static_cast<int>(numbers[4]);
    placement.maxY = static_cast<int>(numbers[5]);
    placement.left = static_cast<int>(numbers[6]);
    placement.top = static_cast<int>(numbers[7]);
    placement.right = static_cast<int>(numbers[8]);
    placement.bottom = static_cast<int>(numbers[9]);
    return placement;
}

void Application::WriteWindowPlacement(const WindowPlacement &placement)
{
    // Ten numbers of at most 11 characters each plus nine commas need 119 characters, which fits
    // in 160.
    char buffer[160];
    // Same order and signedness that ReadWindowPlacement parses, so a written value reads back.
    std::snprintf(buffer, sizeof buffer, "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d", placement.flags,
                  placement.showCmd, placement.minX, placement.minY, placement.maxX, placement.maxY,
                  placement.left, placement.top, placement.right, placement.bottom);
    settings.SetString(kSettings, kWindowPos, buffer);
}

} // namespace tickora
