#pragma once
// The single document: the open project's item tree, its project-file reading and writing
// (with the import of files older than version 1.10), the tree and clipboard commands, and the
// headline applet's page, parameter block, input file and preview.

#include "content/documentedit.h"
#include "core/itemtree.h"
#include "core/nameindex.h"
#include "core/node.h"
#include "core/nodearena.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tickora {

class Application;
class Archive;
class ArchiveReader;
class ArchiveWriter;
class Platform;
class TextSink;

// Anything that shows the document and must hear of its updates (property pages, the outline).
class DocumentView
{
public:
    virtual ~DocumentView() = default;
    virtual void OnUpdate(int hint) = 0;
};

class Document
{
public:
    explicit Document(Application &app);
    ~Document();
    Document(const Document &) = delete;
    Document &operator=(const Document &) = delete;

    // The application the document is open in, with the applet's settings.
    Application &App() const { return app; }
    Platform &GetPlatform() const;
    ItemTree &Tree() { return tree; }
    const ItemTree &Tree() const { return tree; }
    Node *RootNode() const;

    // --- document behaviour -------------------------------------------------------------------
    // Empties the document and tells the views to clear (hint 104).
    void DeleteContents();
    // Empties and fills a blank project.
    bool OnNewDocument();
    // Opens a project file; on failure `error` names the reason and the document holds a blank
    // project.
    bool OnOpenDocument(const std::string &path, std::string *error);
    // Writes the project file through a temporary file beside it; a failure leaves the old file.
    bool OnSaveDocument(const std::string &path, std::string *error);
    // Reads a project from bytes (the document is emptied first). False with `error` on failure.
    // Refused as damaged: a header without a version text, bytes left after the node tree, and
    // more nodes than the file's size warrants (their memory is held to a budget tied to it).
    bool LoadFromBytes(const std::vector<std::uint8_t> &bytes, std::string *error);
    // Reads a whole project file into `bytes`: refuses what is no plain file, a file over the
    // size cap, and one whose first bytes cannot begin a project (before reading the rest).
    static bool ReadProjectFile(const std::string &path, std::vector<std::uint8_t> &bytes,
                                std::string *error);
    // Opens a project file for reading with the checks of ReadProjectFile, which judge its
    // first bytes; `in` is left at its start and `size` holds its size.
    static bool OpenProjectFile(const std::string &path, std::ifstream &in, std::size_t &size,
                                std::string *error);
    // Judges the first bytes of a file of `fileSize` bytes: false (with `error`) when they cannot
    // begin a project file, so that such a file need not be read whole.
    static bool CheckHeader(const std::vector<std::uint8_t> &head, std::size_t fileSize,
                            std::string *error);
    // Reads a whole project from a stream (standard input) with the checks of ReadProjectFile:
    // the first bytes are judged before more is read, and a stream longer than any project
    // file is refused once it passes that size.
    static bool ReadProjectStream(std::istream &in, std::vector<std::uint8_t> &bytes,
                                  std::string *error);
    // Whether `path` names a plain file that begins as a project file does (its version and
    // build texts).
    static bool HoldsProject(const std::string &path);
    std::vector<std::uint8_t> SaveToBytes();
    // Writes the project file as SaveToBytes lays it out, through a temporary file beside it (see
    // FileReplacer); on failure the old file is untouched and `error` says why.
    bool SaveToFile(const std::string &path, std::string &error);
    // Lays the whole project file out into `ar` (which may hand it on in pieces).
    void Save(ArchiveWriter &ar);

    // True while nodes are read from a project file, which gives each node every field: a kind
    // need not make up the defaults of a new node then.
    bool ReadingFile() const { return readingFile; }

    const std::string &PathName() const { return pathName; }
    void SetPathName(const std::string &path) { pathName = path; }
    bool IsModified() const { return modified; }
    // Marking the project modified also tells the change listener (the live preview) that a
    // value was committed.
    void SetModifiedFlag(bool value = true)
    {
        modified = value;
        if (value && changeListener)
            changeListener();
    }
    void SetChangeListener(std::function<void()> listener) { changeListener = std::move(listener); }

    void AddView(DocumentView *view);
    void RemoveView(DocumentView *view);
    void UpdateAllViews(int hint);

    // --- the project's nodes ----------------------------------------------------------------
    void CreateDefaultContent();
    // The project node a new or loaded tree starts from (never null).
    std::unique_ptr<Node> CreateRoot();
    std::unique_ptr<Node> CreateObject(Node *parent, std::int32_t code);
    // Whether a file with these header strings has the layout of the versions before 1.10,
    // which ImportOldVersion reads (the tree is then built by the importer, not node by node).
    bool ReadsOldLayout(const std::string &version, const std::string &build) const;
    // Builds the tree from a file of that layout (content/document_oldlayout.cpp); false,
    // reading nothing, for a file of today's layout.
    bool ImportOldVersion(Archive &ar, const std::string &version, const std::string &build);

