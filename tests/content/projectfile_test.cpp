// The project file: framing, byte-exact round trips of every node kind, the version rule of the
// project's field 29, saving through a temporary file, and damaged files that must fail with a
// reason instead of crashing, hanging or allocating without bound.
#include "content/nodekinds.h"
#include "content/objectheadline.h"
#include "content/objectproject.h"
#include "core/archivereader.h"
#include "core/archivewriter.h"
#include "resources/ids/commandids.h"
#include "support/docfixture.h"
#include "support/sampleprojects.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <vector>

namespace tickora {
namespace {

using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

// Writes through ArchiveWriter but leaves out one field, to make layouts of older builds.
class SkippingWriter : public Archive
{
public:
    // Wraps an ArchiveWriter so that a node's Serialize call emits the current layout minus one
    // integer field. A test can then build the bytes a reader must accept for versions where that
    // field is absent. Only integer keys are compared with the skip name; colours, strings and
    // dates always pass through.
    SkippingWriter(ArchiveWriter &w, const char *skip) : Archive(Mode::Storing), out(w), skip(skip)
    {
    }
    // Compares the key text rather than the pointer, so any integer whose key spells the skip name
    // is dropped. Every other integer goes through unchanged.
    void Int(const char *key, std::int32_t &v) override
    {
        if (std::strcmp(key, skip) != 0)
            out.Int(key, v);
    }
    void Colour(const char *key, Color &v) override { out.Colour(key, v); }
    void String(const char *key, std::string &v) override { out.String(key, v); }
    void Date(const char *key, OleDate &v) override { out.Date(key, v); }

private:
    ArchiveWriter &out;
    const char *skip;
};

// Reads the whole file as raw bytes. A path that cannot be opened gives an empty vector, because
// the stream iterator starts at its end.
Bytes ReadFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Replaces any earlier content, since std::ofstream truncates by default. The tests use this to
// plant bad files and to prefill a file that a save must then fully overwrite.
void WriteFile(const std::string &path, const Bytes &bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char *>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

class ProjectFileTest : public DocFixture
{
protected:
    void TearDown() override
    {
        if (!dir.empty())
            fs::remove_all(dir);
    }
    // Creates one private folder under /tmp on first use and returns the same path afterwards.
    // Every file a test makes therefore shares one folder, which TearDown removes as a whole.
    std::string TempDir()
    {
        if (dir.empty()) {
            char pattern[] = "/tmp/tickora-projectfile-XXXXXX";
            dir = mkdtemp(pattern);
        }
        return dir;
    }
    // Stays empty until TempDir runs, which is how TearDown knows whether there is anything to
    // remove.
    std::string dir;
};

TEST_F(ProjectFileTest, BlankProjectFraming)
{
    BuildBlankProject(doc());
    const Bytes bytes = doc().SaveToBytes();
    // Byte 0 is the length 4 of "1.10" and byte 5 the length 2 of "68". Byte 8 is the length 0 of
    // the empty html path, and byte 9 the length 7 of the identifier that opens the project
    // layout. The html path test below relies on byte 8.
    const Bytes header = {4, '1', '.', '1', '0', 2,   '6', '8', 0,
                          7, 'T', 'i', 'c', 'k', 'o', 'r', 'a'};
    ASSERT_GT(bytes.size(), header.size());
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + header.size()), header);
    // The headline is the last node: its kind code, then (after its layout) its own count 0.
    const Bytes tail(bytes.end() - 4, bytes.end());
    EXPECT_EQ(tail, (Bytes{0, 0, 0, 0}));

