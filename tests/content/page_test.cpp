// The page forms' special cases, the read-from-file page, saving the page and the input file,
// the segment on the clipboard, the image and audio lists and the resource list.
#include "content/application.h"
#include "content/document.h"
#include "content/dynamictext.h"
#include "content/objectheadline.h"
#include "content/objectproject.h"
#include "core/nameindex.h"
#include "core/paramemitter.h"
#include "core/pathutils.h"
#include "core/settingsstore.h"
#include "resources/ids/dynamictextids.h"
#include "support/fakeplatform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace tickora {
namespace {

namespace fs = std::filesystem;

// Records the page text handed to each resources dialog, in call order. Tests can then count the
// dialogs and compare each text with WritePage output; everything else behaves as FakePlatform.
class RecordingPlatform : public FakePlatform
{
public:
    void ShowResourcesDialog(Document &, const std::string &pageText) override
    {
        resourcesDialogs.push_back(pageText);
    }
    std::vector<std::string> resourcesDialogs;
};

// Reads the whole file in binary mode, so "\r\n" pairs come back unchanged. A file that cannot be
// opened reads as an empty string.
std::string ReadFile(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Each test gets an initialized application attached to a fresh document, plus its own temporary
// folder from mkdtemp. TearDown detaches the document, deletes the folder with everything in it
// and resets the program folder. Two tests set that folder, and it is not part of this fixture.
class PageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app.InitInstance();
        app.document = &doc;
        doc.OnNewDocument();
        // mkdtemp rewrites the trailing XXXXXX in place, so the pattern must be a writable array,
        // not a string literal. It returns null on failure.
        char pattern[] = "/tmp/tickora-page-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override
    {
        app.document = nullptr;
        fs::remove_all(dir);
        SetProgramFolder({});
    }

    // The dynamic_cast result is dereferenced without a check; this relies on OnNewDocument in
    // SetUp leaving a project at the root.
    ObjectProject &Project()
    {
        return *dynamic_cast<ObjectProject *>(doc.Tree().RootItem()->GetNode());
    }
    // Returns the root's first child, the headline the new document starts with. Headlines added
    // by AddImageHeadline go after it.
    ObjectHeadline &Headline()
    {
        return *dynamic_cast<ObjectHeadline *>(doc.Tree().RootItem()->FirstChild()->GetNode());
    }
    // Creates an image headline under the project and inserts it as the root's last child.
    // Successive calls therefore keep their order in the tree and in the image numbering.
    ObjectHeadline &AddImageHeadline(const std::string &image)
    {
        auto *h = new ObjectHeadline(&doc, &Project());
        h->type = ObjectHeadline::TypeImage;
        h->image = image;
        h->InsertIntoTree(&doc, false, doc.Tree().RootItem(), ItemTree::Last);
        return *h;
    }
    // Returns the first line starting with "<PARAM NAME=", the name and a space, without its
    // "\r\n". The trailing space keeps "Script1" from matching "Script10". It is empty when the
    // parameter is absent, and with no line break after it, substr takes the rest of the page.
    static std::string ParamLine(const std::string &page, const std::string &name)
    {
        const std::string head = "<PARAM NAME=" + name + " ";
        const std::size_t start = page.find(head);
        if (start == std::string::npos)
            return {};
        return page.substr(start, page.find("\r\n", start) - start);
    }

    // Members are built in declaration order. The platform and settings must exist before app
    // takes references to them, and app must exist before doc.
    RecordingPlatform platform;
    MemorySettingsStore settings;
    Application app{platform, settings};
    Document doc{app};
    fs::path dir;
};

// With readFromFile on, the published page's script only reads the input file, and the headline
// and image parameters are left out.
TEST_F(PageTest, ReadFromFilePageCarriesOnlyTheReadScript)
{
    Project().readFromFile = 1;
    Project().tokenize = 0;
    Project().reloadInterval = 0;
    AddImageHeadline("a.gif");
    const std::string page = doc.WritePage(0);
    EXPECT_EQ(ParamLine(page, "Script0"),
              "<PARAM NAME=Script0 VALUE=\"Read 'headline.txt' True; \">");
    EXPECT_EQ(ParamLine(page, "Tokens0"), "<PARAM NAME=Tokens0 VALUE=\"+read,9,true,1+\">");
    EXPECT_EQ(ParamLine(page, "Script1"), "");
    EXPECT_EQ(ParamLine(page, "Images0"), "");
    // The page's generation still refreshed the lists the resource list is made from.
    EXPECT_EQ(doc.imageList, std::vector<std::string>{"a.gif"});

    // The preview ignores the switch; tokenized, the read script uses the tokens.
    EXPECT_NE(ParamLine(doc.WritePage(1), "Images0"), "");
    // When tokenized, the statements appear as token numbers, and the reloadInterval of 30 appears
    // as 30000 twice: once in the statements that run at once and once inside OnTimer0. Tokens0 is
    // then absent, and a Tokens4 line appears only with exportAllTokens set.
    Project().tokenize = 1;
    Project().reloadInterval = 30;
    EXPECT_EQ(ParamLine(doc.WritePage(0), "Script0"),
              "<PARAM NAME=Script0 VALUE=\"9 'headline.txt' 1; 2 0 30000; 7 OnTimer0={9 "
              "'headline.txt' 1; 2 0 30000}; \">");
    EXPECT_EQ(ParamLine(doc.WritePage(0), "Tokens0"), "");
    Project().exportAllTokens = 1;
    EXPECT_NE(ParamLine(doc.WritePage(0), "Tokens4"), "");
}

// The input file name goes into the read statement as typed, "&#" and all. A headline's text in
// the parameter block has "&#" written as "&amp#". The preview form is used for the headline
// because it ignores readFromFile.
TEST_F(PageTest, ReadScriptIsNotEscapedLikeTheParameterBlock)
{
    Project().readFromFile = 1;
    Project().inputFile = "a&#1.txt";
    EXPECT_NE(doc.WritePage(0).find("'a&#1.txt'"), std::string::npos);
    Headline().text = "&#1";
    EXPECT_NE(doc.WritePage(1).find("'&amp#1'"), std::string::npos);
}

// Texts a user types reach the page as data, never as markup: a quote in a headline's status
// once ended the Script parameter's attribute, losing every later headline and turning a later
// address into a live element.
TEST_F(PageTest, TypedTextsNeverEndAParameterOrAStatement)
{
    Project().tokenize = 0;
    Project().identifier = "News \"daily\"";
    Headline().text = "First";
    Headline().url = "http://example.com/?q='x'";
    Headline().target = "_blank\"";
    Headline().status = "Say \"hi\" to us";
    auto *second = new ObjectHeadline(&doc, &Project());
    second->text = "Second";
    second->url = "data:text/html,<script>alert(1)</script>";
    second->status = "C:\\temp\\";
    second->InsertIntoTree(&doc, false, doc.Tree().RootItem(), ItemTree::Last);
    AddImageHeadline("odd\"name.gif");
    Project().codeBase = "x\"><script>alert(1)</script>";

    for (const int form : {0, 1}) {
        SCOPED_TRACE(form);
        const std::string page = doc.WritePage(form);
        std::string script;
        // Walks every PARAM line in page order. Advancing at by the line's length starts the next
        // search after this line.
        for (std::size_t at = 0; (at = page.find("<PARAM ", at)) != std::string::npos;) {
            const std::string line = page.substr(at, page.find("\r\n", at) - at);
            at += line.size();
            // Every parameter is one whole element: its value in one pair of quotes or none.
            const std::size_t value = line.find(" VALUE=");
            ASSERT_NE(value, std::string::npos) << line;
            const std::string rest = line.substr(value + 7);
            if (rest[0] == '"') {
                // A quoted value must close just before the final '>', so its only other quote is
                // the last-but-one character.
                EXPECT_EQ(rest.find('"', 1), rest.size() - 2) << line;
            } else {
                EXPECT_EQ(rest.find('"'), std::string::npos) << line;
            }
            EXPECT_EQ(line.back(), '>') << line;
            // rest has the form "\"+...+\">", so dropping two characters at the front and three at
            // the end leaves the script text. The pieces of a split Script parameter are joined in
            // order.
            if (line.rfind("<PARAM NAME=Script", 0) == 0)
                script += rest.substr(2, rest.size() - 5); // between the "+" marks
        }
        // A double quote becomes \x22 and a single quote \'. A backslash just before the closing
        // quote becomes \x5c, while the earlier one in "C:\temp" stays single. In attribute values
        // a double quote becomes &quot;.
        EXPECT_NE(script.find("Output 0 'Say \\x22hi\\x22 to us'"), std::string::npos) << script;
        EXPECT_NE(script.find("Internet 'http://example.com/?q=\\'x\\'' '_blank\\x22'"),
                  std::string::npos)
            << script;
        EXPECT_NE(script.find("Text 'Second'"), std::string::npos) << script;
        EXPECT_NE(script.find("Output 0 'C:\\temp\\x5c'"), std::string::npos) << script;
        EXPECT_NE(ParamLine(page, "name").find("News &quot;daily&quot;"), std::string::npos);
        EXPECT_NE(ParamLine(page, "Images0").find("odd&quot;name.gif"), std::string::npos);
        // The applet's code base is a typed text inside one attribute too (the preview page
        // names no code base).
        const std::size_t applet = page.find("<APPLET ");
        ASSERT_NE(applet, std::string::npos);
        const std::string appletLine = page.substr(applet, page.find("\r\n", applet) - applet);
        if (form == 0) {
            EXPECT_NE(appletLine.find("CODEBASE=\"x&quot;><script>alert(1)</script>\" "),
                      std::string::npos)
                << appletLine;
        }
        // Form 0 carries exactly the two quotes around CODEBASE. Form 1 has no code base and so no
        // quotes at all.
        EXPECT_EQ(std::count(appletLine.begin(), appletLine.end(), '"'), form == 0 ? 2 : 0)
            << appletLine;
    }
}

// An empty identifier drops the name parameter, while cabbase is still written. The non-Java
// message sits in a BLOCKQUOTE between two rules just before </APPLET>, and an empty message
// leaves no BLOCKQUOTE.
TEST_F(PageTest, FixedParametersAndNonJavaMessage)
{
    Project().identifier.clear();
    app.nonJavaMessage = "No Java here.";
    const std::string page = doc.WritePage(0);
    EXPECT_EQ(ParamLine(page, "name"), "");
    EXPECT_NE(ParamLine(page, "cabbase"), "");
    EXPECT_NE(page.find("<BLOCKQUOTE>\r\n<HR>\r\nNo Java here.\r\n<HR>\r\n</BLOCKQUOTE>\r\n"
                        "</APPLET>\r\n"),
              std::string::npos);
    app.nonJavaMessage.clear();
    EXPECT_EQ(doc.WritePage(2).find("BLOCKQUOTE"), std::string::npos);
}

// With the script player off, the segment (form 2) is only the comment and the applet, with no
// HTML page around it. With the player on, a SCRIPT line follows </APPLET>, as a later test shows.
TEST_F(PageTest, SegmentStartsWithTheCommentAndEndsWithTheApplet)
{
    app.scriptPlayer = 0;
    const std::string segment = doc.WritePage(2);
    EXPECT_EQ(segment.rfind("<!-- This applet was created by Tickora Version 1.10.68 ", 0), 0u);
    const std::string tail = "</APPLET>\r\n";
    ASSERT_GE(segment.size(), tail.size());
    EXPECT_EQ(segment.substr(segment.size() - tail.size()), tail);
    EXPECT_EQ(segment.find("<HTML>"), std::string::npos);
}

// The same text comes out differently in the two forms. The input file form doubles each backslash
// and keeps "&#65;"; the parameter block keeps single backslashes and writes "&amp#65;".
TEST_F(PageTest, InputFileDoublesBackslashesAndLeavesCharRefs)
{
    Headline().text = "C:\\y &#65;";
    const std::string input = doc.BuildParameters(1, std::string());
    EXPECT_EQ(input, "Script0=+50 2 'C:\\\\y &#65;' ; 51;+\r\n");
    const std::string block = doc.BuildParameters(0, std::string());
    EXPECT_EQ(block, "<PARAM NAME=Script0 VALUE=\"+50 2 'C:\\y &amp#65;' ; 51;+\">\r\n");
}

// Only names that differ from the defaults become statements, here in the order days, months,
// meridiem. The token form writes 7 where the plain form writes Set. The text given to
// BuildParameters comes first, then these statements, then the headlines.
TEST_F(PageTest, ConfiguredNamesStartTheScript)
{
    app.dayNames[0] = "sunday"; // a change of case is a change
    app.monthNames[11] = "Dezember";
    app.meridiemNames[0] = "a.m.";
    Project().tokenize = 0;
    EXPECT_EQ(WriteConfigText(app, false),
              "Set Day0='sunday'; Set Month11='Dezember'; Set AM='a.m.'; ");
    EXPECT_EQ(WriteConfigText(app, true), "7 Day0='sunday'; 7 Month11='Dezember'; 7 AM='a.m.'; ");
    EXPECT_EQ(doc.BuildParameters(1, "Init; ")
                  .rfind("Script0=+Init; Set Day0='sunday'; Set Month11='Dezember'; Set AM='a.m.'; "
                         "Headline ",
                         0),
              0u);
}

// A cancelled file dialog returns false, keeps path and writes nothing. A chosen name replaces
// path, receives the published page and opens the resources dialog once with that same page text.
TEST_F(PageTest, SaveHtmlAsksForAFileAndShowsTheResources)
{
    std::string path = (dir / "initial.html").string();
    platform.fileAnswers.push_back(std::nullopt);
    EXPECT_FALSE(doc.SaveHtml(path, true, false));
    EXPECT_EQ(path, (dir / "initial.html").string());
    ASSERT_EQ(platform.fileRequests.size(), 1u);
    EXPECT_EQ(platform.fileRequests[0].defaultExtension, "html");
    EXPECT_EQ(platform.fileRequests[0].filter,
              "HTML Files (*.html, *.htm)|*.htm;*.html|All Files (*.*)|*.*||");
    EXPECT_TRUE(platform.fileRequests[0].overwritePrompt);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(platform.resourcesDialogs.empty());

    const std::string chosen = (dir / "chosen.html").string();
    platform.fileAnswers.push_back(chosen);
    EXPECT_TRUE(doc.SaveHtml(path, true, false));
    EXPECT_EQ(path, chosen);
    EXPECT_EQ(ReadFile(chosen), doc.WritePage(0));
    ASSERT_EQ(platform.resourcesDialogs.size(), 1u);
    EXPECT_EQ(platform.resourcesDialogs[0], doc.WritePage(0));

    // The preview form, without asking and without the resources dialog.
    const std::string preview = (dir / "preview.html").string();
    std::string previewPath = preview;
    EXPECT_TRUE(doc.SaveHtml(previewPath, false, true));
    EXPECT_EQ(ReadFile(preview), doc.WritePage(1));
    EXPECT_EQ(platform.resourcesDialogs.size(), 1u);
    EXPECT_EQ(platform.fileRequests.size(), 2u);
    EXPECT_TRUE(platform.prompts.empty());
}

// A folder that does not exist makes the save fail with one error prompt naming the path, and no
// resources dialog is shown.
TEST_F(PageTest, FailedSaveIsReportedAndKeepsTheOldFile)
{
    std::string path = (dir / "missing" / "page.html").string();
    EXPECT_FALSE(doc.SaveHtml(path, false, false));
    ASSERT_EQ(platform.prompts.size(), 1u);
    EXPECT_EQ(platform.prompts[0].icon, MsgIcon::Error);
    EXPECT_NE(platform.prompts[0].text.find(path), std::string::npos);
    EXPECT_TRUE(platform.resourcesDialogs.empty());

    // A target that cannot be replaced (a folder) stays as it was, and no temporary file is
    // left beside it.
    const fs::path folder = dir / "page.html";
    fs::create_directory(folder);
    std::ofstream(folder / "keep.txt") << "keep";
    std::string folderPath = folder.string();
    EXPECT_FALSE(doc.SaveInputFile(folderPath, false));
    EXPECT_EQ(ReadFile(folder / "keep.txt"), "keep");
    // The temporary folder holds only the page.html folder: the missing folder was never created,
    // and no temporary file stays behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(PageTest, SaveInputFileWritesTheFileForm)
{
    std::string path = "headline.txt";
    platform.fileAnswers.push_back(std::nullopt);
    EXPECT_FALSE(doc.SaveInputFile(path, true));
    ASSERT_EQ(platform.fileRequests.size(), 1u);
    EXPECT_EQ(platform.fileRequests[0].defaultExtension, "txt");
    EXPECT_EQ(platform.fileRequests[0].filter,
              "Tickora (*.txt, *.dat)|*.txt;*.dat|All Files (*.*)|*.*||");

    // An existing file is replaced.
    const fs::path target = dir / "news.txt";
    // The old contents are longer than the new ones, so an exact match afterwards shows the file
    // was replaced whole. The new text is the input file form of the new document's one default
    // headline.
    std::ofstream(target) << "old contents that are longer than the new ones............";
    platform.fileAnswers.push_back(target.string());
    EXPECT_TRUE(doc.SaveInputFile(path, true));
    EXPECT_EQ(path, target.string());
    EXPECT_EQ(ReadFile(target), "Script0=+50 2 'Enter headline here...' ; 51;+\r\n");
    EXPECT_TRUE(platform.resourcesDialogs.empty());
}

// A successful copy puts the segment (form 2) on the clipboard and shows the resources dialog with
// it. A failed open gives one OK prompt and no further dialog.
TEST_F(PageTest, SegmentGoesToTheClipboard)
{
    doc.CopySegmentToClipboard();
    ASSERT_TRUE(platform.clipboardText.has_value());
    EXPECT_EQ(*platform.clipboardText, doc.WritePage(2));
    EXPECT_EQ(platform.resourcesDialogs, std::vector<std::string>{doc.WritePage(2)});
    EXPECT_TRUE(platform.prompts.empty());

    platform.clipboardFails = true;
    doc.CopySegmentToClipboard();
    ASSERT_EQ(platform.prompts.size(), 1u);
    EXPECT_EQ(platform.prompts[0].text, "Failed to open Clipboard!");
    EXPECT_EQ(platform.prompts[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(platform.resourcesDialogs.size(), 1u);
}

// Returns the index of a name already in the list, and otherwise appends it. Matching is
// case-sensitive, so "A.gif" is new, and images and audio keep separate lists.
TEST_F(PageTest, ImageAndAudioIndexes)
{
    EXPECT_EQ(doc.AddImage("a.gif"), 0);
    EXPECT_EQ(doc.AddImage("b.gif"), 1);
    EXPECT_EQ(doc.AddImage("a.gif"), 0);
    EXPECT_EQ(doc.AddImage("A.gif"), 2);
    EXPECT_EQ(doc.AddAudio("a.gif"), 0); // the lists are separate
    EXPECT_EQ(doc.imageList, (std::vector<std::string>{"a.gif", "b.gif", "A.gif"}));

    // Emptied behind the index's back, the list still numbers from 0 without stale answers.
    doc.imageList.clear();
    EXPECT_EQ(doc.AddImage("b.gif"), 0);
    EXPECT_EQ(doc.AddImage("a.gif"), 1);
    doc.imageList = {"x.gif", "y.gif"};
    // After the list is replaced by hand, "y.gif" is found at its new index 1, and "a.gif" is
    // appended at 2.
    EXPECT_EQ(doc.AddImage("y.gif"), 1);
    EXPECT_EQ(doc.AddImage("a.gif"), 2);

    doc.ClearResourceLists();
    EXPECT_TRUE(doc.imageList.empty());
    EXPECT_TRUE(doc.audioList.empty());
    EXPECT_EQ(doc.AddAudio("z.au"), 0);
}

// The page's script is written as it is built, the project's statements before the headlines;
// it stays the text of the whole tree, with the project's images numbered after the headlines'.
TEST_F(PageTest, StreamedScriptIsTheTreesScript)
{
    // Of the four image headlines, the empty name adds no image and the second "a.gif" reuses
    // index 0, so the headlines give "a.gif" and "b.gif". The project's images follow, skipping
    // empty names and names already listed.
    AddImageHeadline("a.gif");
    AddImageHeadline(""); // writes nothing
    AddImageHeadline("b.gif");
    AddImageHeadline("a.gif");
    const struct {
        const char *bgImage;
        const char *fgImage;
        std::vector<std::string> images;
    } cases[] = {
        {"bg.gif", "b.gif", {"a.gif", "b.gif", "bg.gif"}}, // "b.gif" also a headline's
        {"", "", {"a.gif", "b.gif"}},                      // the project names none
        {"", "c.gif", {"a.gif", "b.gif", "c.gif"}},
    };
    for (const auto &c : cases) {
        Project().bgImage = c.bgImage;
        Project().fgImage = c.fgImage;
        for (int tokenize : {0, 1}) {
            SCOPED_TRACE(std::string(c.bgImage) + "," + c.fgImage + "," + std::to_string(tokenize));
            Project().tokenize = tokenize;
            // Clearing first makes the numbering start at 0, so the list left by CollectScript can
            // be compared with the expected one.
            doc.ClearResourceLists();
            const std::string script = WriteConfigText(app, tokenize != 0)
                + doc.CollectScript(std::string(), doc.Tree().RootItem(), tokenize != 0);
            const std::vector<std::string> images = doc.imageList;
            EXPECT_EQ(images, c.images);
            // In input file mode, the text before "Images0=" must equal the collected script split
            // into Script parameters with backslashes doubled. Rebuilding must also leave the
            // image list as CollectScript left it.
            const std::string block = doc.BuildParameters(InputFileMode, std::string());
            EXPECT_EQ(block.substr(0, block.find("Images0=")),
                      DoubleBackslashes(SplitParam("Script", script, InputFileMode)));
            EXPECT_EQ(doc.imageList, images);
        }
    }
}

// Entries are appended after what the list already holds. With the script player off, the four
// applet files are named from the program folder, then the images, then the audio. Relative names
// are joined to the project's folder, ".\\" included, and the URL is left out. Absolute names,
// including the drive-letter one, stay as they are, and duplicates are kept.
TEST_F(PageTest, ResourceListTakesRelativeNamesFromTheProjectsFolder)
{
    app.scriptPlayer = 0;
    SetProgramFolder("/opt/tickora");
    doc.SetPathName((dir / "site" / "project.tkr").string());
    doc.imageList = {"img.gif", ".\\img.gif", "http://x/y.gif", "C:\\pics\\z.gif", "/abs/w.gif"};
    doc.audioList = {"snd/ding.au"};
    std::vector<std::string> list{"kept"};
    doc.GetResourceList(list);
    const std::string site = (dir / "site").string();
    EXPECT_EQ(list,
              (std::vector<std::string>{
                  "kept", "/opt/tickora/Tickora.class", "/opt/tickora/Tickora.jar",
                  "/opt/tickora/Tickora.cab", "/opt/tickora/ZeltaJfc3.class", site + "/img.gif",
                  site + "/img.gif", "C:\\pics\\z.gif", "/abs/w.gif", site + "/snd/ding.au"}));

    // Never saved: relative names are taken from the current folder.
    doc.SetPathName("");
    doc.ClearResourceLists();
    doc.AddImage("img.gif");
    list.clear();
    doc.GetResourceList(list);
    // The list holds the four applet files plus the one image.
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[4], (fs::current_path() / "img.gif").string());
}

// With the player on, Tickora.js leads even though it was not created here. Then come the applet
// files that exist as regular files; Tickora.class is missing and Tickora.cab is a folder, so both
// are left out. With the player off, all four applet names come back.
TEST_F(PageTest, ScriptPlayerLeadsTheResourceListWithTheAppletFilesThatExist)
{
    const fs::path program = dir / "program";
    fs::create_directories(program);
    std::ofstream(program / "Tickora.jar") << "jar";
    std::ofstream(program / "ZeltaJfc3.class") << "class";
    fs::create_directories(program / "Tickora.cab"); // a folder is no code file
    SetProgramFolder(program.string());
    doc.imageList = {"/abs/w.gif"};
    std::vector<std::string> list;
    doc.GetResourceList(list);
    const std::string folder = program.string() + "/";
    EXPECT_EQ(list,
              (std::vector<std::string>{folder + "Tickora.js", folder + "Tickora.jar",
                                        folder + "ZeltaJfc3.class", "/abs/w.gif"}));

    app.scriptPlayer = 0;
    list.clear();
    doc.GetResourceList(list);
    EXPECT_EQ(list,
              (std::vector<std::string>{folder + "Tickora.class", folder + "Tickora.jar",
                                        folder + "Tickora.cab", folder + "ZeltaJfc3.class",
                                        "/abs/w.gif"}));
}

// The expected page is the one without the player, plus a single SCRIPT line right after
// </APPLET>. The source is the code base, then "/" unless the code base is empty or ends in "/" or
// "\\", then Tickora.js. Quotes and line breaks are written as character references.
TEST_F(PageTest, ScriptPlayerLineFollowsTheAppletAndItsCodeBase)
{
    const std::string applet = "</APPLET>\r\n";
    struct Case {
        const char *codeBase;
        int form;
        const char *line; // empty: the page has no script line
    } cases[] = {
        {"", 0, "<SCRIPT SRC=\"Tickora.js\"></SCRIPT>"},
        {"", 1, "<SCRIPT SRC=\"Tickora.js\"></SCRIPT>"},
        {"", 2, "<SCRIPT SRC=\"Tickora.js\"></SCRIPT>"},
        {"classes", 0, "<SCRIPT SRC=\"classes/Tickora.js\"></SCRIPT>"},
        {"classes/", 2, "<SCRIPT SRC=\"classes/Tickora.js\"></SCRIPT>"},
        {"..\\java\\", 0, "<SCRIPT SRC=\"..\\java\\Tickora.js\"></SCRIPT>"},
        {"http://cdn.example/t", 2, "<SCRIPT SRC=\"http://cdn.example/t/Tickora.js\"></SCRIPT>"},
        // A quote typed into the code base stays inside the attribute.
        {"x\" onload=\"alert(1)", 0,
         "<SCRIPT SRC=\"x&quot; onload=&quot;alert(1)/Tickora.js\"></SCRIPT>"},
        // So does a line break, and the element keeps its line.
        {"a\r\nb", 2, "<SCRIPT SRC=\"a&#13;&#10;b/Tickora.js\"></SCRIPT>"},
        // The preview page names no code base, for the applet nor for the script.
        {"classes", 1, "<SCRIPT SRC=\"Tickora.js\"></SCRIPT>"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.codeBase) + " form " + std::to_string(c.form));
        Project().codeBase = c.codeBase;
        app.scriptPlayer = 1;
        const std::string withPlayer = doc.WritePage(c.form);
        app.scriptPlayer = 0;
        const std::string without = doc.WritePage(c.form);
        std::string expected = without;
        const std::size_t at = expected.find(applet);
        ASSERT_NE(at, std::string::npos);
        expected.insert(at + applet.size(), std::string(c.line) + "\r\n");
        EXPECT_EQ(withPlayer, expected);
        EXPECT_EQ(without.find("<SCRIPT"), std::string::npos);
    }
}

// 5000 names come back at their positions, and asked again in reverse order they keep those
// positions without growing the list. Find answers -1 for a name never added.
TEST(NameIndex, FindsEveryNameOfALargeListAndSurvivesHandEdits)
{
    std::vector<std::string> list;
    NameIndex index;
    for (int i = 0; i < 5000; ++i)
        ASSERT_EQ(index.AddUnique(list, "img" + std::to_string(i) + ".gif"), i);
    for (int i = 4999; i >= 0; --i)
        ASSERT_EQ(index.AddUnique(list, "img" + std::to_string(i) + ".gif"), i);
    EXPECT_EQ(list.size(), 5000u);
    EXPECT_EQ(index.Find(list, "img5000.gif"), -1);

    // Duplicates put in by hand: the first one answers, and new names still append.
    list = {"a", "b", "a", "c"};
    EXPECT_EQ(index.AddUnique(list, "a"), 0);
    EXPECT_EQ(index.AddUnique(list, "c"), 3);
    EXPECT_EQ(index.AddUnique(list, "d"), 4);
    EXPECT_EQ(index.AddUnique(list, "d"), 4);
    // Asked again in the list's order: still the first of two alike.
    EXPECT_EQ(index.AddUnique(list, "a"), 0);
    EXPECT_EQ(index.AddUnique(list, "b"), 1);
    EXPECT_EQ(index.AddUnique(list, "a"), 0);

    index.Clear();
    list.clear();
    EXPECT_EQ(index.AddUnique(list, "b"), 0);
}

// Each dynamic text command maps to its date token, while 40051 and 0 give an empty token. The
// menu has 19 items, with separators only after the week day, the day-month-year date and the
// meridiem.
TEST(DynamicText, MenuTokens)
{
    const struct {
        int command;
        const char *token;
    } cases[] = {
        {kDynamicDayName, "${date.%A}"},
        {kDynamicWeekDay, "${date.%w}"},
        {kDynamicTime12, "${date.%I:%M %p}"},
        {kDynamicTime24, "${date.%H:%M}"},
        {kDynamicDateYmd, "${date.%y/%m/%d}"},
        {kDynamicDateMdy, "${date.%m/%d/%y}"},
        {kDynamicDateDmy, "${date.%d/%m/%y}"},
        {kDynamicYearShort, "${date.%y}"},
        {kDynamicYearLong, "${date.%Y}"},
        {kDynamicMonthNumber, "${date.%m}"},
        {kDynamicMonthName, "${date.%B}"},
        {kDynamicDayDate, "${date.%d}"},
        {kDynamicHours12, "${date.%I}"},
        {kDynamicHours24, "${date.%H}"},
        {kDynamicMinutes, "${date.%M}"},
        {kDynamicSeconds, "${date.%S}"},
        {kDynamicMeridiem, "${date.%p}"},
        {kDynamicLocalTimeDate, "${date.%c}"},
        {kDynamicGmtTimeDate, "${date.%g}"},
        {40051, ""}, // a menu command that is not a dynamic text
        {0, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DynamicTextToken(c.command), c.token) << c.command;

    const auto &items = DynamicMenuItems();
    ASSERT_EQ(items.size(), 19u);
    std::vector<int> separatorsAfter;
    for (const auto &item : items) {
        if (item.separatorAfter)
            separatorsAfter.push_back(item.command);
    }
    EXPECT_EQ(separatorsAfter,
              (std::vector<int>{kDynamicWeekDay, kDynamicDateDmy, kDynamicMeridiem}));
}

} // namespace
} // namespace tickora
