// The headline applet's page, parameter block and input file, and the commands that save them
// or put the segment on the clipboard.
#include "content/document.h"

#include "content/application.h"
#include "content/dynamictext.h"
#include "content/objectproject.h"
#include "core/paramemitter.h"
#include "core/pathutils.h"
#include "core/platform.h"
#include "core/replacefile.h"
#include "core/textsink.h"
#include "resources/ids/messageids.h"
#include "resources/stringtable.h"

namespace tickora {

namespace {

// The notice of the page's comment line and of its "Copyright" parameter. The applet shows
// neither; they stay fixed so that regenerated pages compare equal.
const char commentNotice[] = "- regenerate this page from its project rather than editing it ";
const char copyrightNotice[] = "Copyright (C) Zelta. All rights reserved.";

const char lineEnd[] = "\r\n";

// The settings the page reads from the project, at their defaults when the document has no
// project (an emptied document still generates a well-formed page).
struct PageSettings {
    std::string identifier;
    int width = 250;
    int height = 150;
    std::string codeBase;
    bool readFromFile = false;
    std::string inputFile = "headline.txt";
    long reloadInterval = 300;
    bool tokenize = true;
    bool exportAllTokens = false;
};

PageSettings SettingsOf(const Node *root, const std::string &productName)
{
    PageSettings s;
    s.identifier = productName;
    if (const auto *project = dynamic_cast<const ObjectProject *>(root)) {
        s.identifier = project->identifier;
        s.width = project->width;
        s.height = project->height;
        s.codeBase = project->codeBase;
        s.readFromFile = project->readFromFile != 0;
        s.inputFile = project->inputFile;
        s.reloadInterval = project->reloadInterval;
        s.tokenize = project->tokenize != 0;
        s.exportAllTokens = project->exportAllTokens != 0;
    }
    return s;
}

// Numbers the images of a subtree in the order CollectScript builds its text: children first.
void NumberImagesOf(TreeItem *item)
{
    for (TreeItem *child = item->FirstChild(); child; child = child->NextSibling())
        NumberImagesOf(child);
    if (Node *node = item->GetNode())
        node->NumberImages();
}

// The published names joined by '|', a name at a time: a page of many images never holds the
// joined list beside the list.
void AppendPublishedNames(SplitParamWriter &param, const std::vector<std::string> &names)
{
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i)
            param.Append("|", 1);
        const std::string_view name = PageResourceNameIn(names[i]);
        param.Append(name.data(), name.size());
    }
}

// The script of a page whose project reads an input file: read it now, and again on timer 0
// when a reload interval is set.
std::string ReadInputFileScript(Application &app, const PageSettings &s)
{
    const bool t = s.tokenize;
    const std::string quotedFile = QuotedText(s.inputFile);
    std::string script = app.Tokenize("Read", t) + " " + quotedFile + " " + app.Tokenize("True", t)
        + "; ";
    if (s.reloadInterval > 0) {
        const std::string millis = std::to_string(s.reloadInterval * 1000L);
        script += app.Tokenize("Timer", t) + " 0 " + millis + "; " + app.Tokenize("Set", t)
            + " OnTimer0={" + app.Tokenize("Read", t) + " " + quotedFile + " "
            + app.Tokenize("True", t) + "; " + app.Tokenize("Timer", t) + " 0 " + millis + "}; ";
    }
    return script;
}

// The script player's address: beside the applet's code, in the code base when there is one.
std::string ScriptPlayerSource(const std::string &applet, const std::string &codeBase)
{
    std::string source = applet + ".js";
    if (!codeBase.empty()) {
        const char last = codeBase.back();
        source = codeBase + (last == '/' || last == '\\' ? "" : "/") + source;
    }
    return source;
}

// A typed text inside a double-quoted attribute: a double quote in it would end the attribute
// and make the rest of the text markup, and a line break would split the element's line, so
// they go as the references the browser reads back as typed.
std::string AttributeText(const std::string &text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '"')
            out += "&quot;";
        else if (c == '\r')
            out += "&#13;";
        else if (c == '\n')
            out += "&#10;";
        else
            out += c;
    }
    return out;
}

void AddLine(std::string &page, const std::string &text)
{
    page += text;
    page += lineEnd;
}