    ArchiveReader r(bytes);
    r.ReadString();
    r.ReadString();
    r.ReadString();
    // Reading the project layout depends on the file version and build. Only the header strings
    // were read, so the document's values are set by hand before Serialize walks the bytes.
    doc().fileVersion = "1.10";
    doc().fileBuild = "68";
    doc().RootNode()->Serialize(r); // skip the project layout by reading it
    // Reading the layout leaves the reader on the root's children count; the blank project has
    // just the headline under it.
    EXPECT_EQ(r.ReadInt(), 1) << "children of the root";
    EXPECT_EQ(r.ReadInt(), KindHeadline);
}

TEST_F(ProjectFileTest, RootWithoutChildrenWritesCountZero)
{
    BuildBlankProject(doc());
    // With the only child gone, the file ends in the root's count 0 instead of a headline. A
    // reload must then give an empty root, not fail.
    doc().DeleteNode(root(), true);
    const Bytes bytes = doc().SaveToBytes();
    EXPECT_EQ(Bytes(bytes.end() - 4, bytes.end()), (Bytes{0, 0, 0, 0}));
    Document other(app());
    std::string error;
    ASSERT_TRUE(other.LoadFromBytes(bytes, &error)) << error;
    EXPECT_EQ(other.Tree().RootItem()->ChildCount(), 0);
}

TEST_F(ProjectFileTest, HtmlPathPrefixes)
{
    BuildBlankProject(doc());
    doc().htmlPath.assign(300, 'p');
    Bytes bytes = doc().SaveToBytes();
    // A 300-byte path does not fit a one-byte length, so it gets the marker 0xFF and then 300 as
    // two little-endian bytes: 300 is 0x012C, giving 0x2C, 0x01.
    EXPECT_EQ(Bytes(bytes.begin() + 8, bytes.begin() + 11), (Bytes{0xFF, 0x2C, 0x01}));
    doc().htmlPath.assign(254, 'p');
    bytes = doc().SaveToBytes();
    // At 254 the length still fits in the single byte, and the text starts straight at byte 9.
    EXPECT_EQ(bytes[8], 254);
    EXPECT_EQ(bytes[9], 'p');
}

TEST_F(ProjectFileTest, EveryNodeKindRoundTripsByteForByte)
{
    BuildSampleProject(doc());
    const Bytes first = doc().SaveToBytes();
    Document other(app());
    std::string error;
    ASSERT_TRUE(other.LoadFromBytes(first, &error)) << error;
    EXPECT_EQ(other.fileVersion, "1.10");
    EXPECT_EQ(other.fileBuild, "68");
    EXPECT_EQ(other.htmlPath, "/srv/www/news.html");
    // Loading puts the selection on the root, whatever was selected when the file was written.
    EXPECT_EQ(other.Tree().Selected(), other.Tree().RootItem());
    // A second save of the loaded copy must equal the first file exactly, so every field of every
    // kind is read and written in the same order.
    EXPECT_EQ(other.SaveToBytes(), first);

    auto *project = static_cast<ObjectProject *>(other.RootNode());
    EXPECT_EQ(project->identifier, "NewsTicker");
    EXPECT_EQ(project->name, "Project: NewsTicker") << "the label follows the identifier read";
    EXPECT_EQ(project->exportAllTokens, 1);
    EXPECT_EQ(project->showScrollButtons, 1);
    TreeItem *events = other.Tree().RootItem()->LastChild();
    EXPECT_EQ(events->GetNode()->typeCode, KindProjectEvents);
    EXPECT_EQ(events->ChildCount(), 21);
    EXPECT_EQ(events->Child(1)->ChildCount(), 9);
    EXPECT_EQ(events->Child(1)->Image(), 10104) << "images come from the parent on load";
}

// A headline read from a file keeps its short texts beside it in the document's memory: an edit
// after that may make a text longer, shorter or empty, and a copy taken of one outlives the
// project it came from.
TEST_F(ProjectFileTest, HeadlineTextsReadFromAFileTakeEditsOfAnySizeAndOutliveTheProject)
{
    BuildSampleProject(doc());
    auto other = std::make_unique<Document>(app());
    std::string error;
    ASSERT_TRUE(other->LoadFromBytes(doc().SaveToBytes(), &error)) << error;
    auto headlinesOf = [](Document &d) {
        std::vector<ObjectHeadline *> out;
        for (TreeItem *c = d.Tree().RootItem()->FirstChild(); c; c = c->NextSibling()) {
            if (auto *h = dynamic_cast<ObjectHeadline *>(c->GetNode()))
                out.push_back(h);
        }
        return out;
    };
    const std::vector<ObjectHeadline *> headlines = headlinesOf(*other);
    ASSERT_FALSE(headlines.empty());
    // Copies of the texts are taken before any edit and compared at the end, after the document
    // they came from has been destroyed.
    std::vector<ArenaText> copies;
    std::vector<std::string> read;
    for (ObjectHeadline *h : headlines) {
        copies.push_back(h->fontName);
        copies.push_back(h->url);
        read.push_back(h->fontName.str());
        read.push_back(h->url.str());
    }

    // The order matters. The 5000-character text first grows each text far past any size read from
    // the file, then "a" shrinks it, and the empty text shrinks it to nothing.
    const std::string cases[] = {std::string(5000, 'x'), "a", ""};
    for (const std::string &text : cases) {
        SCOPED_TRACE(text.size());
        for (ObjectHeadline *h : headlines) {
            h->text = text;
            // The suffix piles up across rounds. After the second round each font name is the name
            // read plus 5000 x characters plus "a"; the empty round leaves it as it was.
            h->fontName = h->fontName.str() + text;
        }
        Document again(app());
        // Each round saves the edited copy and loads it into a fresh document, so the comparison
        // covers the write as well as the in-memory edit.
        ASSERT_TRUE(again.LoadFromBytes(other->SaveToBytes(), &error)) << error;
        const std::vector<ObjectHeadline *> saved = headlinesOf(again);
        ASSERT_EQ(saved.size(), headlines.size());
        for (std::size_t i = 0; i < saved.size(); ++i) {
            EXPECT_EQ(saved[i]->text, text);
            EXPECT_EQ(saved[i]->fontName, headlines[i]->fontName);
        }
    }

    // Destroying the loaded document is the point of the last check: the copies must still read as
    // the texts they held when taken.
    other.reset();
    ASSERT_EQ(copies.size(), read.size());
    for (std::size_t i = 0; i < copies.size(); ++i)
        EXPECT_EQ(copies[i], read[i]);
}

// Node names read from a file lie beside the nodes as well: a rename of any size takes while the
// outline keeps showing the name it showed, and a copy of a name outlives the project.
TEST_F(ProjectFileTest, NamesReadFromAFileTakeRenamesOfAnySizeAndOutliveTheProject)
{
    BuildSampleProject(doc());
    auto other = std::make_unique<Document>(app());
    std::string error;
    ASSERT_TRUE(other->LoadFromBytes(doc().SaveToBytes(), &error)) << error;
    // Below the project, whose own name follows its identifier.
    auto itemsOf = [](Document &d) {
        std::vector<TreeItem *> out;
        std::vector<TreeItem *> pending;
        for (TreeItem *c = d.Tree().RootItem()->FirstChild(); c; c = c->NextSibling())
            pending.push_back(c);
        while (!pending.empty()) {
            TreeItem *item = pending.back();
            pending.pop_back();
            out.push_back(item);
            for (TreeItem *c = item->FirstChild(); c; c = c->NextSibling())
                pending.push_back(c);
        }
        return out;
    };
    const std::vector<TreeItem *> items = itemsOf(*other);
    ASSERT_FALSE(items.empty());
    std::vector<NodeName> copies;
    std::vector<std::string> read;
    for (TreeItem *item : items) {
        copies.push_back(item->GetNode()->name);
        read.push_back(item->GetNode()->name.str());
        // Before any rename, each label shown in the outline equals the node's name as read.
        EXPECT_EQ(item->Label(), read.back());
    }

    const std::string cases[] = {std::string(5000, 'n'), "b", ""};
    for (const std::string &suffix : cases) {
        SCOPED_TRACE(suffix.size());
        for (TreeItem *item : items)
            item->GetNode()->name = item->GetNode()->name.str() + suffix;
        Document again(app());
        ASSERT_TRUE(again.LoadFromBytes(other->SaveToBytes(), &error)) << error;
        const std::vector<TreeItem *> saved = itemsOf(again);
        ASSERT_EQ(saved.size(), items.size());
        for (std::size_t i = 0; i < saved.size(); ++i) {
            EXPECT_EQ(saved[i]->GetNode()->name, items[i]->GetNode()->name);
            EXPECT_EQ(items[i]->Label(), read[i]) << "the outline changes only when told";
        }
    }

    other.reset();
    ASSERT_EQ(copies.size(), read.size());
    for (std::size_t i = 0; i < copies.size(); ++i)
        EXPECT_EQ(copies[i], read[i]);
}

TEST_F(ProjectFileTest, ExportAllTokensIsReadOnlyFromVersion110Build46On)
{
    struct Case {
        const char *version;
        const char *build;
        bool present;
    };
    // In the expected results the build behaves as text compared with "46": "5" counts as having
    // the field and "100" does not. A version other than "1.10" never reads it.
    const Case cases[] = {
        {"1.10", "46", true},   {"1.10", "68", true}, {"1.10", "5", true},   {"1.10", "45", false},
        {"1.10", "100", false}, {"1.10", "", false},  {"1.11", "68", false}, {"2.0", "68", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.version) + " build " + c.build);
        ObjectProject source(&doc(), nullptr);
        source.exportAllTokens = 1;
        source.showScrollButtons = 1; // the last field: misalignment would show here
        source.scrollSize = 77;
        ArchiveWriter w;
        w.WriteString(c.version);
        w.WriteString(c.build);
        // The third header string is the html path, left empty.
        w.WriteString("");
        if (c.present) {
            source.Serialize(w);
        } else {
            // For versions without the field, the layout is written without it. A reader that
            // still took the field would shift every later integer by four bytes, and scrollSize
            // and showScrollButtons would come back wrong.
            SkippingWriter skipping(w, "exportAllTokens");
            source.Serialize(skipping);
        }
        // A root children count of 0 ends the file.
        w.WriteInt(0);
        std::string error;
        ASSERT_TRUE(doc().LoadFromBytes(w.Bytes(), &error)) << error;
        auto *project = static_cast<ObjectProject *>(doc().RootNode());
        // A missing field reads as 0, not as the value left from the previous round's document.
        EXPECT_EQ(project->exportAllTokens, c.present ? 1 : 0);
        EXPECT_EQ(project->scrollSize, 77);
        EXPECT_EQ(project->showScrollButtons, 1);
        // Saving always writes the field, in the current version.
        const Bytes saved = doc().SaveToBytes();
        // Reloading the re-saved bytes checks that the layout written in the current version lines
        // up again.
        ASSERT_TRUE(doc().LoadFromBytes(saved, &error)) << error;
        EXPECT_EQ(static_cast<ObjectProject *>(doc().RootNode())->scrollSize, 77);
    }
}