    // --- generation (content/document_generation.cpp, document_page.cpp) ---------------------
    // The applet's code files from the program folder, then the nodes' images and audio.
    void GetResourceList(std::vector<std::string> &list);
    // Without the script player, the Java applet's files that are not in the program folder:
    // Tickora does not ship them, so such pages can neither be previewed nor fully published.
    std::vector<std::string> MissingAppletFiles();
    // The parameter block and the page, written to `out` piece by piece as they are built; the
    // string forms below collect the same text.
    void WriteParameters(int mode, const std::string &initialScript, TextSink &out);
    void WritePage(int form, TextSink &out);
    std::string BuildParameters(int mode, const std::string &initialScript);
    std::string WritePage(int form);
    bool SaveHtml(std::string &path, bool ask, bool forPreview);
    bool SaveInputFile(std::string &path, bool ask);
    void CopySegmentToClipboard();
    void ShowResourcesDialog(const std::string &pageText);

    // --- preview (content/document_preview.cpp) --------------------------------------------
    // The page in the Info/Preview window (or, without its browser, the external browser), the
    // page in the external browser, and a quiet rewrite of the preview page and its files for
    // the live reload, which asks nothing.
    void PreviewPage();
    void ExternalPreview();
    // `built` runs once the page is written and its resource list made, before the files are
    // copied, on every way out (the live preview gives back the node values it lent the build
    // there).
    bool RefreshPreviewFiles(const std::function<void()> &built = {});
    // Copies the resource list into the Preview folder `folder`, asking about failures.
    bool CopyPreviewFiles(const std::string &folder);

    // Told of a file's nodes one at a time, depth first, without a tree being built.
    class FileVisitor
    {
    public:
        virtual ~FileVisitor() = default;
        virtual void Header(const Document &doc) = 0; // fileVersion, fileBuild, htmlPath set
        // `node` has read its layout; its `childCount` children follow before Leave().
        virtual void Enter(Node &node, std::int32_t childCount) = 0;
        virtual void Leave() = 0;
    };
    // Reads a project file's bytes node by node, in constant memory beyond the bytes, with the
    // checks of LoadFromBytes; `visitor` (may be null, to check only) hears every node. Returns
    // false with `error` for a damaged file. A file of the earlier layout is not walked:
    // `oldLayout` is set and the caller loads it with LoadFromBytes instead.
    bool VisitFile(const std::vector<std::uint8_t> &bytes, FileVisitor *visitor, std::string *error,
                   bool &oldLayout);

    // --- tree operations ------------------------------------------------------------------------
    // Inserts an item carrying `node` (the tree adopts it) and expands it.
    TreeItem *InsertNode(Node *node, TreeItem *parentItem, TreeItem *afterItem);
    int CountChildren(const TreeItem *item, std::int32_t code) const;
    TreeItem *LastChildOfKind(const TreeItem *item, std::int32_t code) const;
    void DeleteNode(TreeItem *item, bool childrenOnly);
    void MoveNode(TreeItem *item, TreeItem *afterItem);
    void RefreshLabels(); // run whenever the selection changes
    // The item that carries `node`, or nullptr.
    TreeItem *ItemOf(const Node *node) const;

    // --- edit history (content/document_history.cpp) -------------------------------------------
    // The recorder hears of every step from now on (nullptr: steps are not kept).
    void SetEditRecorder(EditRecorder *r) { recorder = r; }
    // Whether a step would be kept: something records, and no step is being replayed.
    bool Recording() const { return recorder && replaying == 0; }
    // A step is being taken back or made again: the pages show what the nodes held before it,
    // and must not write that back (they are reloaded once the step is done).
    bool Replaying() const { return replaying != 0; }
    // Hands a step to the recorder with the selection before it and the present one after it.
    void Record(std::unique_ptr<DocumentEdit> edit, const ItemPath &selectionBefore);
    // A step's name for a node's kind: "Headline", "Cursor Action".
    std::string KindName(const Node &node) const;
    // A node's layout (with its children block) as Copy puts it on the clipboard.
    std::vector<std::uint8_t> NodeBytes(TreeItem *item, bool withChildren);
    std::vector<std::uint8_t> NodeBytes(Node &node);
    // Reads bytes of NodeBytes back into the node (its children replaced as well, when the bytes
    // carry them); the item's label follows the node's name.
    void RestoreNodeBytes(TreeItem *item, const std::vector<std::uint8_t> &bytes,
                          bool withChildren);
    void RestoreNodeBytes(Node &node, const std::vector<std::uint8_t> &bytes);
    // Builds a node of `code` with its children from NodeBytes(item, true) at `path`.
    TreeItem *InsertNodeBytes(const ItemPath &path, std::int32_t code,
                              const std::vector<std::uint8_t> &bytes);
    // Whether Move Up or Move Down, used as often as it takes, can bring the item to `row`
    // among its siblings.
    bool CanMoveToRow(const TreeItem *item, int row) const;
    // Moves the item to `row` among its siblings (MoveNode: selected, document modified).
    void MoveToRow(TreeItem *item, int row);
    // A step was taken back or made again: its selection, the labels, the pages and the
    // document's listeners follow.
    void Settle(const ItemPath &selection);
    // While a step replays, the commands it runs record nothing.
    class ReplayScope
    {
    public:
        explicit ReplayScope(Document &d) : doc(d) { ++doc.replaying; }
        ~ReplayScope() { --doc.replaying; }
        ReplayScope(const ReplayScope &) = delete;
        ReplayScope &operator=(const ReplayScope &) = delete;