// The page up to the applet's own parameters: the document's head (form 0 a page, 1 the
// preview, 2 the segment), the generator's comment, the APPLET line and its fixed parameters.
std::string PageHead(const Application &app, const PageSettings &s, int form)
{
    std::string page;
    if (form != 2) {
        AddLine(page, "<HTML>");
        if (form == 1)
            AddLine(page, "<TITLE>" + app.productName + " Preview</TITLE>");
        AddLine(page,
                "<BODY TEXT=\"#FFFFFF\" BGCOLOR=\"#000000\" LINK=\"#C0C0C0\" "
                "VLINK=\"#666666\" ALINK=\"#999999\">");
    }
    if (form == 1) {
        AddLine(page, "");
        AddLine(page, "");
        page += "<CENTER>";
    }
    AddLine(page,
            "<!-- This applet was created by " + app.productName + " Version " + app.programVersion
                + "." + app.programBuild + " " + commentNotice + "-->");

    const std::string size = "WIDTH=" + std::to_string(s.width)
        + " HEIGHT=" + std::to_string(s.height) + ">";
    if (!s.codeBase.empty() && form != 1)
        AddLine(page,
                "<APPLET CODE=" + app.appletName + " CODEBASE=\"" + AttributeText(s.codeBase)
                    + "\" ARCHIVE=" + app.appletName + ".jar " + size);
    else
        AddLine(page,
                "<APPLET CODE=" + app.appletName + ".class ARCHIVE=" + app.appletName + ".jar "
                    + size);

    page += WriteStringParam(PageMode, "cabbase", app.appletName + ".cab", "", false);
    page += WriteStringParam(PageMode, "name", s.identifier, "", false);
    page += WriteStringParam(PageMode, "Copyright", copyrightNotice, "", false);
    page += WriteStringParam(PageMode, "GenVersion", app.programVersion + "." + app.programBuild,
                             "", false);
    return page;
}

// The page after the applet's parameters: the message for browsers without Java, the end of
// the applet, the script player's line and the end of the document.
std::string PageTail(const Application &app, const PageSettings &s, int form)
{
    std::string page;
    if (!app.nonJavaMessage.empty()) {
        AddLine(page, "<BLOCKQUOTE>");
        AddLine(page, "<HR>");
        AddLine(page, app.nonJavaMessage);
        AddLine(page, "<HR>");
        AddLine(page, "</BLOCKQUOTE>");
    }
    AddLine(page, "</APPLET>");
    if (app.scriptPlayer == 1) {
        // Today's browsers run no applets: the script player takes the applet element's place.
        // It lives where the applet's code does, so it follows the code base like the applet.
        const bool inCodeBase = !s.codeBase.empty() && form != 1;
        AddLine(
            page,
            "<SCRIPT SRC=\""
                + AttributeText(ScriptPlayerSource(app.appletName, inCodeBase ? s.codeBase : ""))
                + "\"></SCRIPT>");
    }
    if (form == 1)
        AddLine(page, "</CENTER>");
    if (form != 2) {
        AddLine(page, "</BODY>");
        AddLine(page, "</HTML>");
    }
    return page;
}

} // namespace

void Document::WriteParameters(int mode, const std::string &initialScript, TextSink &out)
{
    Application &app = App();
    const PageSettings s = SettingsOf(RootNode(), app.productName);
    app.ClearUsedTokens();
    ClearResourceLists();

    // The script goes out as it is built, a headline at a time, cut into parameters and escaped
    // on the way (numeric character references in page form, backslashes in file form): a
    // large project's script is never held whole.
    SplitParamWriter script(out, "Script", mode);
    script.Append(initialScript + WriteConfigText(app, s.tokenize));
    if (TreeItem *root = Tree().RootItem()) {
        auto *project = dynamic_cast<ObjectProject *>(root->GetNode());
        if (project) {
            // The project's statements come first, but its own images are numbered after the
            // headlines' (the tree's text is written children first). A project that names no
            // image leaves the numbers to the walk below; one that does has the tree's images
            // numbered first and its statements made again.
            std::string statements = project->ScriptStatements(s.tokenize);
            if (!imageList.empty()) {
                ClearResourceLists();
                NumberImagesOf(root);
                statements = project->ScriptStatements(s.tokenize);
            }
            script.Append(statements);
            // One buffer takes each top-level node's text in turn; one that grew for a huge text
            // is let go at once rather than held to the end of the page.
            constexpr std::size_t kKeptStatement = std::size_t(1) << 20;
            std::string statement;
            for (TreeItem *child = root->FirstChild(); child; child = child->NextSibling()) {
                const std::string contribution = project->GetChildScript(child->GetNode(),
                                                                         s.tokenize);
                statement.clear();
                AppendCollectedScript(statement, contribution, child, s.tokenize);
                script.Append(statement);
                if (statement.capacity() > kKeptStatement)
                    std::string().swap(statement);
            }
            script.Append(project->ScriptEnd(s.tokenize));
        } else {
            script.Append(CollectScript(std::string(), root, s.tokenize));
        }
    }
    script.Finish();
    auto writeParam = [&out, mode](const char *name, const std::string &value) {
        SplitParamWriter param(out, name, mode);
        param.Append(value);
        param.Finish();
    };
    auto writeNames = [&out, mode](const char *name, const std::vector<std::string> &names) {
        SplitParamWriter param(out, name, mode);
        AppendPublishedNames(param, names);
        param.Finish();
    };
    if (!imageList.empty())
        writeNames("Images", imageList);
    if (!audioList.empty())
        writeNames("Audio", audioList);
    writeParam("Tokens", app.GetTokenList(s.exportAllTokens));
}