TEST_F(ProjectFileTest, DamagedFilesFailWithAReason)
{
    BuildSampleProject(doc());
    const Bytes good = doc().SaveToBytes();
    BuildBlankProject(doc());
    const Bytes blank = doc().SaveToBytes();
    // Offset of the root's children count in the blank file (header, then the project layout).
    std::size_t rootCount = 0;
    {
        // Reading the header and the project layout with a scratch project leaves the reader on
        // the root's children count. Its position is where that count sits, and four bytes later
        // the first child's kind code.
        ArchiveReader r(blank);
        r.ReadString();
        r.ReadString();
        r.ReadString();
        ObjectProject scratch(&doc(), nullptr);
        doc().fileVersion = "1.10";
        doc().fileBuild = "68";
        scratch.Serialize(r);
        rootCount = r.Position();
    }
    // Returns a copy of the blank file with a 32-bit value stored little-endian at the given
    // offset. For example, -1 becomes FF FF FF FF, and 2000000000, which is 0x77359400, becomes 00
    // 94 35 77.
    auto withInt = [&](std::size_t at, std::int32_t v) {
        Bytes b = blank;
        for (int i = 0; i < 4; ++i)
            b[at + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i));
        return b;
    };
    // Cuts the blank file to 60 bytes and raises the identifier's length at byte 9 from 7 to 254,
    // so the claimed text runs past the end.
    Bytes longString(blank.begin(), blank.begin() + 60);
    longString[9] = 0xFE; // the identifier claims 254 bytes, with fewer left in the file
    // After the two header strings, the html path's length prefix claims about two gigabytes while
    // nothing follows. The load must fail with "past the end".
    const Bytes hugeString = {4,    '1',  '.',  '1',  '0',  2,    '6', '8',
                              0xFF, 0xFF, 0xFF, 0xF0, 0xFF, 0xFF, 0x7F};

    struct Case {
        const char *what;
        Bytes bytes;
        const char *reason; // a word the message must contain
    };
    // Each message must carry the common prefix plus a word that names the fault found, such as
    // the bad count or kind code itself.
    const Case cases[] = {
        {"empty", {}, "empty"},
        {"header only", Bytes(blank.begin(), blank.begin() + 8), "ends"},
        {"string length past the end", longString, "past the end"},
        {"string length of two gigabytes", hugeString, "past the end"},
        {"children count 2,000,000,000", withInt(rootCount, 2000000000), "2000000000"},
        {"negative children count", withInt(rootCount, -1), "-1"},
        {"unknown kind code", withInt(rootCount + 4, 999), "999"},
        {"kind code zero", withInt(rootCount + 4, 0), "unknown"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(doc().LoadFromBytes(c.bytes, &error));
        EXPECT_NE(error.find("Unexpected file format."), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(doc().RootNode(), nullptr) << "no half-read tree is left behind";
    }

    // Every truncation of a real file fails cleanly.
    for (std::size_t n = 0; n < good.size(); ++n) {
        std::string error;
        // ASSERT_FALSE stops at the first prefix length that loads, and n is streamed so that
        // length is shown; n of 0 is the empty file.
        ASSERT_FALSE(doc().LoadFromBytes(Bytes(good.begin(), good.begin() + n), &error)) << n;
        ASSERT_FALSE(error.empty());
    }
}

TEST_F(ProjectFileTest, RandomBytesNeverCrash)
{
    // A fixed seed makes the 300 rounds identical on every run, so a crash found here repeats.
    std::mt19937 random(1234);
    BuildSampleProject(doc());
    const Bytes good = doc().SaveToBytes();
    for (int round = 0; round < 300; ++round) {
        Bytes bytes;
        // Even rounds feed up to 599 random bytes, which mostly fail early; odd rounds change
        // three bytes of a real file.
        if (round % 2 == 0) {
            bytes.resize(random() % 600);
            for (auto &b : bytes)
                b = static_cast<std::uint8_t>(random());
        } else {
            // A real file with a few bytes flipped reaches deeper into the node layouts.
            bytes = good;
            for (int k = 0; k < 3; ++k)
                bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
        }
        std::string error;
        // A load may succeed when the changed bytes still form a valid file; only a failed load
        // must give a reason.
        if (!doc().LoadFromBytes(bytes, &error)) {
            EXPECT_FALSE(error.empty());
        }
    }
}

TEST_F(ProjectFileTest, OpenFailureLeavesABlankProject)
{
    const std::string path = TempDir() + "/bad.tkr";
    WriteFile(path, Bytes{1, 2, 3});
    std::string error;
    // After a failed open the document is not left empty: it holds a blank project whose root has
    // the single headline.
    EXPECT_FALSE(doc().OnOpenDocument(path, &error));
    EXPECT_FALSE(error.empty());
    ASSERT_NE(doc().RootNode(), nullptr);
    EXPECT_EQ(root()->ChildCount(), 1);
    // A path that does not exist fails with the generic open message.
    EXPECT_FALSE(doc().OnOpenDocument(TempDir() + "/missing.tkr", &error));
    EXPECT_NE(error.find("Failed to open document."), std::string::npos) << error;

    WriteFile(TempDir() + "/empty.tkr", Bytes{});
    EXPECT_FALSE(doc().OnOpenDocument(TempDir() + "/empty.tkr", &error));
    EXPECT_NE(error.find("empty"), std::string::npos) << error;
    fs::create_directory(TempDir() + "/folder.tkr");
    // A folder opened as a project must fail and still leave the blank project in place.
    EXPECT_FALSE(doc().OnOpenDocument(TempDir() + "/folder.tkr", &error));
    EXPECT_FALSE(error.empty());
    ASSERT_NE(doc().RootNode(), nullptr);
    EXPECT_EQ(root()->ChildCount(), 1);

    // A named pipe that nobody writes to is refused at once instead of waiting for a writer.
    const std::string pipe = TempDir() + "/pipe.tkr";
    // A FIFO with no writer would make a plain blocking open for reading wait for a writer. The
    // test needs OnOpenDocument to return at once with the open message.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Cleared so that a message left from the folder case cannot satisfy the next check.
    error.clear();
    EXPECT_FALSE(doc().OnOpenDocument(pipe, &error));
    EXPECT_NE(error.find("Failed to open document."), std::string::npos) << error;
    EXPECT_EQ(root()->ChildCount(), 1);
}

// Saving writes the file a piece at a time: a project many pieces long comes out as the bytes
// SaveToBytes lays out, and replaces what the file held.
TEST_F(ProjectFileTest, SavingALargeProjectWritesTheSameBytesAsInMemory)
{
    const std::string path = TempDir() + "/large.tkr";
    // The file first holds 5 MiB (5 << 20 bytes) of the value 7, more than the project will write.
    // Any tail the save left in place would make the bytes differ.
    WriteFile(path, Bytes(5 << 20, 7));
    BuildSampleProject(doc());
    TreeItem *root = doc().Tree().RootItem();
    // 30000 extra headlines push the saved size past 3 MiB (3,145,728 bytes), as the next
    // assertion requires.
    for (int i = 0; i < 30000; ++i) {
        auto *h = new ObjectHeadline(&doc(), root->GetNode());
        h->text = "Headline " + std::to_string(i) + " with a text that needs its own buffer";
        h->name = ObjectHeadline::TextLabel(h->text);
        h->InsertIntoTree(&doc(), false, root, ItemTree::Last);
    }
    const Bytes expected = doc().SaveToBytes();
    ASSERT_GT(expected.size(), std::size_t(3) << 20);
    std::string error;
    // Unlike OnSaveDocument, SaveToFile takes the error string by reference.
    ASSERT_TRUE(doc().SaveToFile(path, error)) << error;
    EXPECT_EQ(ReadFile(path), expected);
}

TEST_F(ProjectFileTest, SaveReplacesTheFileAndAFailedSaveKeepsTheOldOne)
{
    const std::string path = TempDir() + "/project.tkr";
    BuildSampleProject(doc());
    std::string error;
    ASSERT_TRUE(doc().OnSaveDocument(path, &error)) << error;
    const Bytes saved = ReadFile(path);
    EXPECT_EQ(saved, doc().SaveToBytes());
    EXPECT_EQ(doc().PathName(), path);

    Document reopened(app());
    // A round trip through the file must give back the same bytes, not just a project that loads.
    ASSERT_TRUE(reopened.OnOpenDocument(path, &error)) << error;
    EXPECT_EQ(reopened.SaveToBytes(), saved);

    // A page that refuses its values stops the save before anything is written.
    struct RefusingPage : DocumentView {
        Application &app;
        explicit RefusingPage(Application &a) : app(a) {}
        void OnUpdate(int hint) override
        {
            if (hint == HINT_COMMIT)
                app.pagesValid = false;
        }
    } page(app());
    doc().AddView(&page);
    // The blank project differs from what is on disk, so an unchanged file shows that nothing was
    // written.
    BuildBlankProject(doc());
    // The view attached to the document clears pagesValid on the commit hint, and OnSaveDocument
    // returns false.
    EXPECT_FALSE(doc().OnSaveDocument(path, &error));
    EXPECT_EQ(ReadFile(path), saved);
    doc().RemoveView(&page);

    // The rename cannot replace a folder: the save fails, and leaves no temporary file.
    const std::string folder = TempDir() + "/folder.tkr";
    fs::create_directory(folder);
    WriteFile(folder + "/inside", Bytes{9});
    EXPECT_FALSE(doc().OnSaveDocument(folder, &error));
    EXPECT_NE(error.find("Failed to save document."), std::string::npos) << error;
    EXPECT_TRUE(fs::is_directory(folder));
    // Counting every entry of the temporary folder catches a leftover temporary file under any
    // name.
    int entries = 0;
    for (const auto &e : fs::directory_iterator(TempDir())) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 2) << "only project.tkr and folder.tkr";
    EXPECT_EQ(ReadFile(path), saved);
}

} // namespace
} // namespace tickora
