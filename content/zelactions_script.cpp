// The statement each action writes into its event's block. Values are inserted as the user typed
// them, without escaping: the applet reads them verbatim between its quotes and braces.
#include "content/zelactionassign.h"
#include "content/zelactionaudio.h"
#include "content/zelactioncursor.h"
#include "content/zelactioninternet.h"
#include "content/zelactionoutput.h"
#include "content/zelactionpause.h"
#include "content/zelactionread.h"
#include "content/zelactionscript.h"
#include "content/zelactiontimer.h"
#include "core/paramemitter.h"
#include "core/zelapp.h"
#include "core/zeldoc.h"
#include "publish/pathutils.h"

namespace tickora {

namespace {

// Looks up the keyword through the node's document application, so every statement here depends on
// the node having a document.
std::string Word(const ZelObject &node, const char *word, bool tokenize)
{
    return node.Document()->App().Tokenize(word, tokenize);
}

// Decimal text for a number, e.g. -3 gives "-3".
std::string Number(long value)
{
    std::string out;
    AppendLong(out, value);
    return out;
}

} // namespace

std::string ZelActionAssign::GetScript(const std::string &, const std::string &, bool tokenize)
{
    // Both the variable and the first operand are required for every operation.
    if (variable.empty() || operand1.empty())
        return {};
    const std::string set = Word(*this, "Set", tokenize);
    // Operation 0 is a plain copy: variable x and operand1 5 give Set x=5; with a trailing space.
    if (operation == 0)
        return set + ' ' + variable + '=' + operand1 + "; ";
    // Only operations 1 and 2 are known, and both need the second operand; anything else writes
    // nothing.
    if ((operation != 1 && operation != 2) || operand2.empty())
        return {};
    const std::string verb = Word(*this, operation == 1 ? "Add" : "Sub", tokenize);
    // Variable x, operation 2 and operands a and 3 give Set x=(Sub a 3); with a trailing space,
    // with Set and Sub as the tokenizer returns them.
    return set + ' ' + variable + "=(" + verb + ' ' + operand1 + ' ' + operand2 + "); ";
}

std::string ZelActionScript::GetScript(const std::string &, const std::string &, bool tokenize)
{
    // The applet reads one line; every kind of line break becomes a space.
    const std::string text = ReplaceChars(script, "\r\t\n\f", ' ');
    if (text.empty())
        return {};
    switch (scriptType) {
    case 0:
        if (projectIdentifier.empty())
            return {};
        // Unlike scriptaction.cpp, the identifier is wrapped in plain single quotes here instead
        // of going through QuotedText.
        return Word(*this, "Script", tokenize) + ' ' + Word(*this, "ZeltaScript", tokenize) + " '"
            + projectIdentifier + "' {" + text + "}; ";
    case 1:
        return Word(*this, "Script", tokenize) + ' ' + Word(*this, "JavaScript", tokenize) + " {"
            + text + "}; ";
    case 2:
        // Raw text is written with no keyword, braces or terminating semicolon, so it must already
        // be complete statements.
        return text;
    default:
        return {};
    }
}

std::string ZelActionTimer::GetScript(const std::string &, const std::string &, bool tokenize)
{
    // The timer number is written unchecked; only the duration decides whether a statement
    // appears.
    if (duration <= 0)
        return {};
    return Word(*this, "Timer", tokenize) + ' ' + Number(timerNumber) + ' ' + Number(duration)
        + "; ";
}

std::string ZelActionRead::GetScript(const std::string &, const std::string &, bool tokenize)
{
    if (file.empty())
        return {};
    // Nonzero reset writes True, zero writes False.
    return Word(*this, "Read", tokenize) + " '" + file + "' "
        + Word(*this, reset ? "True" : "False", tokenize) + "; ";
}

std::string ZelActionPause::GetScript(const std::string &, const std::string &, bool tokenize)
{
    if (duration <= 0)
        return {};
    // A positive duration is required; 0 and negative values write nothing.
    return Word(*this, "Pause", tokenize) + ' ' + Number(duration) + "; ";
}

std::string ZelActionInternet::GetScript(const std::string &, const std::string &,
                                         bool tokenize)
{
    if (url.empty())
        return {};
    // An empty target falls back to _self.
    return Word(*this, "Internet", tokenize) + " '" + url + "' '"
        + (target.empty() ? std::string("_self") : target) + "'; ";
}

std::string ZelActionOutput::GetScript(const std::string &, const std::string &, bool tokenize)
{
    // Always writes a statement; the text goes between single quotes as typed.
    return Word(*this, "Output", tokenize) + ' ' + Number(destination) + " '" + text + "'; ";
}

std::string ZelActionCursor::GetScript(const std::string &, const std::string &, bool tokenize)
{
    // Always writes a statement, whatever the cursor number.
    return Word(*this, "Cursor", tokenize) + ' ' + Number(cursor) + "; ";
}

std::string ZelActionAudio::GetScript(const std::string &, const std::string &, bool tokenize)
{
    // Indexed by mode, so mode 0 plays, 1 loops and 2 stops; the range check below keeps the index
    // inside this table.
    static const char *const modeWords[] = {"Play", "Loop", "Stop"};
    // A mode the editor cannot produce (a damaged file) has no word the applet would accept.
    if (file.empty() || mode < 0 || mode > 2)
        return {};
    const std::string head =
        Word(*this, "Audio", tokenize) + ' ' + Word(*this, modeWords[mode], tokenize) + ' ';
    // When ClassifyPath returns 2, the file is written quoted as given.
    if (ClassifyPath(file) == 2)
        return head + '\'' + file + "'; ";
    // Otherwise the document registers the file through AddAudio, and the number it returns is
    // written in place of the file.
    return head + Number(Document()->AddAudio(file)) + "; ";
}

} // namespace tickora