void Document::WritePage(int form, TextSink &out)
{
    Application &app = App();
    const PageSettings s = SettingsOf(RootNode(), app.productName);
    app.ClearUsedTokens();

    std::string head = PageHead(app, s, form);
    if (form != 1 && s.readFromFile) {
        // The page only tells the applet to read the input file, and to read it again on
        // timer 0 when an interval is set; everything else travels in that file.
        head += tickora::WriteStringParam(PageMode, "Script0", ReadInputFileScript(app, s), "",
                                          false);
        head += SplitParam("Tokens", app.GetTokenList(s.exportAllTokens), PageMode);
        out.Put(head);
        // Refreshes the file lists for publishing; the page carries none of it.
        NullSink none;
        WriteParameters(PageMode, std::string(), none);
    } else {
        // The block is nearly the whole page: it goes out as it is built, after the head.
        out.Put(head);
        WriteParameters(PageMode, std::string(), out);
    }
    out.Put(PageTail(app, s, form));
}

void Document::ReportWriteError(const std::string &path, const std::string &error)
{
    GetPlatform().MessageBox("An error occurred while writing " + path + ".\n"
                                 + ReasonSentence(error),
                             MsgButtons::Ok, MsgIcon::Error);
}

bool Document::WriteTextFile(const std::string &path, const std::string &text)
{
    std::string error;
    if (ReplaceFile(path, text.data(), text.size(), error))
        return true;
    ReportWriteError(path, error);
    return false;
}

bool Document::SaveHtml(std::string &path, bool ask, bool forPreview)
{
    if (ask) {
        FileDialogRequest request;
        request.defaultExtension = "html";
        request.filter = "HTML Files (*.html, *.htm)|*.htm;*.html|All Files (*.*)|*.*||";
        request.overwritePrompt = true;
        std::string chosen = path;
        if (!GetPlatform().SaveFileDialog(chosen, request))
            return false;
        path = chosen;
    }
    if (forPreview) {
        std::string error;
        if (ReplaceFileWith(
                path, [this](TextSink &out) { WritePage(1, out); }, error))
            return true;
        ReportWriteError(path, error);
        return false;
    }
    // The Resources dialog shows the page, so this one is built whole.
    const std::string page = WritePage(0);
    if (!WriteTextFile(path, page))
        return false;
    ShowResourcesDialog(page);
    return true;
}

bool Document::SaveInputFile(std::string &path, bool ask)
{
    if (ask) {
        FileDialogRequest request;
        request.defaultExtension = "txt";
        request.filter = App().productName + " (*.txt, *.dat)|*.txt;*.dat|All Files (*.*)|*.*||";
        request.overwritePrompt = true;
        std::string chosen = path;
        if (!GetPlatform().SaveFileDialog(chosen, request))
            return false;
        path = chosen;
    }
    std::string error;
    if (ReplaceFileWith(
            path, [this](TextSink &out) { WriteParameters(InputFileMode, std::string(), out); },
            error))
        return true;
    ReportWriteError(path, error);
    return false;
}

void Document::CopySegmentToClipboard()
{
    const std::string segment = WritePage(2);
    if (!GetPlatform().SetClipboardText(segment)) {
        GetPlatform().MessageBox(LoadString(kMsgClipboardOpenFailed), MsgButtons::Ok,
                                 MsgIcon::Warning);
        return;
    }
    ShowResourcesDialog(segment);
}

} // namespace tickora