    private:
        Document &doc;
    };

    // --- drag and drop in the outline (each one step) -------------------------------------------
    // Moves the item to `row` among its siblings when CanMoveToRow allows it.
    bool OnDropMove(TreeItem *item, int row);
    // Gives `target` the data and children of the node in `bytes` (of kind `code`), as Paste.
    bool OnDropPaste(TreeItem *target, std::int32_t code, const std::vector<std::uint8_t> &bytes);

    // --- generation ---------------------------------------------------------------------------
    std::string CollectScript(const std::string &inherited, TreeItem *item, bool tokenize);
    // CollectScript's text appended to `out`.
    void AppendCollectedScript(std::string &out, const std::string &inherited, TreeItem *item,
                               bool tokenize);
    int AddImage(std::string_view name);
    int AddAudio(const std::string &name);
    // Empties imageList and audioList (and their look-up indexes) before a build.
    void ClearResourceLists();

    // --- commands: handled when they belong to the document --------------------------------------
    bool HandlesCommand(int id) const;
    bool IsCommandEnabled(int id);
    void OnCommand(int id);

    void OnEditNew();
    void OnEditDelete();
    void OnEditMoveUp();
    void OnEditMoveDown();
    bool OnEditCopy();
    void OnEditCut();
    void OnEditPaste();
    void OnEditDuplicate();
    // The kind of node the clipboard holds: as its data says, else the kind this program copied
    // last (data written without its kind); 0 for none.
    std::int32_t ClipboardKind();

    // --- data ---------------------------------------------------------------------------------
    std::vector<std::string> imageList;
    std::vector<std::string> audioList;
    std::string htmlPath;
    std::string copyFolder;
    std::string fileVersion;
    std::string fileBuild;

private:
    // Reads the children block of `parentItem` (used by loading and by Paste).
    bool ReadChildren(Archive &ar, TreeItem *parentItem, int depth);
    // While a file loads: counts `count` more nodes against the load's memory budget; false
    // (with the archive failed) once they would exceed it. Always true outside a file load.
    bool ChargeNodes(Archive &ar, std::uint64_t count);
    void WriteChildren(Archive &ar, TreeItem *item);
    // Replaces the target's data and children with those in `bytes` (proved whole first; damaged
    // or foreign bytes are reported and change nothing), as Paste does. `text` names the step.
    void DeleteSelected(const char *verb);
    bool PasteOnto(TreeItem *target, const std::vector<std::uint8_t> &bytes,
                   const std::string &text);
    // LoadFromBytes's work on a reader of the whole file (bytes in memory, or a file read as it
    // goes).
    bool LoadFrom(ArchiveReader &ar, std::string *error);
    // The nodes after the header: the old-version layout, or the page path, the project node
    // and its tree. Null when they were read whole, else what was being read when the reader
    // failed (its error says why).
    const char *ReadNodes(ArchiveReader &ar);

    struct ReadingFileScope {
        explicit ReadingFileScope(Document &d) : doc(d) { doc.readingFile = true; }
        ~ReadingFileScope() { doc.readingFile = false; }
        Document &doc;
    };

    // The applet's code files in the program folder, in the resource list's order.
    std::vector<std::string> AppletCodeFiles() const;
    // Says once, naming the setting, when previews need applet files that are not there.
    bool AppletFilesInstalled();
    // Makes sure the Preview folder can be written, saying why not when it cannot.
    bool PreviewFolderReady(const std::string &folder);
    // Writes the preview page (its path into `page`) and copies its files into `folder`, saying
    // why when they could not all be copied.
    bool WritePreview(const std::string &folder, std::string &page);
    bool WriteTextFile(const std::string &path, const std::string &text);
    void ReportWriteError(const std::string &path, const std::string &error);

    Application &app; // the program the document is open in
    // A loaded project's nodes and items; declared before the tree, which must go first.
    NodeArena arena;
    ItemTree tree;
    bool readingFile = false;
    std::uint64_t nodeBudget = 0; // bytes of node memory the file being loaded may use
    std::uint64_t nodesCharged = 0;
    std::vector<DocumentView *> views;
    std::string pathName;
    bool modified = false;
    std::function<void()> changeListener;
    EditRecorder *recorder = nullptr;
    int replaying = 0;
    // Name -> position in imageList / audioList, so a build with many files never scans a list.
    NameIndex imageIndex;
    NameIndex audioIndex;
};

} // namespace tickora
