/*
 * Looks texts up by numeric id. The entries of three included fragments go once, on first use,
 * into a hash map that every lookup shares. FormatString fills %1 and %2 into a loaded text, and
 * LoadHelpString splits one into at most four newline-separated parts.
 */
#include "resources/stringtable.h"

#include "resources/ids/aboutdialogids.h"
#include "resources/ids/actionsdialogids.h"
#include "resources/ids/assignpageids.h"
#include "resources/ids/audiopageids.h"
#include "resources/ids/backgroundpageids.h"
#include "resources/ids/borderpageids.h"
#include "resources/ids/browserpageids.h"
#include "resources/ids/commandids.h"
#include "resources/ids/conditionspageids.h"
#include "resources/ids/configtextpageids.h"
#include "resources/ids/copydialogids.h"
#include "resources/ids/cursorpageids.h"
#include "resources/ids/fontpageids.h"
#include "resources/ids/foregroundpageids.h"
#include "resources/ids/headlinepageids.h"
#include "resources/ids/inputdetailsids.h"
#include "resources/ids/internetpageids.h"
#include "resources/ids/linkpageids.h"
#include "resources/ids/messageids.h"
#include "resources/ids/nonjavapageids.h"
#include "resources/ids/optionssheetids.h"
#include "resources/ids/outputactionpageids.h"
#include "resources/ids/outputpageids.h"
#include "resources/ids/pausepageids.h"
#include "resources/ids/projectpageids.h"
#include "resources/ids/publishdialogids.h"
#include "resources/ids/readpageids.h"
#include "resources/ids/resourcesdialogids.h"
#include "resources/ids/scriptpageids.h"
#include "resources/ids/scrollpageids.h"
#include "resources/ids/startupdialogids.h"
#include "resources/ids/stylepageids.h"
#include "resources/ids/timerpageids.h"
#include "resources/ids/windowids.h"

#include <unordered_map>

namespace tickora {

namespace {

struct Entry {
    int id;
    const char *text;
};

// The table is kept in fragments by area so that each area's strings stay together.
const Entry kEntries[] = {
#include "resources/strings_core.inc"
#include "resources/strings_project_pages.inc"
#include "resources/strings_workspace.inc"
};

const std::unordered_map<int, const char *> &Table()
{
    // As a function-local static, the map is built on the first call only, and C++ runs that build
    // once even when threads race to it.
    static const std::unordered_map<int, const char *> table = [] {
        std::unordered_map<int, const char *> t;
        // emplace never overwrites, so if an id appears twice the earlier entry wins; only the
        // pointers to the literals are stored.
        for (const Entry &e : kEntries)
            t.emplace(e.id, e.text);
        return t;
    }();
    return table;
}

} // namespace

std::string LoadString(int id)
{
    auto it = Table().find(id);
    // An unknown id gives an empty string, not an error; HasString tells it apart from an empty
    // text.
    return it == Table().end() ? std::string() : std::string(it->second);
}

bool HasString(int id)
{
    return Table().count(id) != 0;
}

std::string FormatString(int id, const std::string &arg1, const std::string &arg2)
{
    const std::string text = LoadString(id);
    std::string out;
    out.reserve(text.size() + arg1.size() + arg2.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only %1 and %2 are replaced, and an argument is not scanned again; %3 or a final % stays
        // as written. "Copy %1 to %2" with a and b gives "Copy a to b".
        if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == '1' || text[i + 1] == '2')) {
            out += text[i + 1] == '1' ? arg1 : arg2;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

HelpString LoadHelpString(int id)
{
    HelpString h;
    const std::string text = LoadString(id);
    std::string *parts[] = {&h.description, &h.title, &h.topic, &h.anchor};
    std::size_t part = 0, start = 0;
    // Running to i == size closes the last part without a trailing newline: two lines D and T fill
    // description and title, leaving topic and anchor empty; lines after the fourth are dropped.
    for (std::size_t i = 0; i <= text.size() && part < 4; ++i) {
        if (i == text.size() || text[i] == '\n') {
            *parts[part++] = text.substr(start, i - start);
            start = i + 1;
        }
    }
    return h;
}

} // namespace tickora
