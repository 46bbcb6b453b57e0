#pragma once
// DocumentEdit: one step of the project's edit history, which can take itself back and make
// itself again. Each tree command and each value a page writes back records one; the designer
// keeps them on its undo stack, the CLI records none. Items are found again by their place (a
// row at every level from the top): an undone deletion brings back new node objects, and the
// history is linear, so each step meets the tree exactly as it left it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tickora {

class Document;
class ItemTree;
class TreeItem;

// An item's place: its row under its parent, for each level from the top.
using ItemPath = std::vector<int>;
ItemPath PathOf(const TreeItem *item);
// The item at a place; nullptr when the tree has no such place.
TreeItem *ItemAt(const ItemTree &tree, const ItemPath &path);

class DocumentEdit
{
public:
    explicit DocumentEdit(std::string text) : text(std::move(text)) {}
    virtual ~DocumentEdit() = default;
    DocumentEdit(const DocumentEdit &) = delete;
    DocumentEdit &operator=(const DocumentEdit &) = delete;

    // What the step did, for the Edit menu ("Delete Headline").
    const std::string &Text() const { return text; }
    void Undo(Document &doc);
    void Redo(Document &doc);

    // The selection before the step and after it; each direction ends on its own.
    ItemPath selectionBefore;
    ItemPath selectionAfter;

protected:
    virtual void TakeBack(Document &doc) = 0;
    virtual void MakeAgain(Document &doc) = 0;

private:
    std::string text;
};

// Told of each step the document takes and of the moments its history changes meaning.
class EditRecorder
{
public:
    virtual ~EditRecorder() = default;
    virtual void Record(std::unique_ptr<DocumentEdit> edit) = 0;
    // A new or opened project: no step before this one applies to it.
    virtual void ContentsReplaced() = 0;
    // The project file now holds what the document holds.
    virtual void Saved() = 0;
};

// A subtree that came into the tree (New, Duplicate) or left it (Delete, Cut): its place and
// its bytes, as the clipboard carries them.
std::unique_ptr<DocumentEdit> InsertionEdit(std::string text, const TreeItem *item,
                                            std::vector<std::uint8_t> bytes);
std::unique_ptr<DocumentEdit> RemovalEdit(std::string text, const TreeItem *item,
                                          std::vector<std::uint8_t> bytes);
// An item moved among its siblings from one row to another.
std::unique_ptr<DocumentEdit> MoveEdit(std::string text, const TreeItem *item, int fromRow);
// A node's data replaced: its own layout (a page's value), or its layout and all its children
// (Paste).
std::unique_ptr<DocumentEdit> ReplacementEdit(std::string text, const TreeItem *item,
                                              std::vector<std::uint8_t> before,
                                              std::vector<std::uint8_t> after, bool withChildren);

} // namespace tickora
