#pragma once
// One headline of the ticker: a text, an image or a dividing line, with its colour, alignment,
// font, optional link and the days and dates on which the applet shows it.

#include "core/arenatext.h"
#include "core/node.h"
#include "core/types.h"

#include <array>
#include <cstdint>
#include <string>

namespace tickora {

class ObjectHeadline : public Node
{
public:
    enum Type : std::int32_t { TypeText = 0, TypeImage = 1, TypeLine = 2 };

    ObjectHeadline(Document *document, Node *parent);

    void Serialize(Archive &ar) override;
    std::int32_t GetChildBitmap(const Node *child, std::int32_t defaultId) const override;
    TreeItem *InsertIntoTree(Document *document, bool withDefaults, TreeItem *parentItem,
                             TreeItem *afterItem) override;
    std::string GetScript(const std::string &childrenText, const std::string &inherited,
                          bool tokenize) override;
    void AppendScript(std::string &out, const std::string &childrenText,
                      const std::string &inherited, bool tokenize) override;
    std::string GetChildScript(const Node *child, bool tokenize) override;
    int GetHelpId() const override;
    void NumberImages() override;

    // "Text: " and the text on one line, the label of a text headline.
    static std::string TextLabel(std::string_view text);

    // The fields in the order that leaves no gaps between them (a large project holds
    // hundreds of thousands of headlines); Serialize gives the file's order.
    std::int32_t alignment = 0;
    Color color = 0x000000;
    std::int32_t block = 1;
    std::int32_t type = TypeText;
    // The texts are ArenaTexts: 16 bytes each, their characters in the document's arena when
    // the headline is read from a file.
    ArenaText image;
    ArenaText text; // "Enter headline here..." in a new headline
    ArenaText status;
    ArenaText url;
    ArenaText target;
    ArenaText fontName = ArenaText::Literal("Arial");
    std::int32_t bold = 0;
    std::int32_t italic = 0;
    std::int32_t fontSize = 11;
    std::int32_t useExpiryDate = 0;
    std::int32_t useCommenceDate = 0;
    std::array<std::int32_t, 7> days = {1, 1, 1, 1, 1, 1, 1}; // Sunday first
    OleDate expiryDate;
    OleDate commenceDate;

private:
    template<class Ar> void TransferFields(Ar &ar);
};

} // namespace tickora
