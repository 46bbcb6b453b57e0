/*
 * Shows help for ids and topics through a HelpOutput, keeping its shared state on the Application:
 * the lock flag and the last topic and anchor shown. ShowHelpForId loads an id's help string,
 * fills the tooltip and status text, then hands the topic to ShowHelp. ShowHelp builds an address
 * from the help folder or takes a raw one, then either navigates the Info window or opens the
 * address externally. The remembered topic lets a repeated request skip navigation, and the lock
 * stops navigation altogether.
 */
#include "workspace/help/helpsystem.h"

#include "content/application.h"
#include "resources/ids/messageids.h"
#include "resources/stringtable.h"
#include "workspace/help/helpoutput.h"

#include <fstream>

namespace tickora {

namespace {
constexpr unsigned kHelpBase = 65536;
constexpr unsigned kPageHelpContext = 131172;
constexpr std::size_t kMaxTooltip = 78;

bool FileExists(const std::string &path)
{
    std::ifstream f(path);
    return f.good();
}
} // namespace

HelpSystem::HelpSystem(Application &app, HelpOutput &output, std::string helpFolder)
    : app(app), output(output), helpFolder(std::move(helpFolder))
{
    // The trailing slash lets ShowHelp append "<topic>.html" directly; an empty folder stays
    // empty, so page paths are then relative to the working directory.
    if (!this->helpFolder.empty() && this->helpFolder.back() != '/')
        this->helpFolder += '/';
}

bool HelpSystem::ShowHelpForId(int id, std::string *tooltip, bool passive)
{
    if (id == 0 || !HasString(id))
        return false;
    const HelpString help = LoadHelpString(id);
    // An id whose string exists but loads empty counts as having no help.
    if (LoadString(id).empty())
        return false;
    if (tooltip)
        *tooltip = help.title.substr(0, kMaxTooltip);
    output.SetStatusText(help.description);
    // A passive request under the lock still updates the tooltip and status text; only the page
    // stays put.
    if (passive && app.helpLocked)
        return true;
    ShowHelp(help.topic, help.anchor, passive, false);
    return true;
}

void HelpSystem::ShowHelp(const std::string &topic, const std::string &anchor, bool passive,
                          bool isAddress)
{
    if (!passive && !output.InfoVisible() && output.BrowserAvailable())
        output.ShowInfo();
    // Asking again for the topic and anchor already shown does not reload the page.
    if (app.helpLocked || (topic == app.lastHelpTopic && anchor == app.lastHelpAnchor))
        return;
    std::string address;
    if (isAddress) {
        address = topic;
    } else {
        address = helpFolder + topic + ".html";
        // With no page file for the topic, nothing is shown and the remembered topic is left
        // unchanged.
        if (!FileExists(address))
            return;
    }
    if (!anchor.empty())
        address += "#" + anchor;
    if (output.BrowserAvailable()) {
        output.Navigate(address);
        app.lastHelpTopic = topic;
        app.lastHelpAnchor = anchor;
    } else {
        if (!passive)
            output.OpenExternal(address);
        // Forgetting the topic makes the next request for it try again.
        app.lastHelpTopic.clear();
        app.lastHelpAnchor.clear();
    }
    // A raw address is never remembered, so asking for it again always navigates again.
    if (isAddress) {
        app.lastHelpTopic.clear();
        app.lastHelpAnchor.clear();
    }
}

void HelpSystem::HelpIndex()
{
    app.helpLocked = false;
    if (output.BrowserAvailable())
        ShowHelp("index", {}, false, false);
}

void HelpSystem::HelpContents()
{
    app.helpLocked = false;
    // Forgetting the topic forces navigation even when the contents page is already shown.
    app.lastHelpTopic.clear();
    app.lastHelpAnchor.clear();
    ShowHelp("contents", {}, false, false);
}

void HelpSystem::ToggleLock()
{
    app.helpLocked = !app.helpLocked;
}

void HelpSystem::OnPageHelpKey(int pageId)
{
    recordedPageId = pageId;
    OnHelpContext(kPageHelpContext);
}

void HelpSystem::OnHelpContext(unsigned context)
{
    if (context < kHelpBase)
        return;
    // Example: context 65578 gives id 42 (65578 − 65536); contexts below 65536 are ignored.
    const int id = context == kPageHelpContext ? recordedPageId
                                               : static_cast<int>(context - kHelpBase);
    ShowHelpForId(id, nullptr, false);
}

void HelpSystem::ShowIdleText()
{
    output.SetStatusText(LoadString(kMsgIdle));
}

} // namespace tickora
