#pragma once
// The root of every project: the applet-wide settings (size, margins, highlighting, images,
// border and frame, display style and timings, scroll buttons, output options). Its children
// are the headlines and, in projects that carry one, the events list.

#include "core/node.h"
#include "core/types.h"

#include <cstdint>
#include <string>

namespace tickora {

class ObjectProject : public Node
{
public:
    ObjectProject(Document *document, Node *parent);

    void Serialize(Archive &ar) override;
    TreeItem *InsertIntoTree(Document *document, bool withDefaults, TreeItem *parentItem,
                             TreeItem *afterItem) override;
    std::unique_ptr<Node> CreateChild() override;
    std::string GetScript(const std::string &childrenText, const std::string &inherited,
                          bool tokenize) override;
    // GetScript in its parts, so that a page can be written without holding the children's
    // text: the setting statements, the children's text, the closing statement. The statements
    // number the project's images as they go; GetScript builds them after the children's text,
    // so a caller writing them first has the children number their images before
    // (Node::NumberImages).
    std::string ScriptStatements(bool tokenize);
    std::string ScriptEnd(bool tokenize);
    int GetHelpId() const override;

    // The outline label for an identifier.
    static std::string LabelFor(const std::string &identifier);

    std::string identifier;
    std::int32_t height = 150;
    std::int32_t width = 250;
    std::int32_t hMargin = 5;
    std::int32_t vMargin = 0;
    std::int32_t highlight = 1;
    Color highlightColor = 0xFFFFFF;
    std::int32_t random = 0;
    std::int32_t randomCount = 1;
    std::int32_t bgStyle = 0;
    std::string bgImage;
    Color bgColor = 0x88BD88;
    std::int32_t bgAlignX = 1;
    std::int32_t bgAlignY = 1;
    std::int32_t bgOffsetX = 0;
    std::int32_t bgOffsetY = 0;
    std::int32_t fgStyle = 0;
    std::string fgImage;
    std::int32_t fgAlignX = 1;
    std::int32_t fgAlignY = 1;
    std::int32_t fgOffsetX = 0;
    std::int32_t fgOffsetY = 0;
    std::string inputFile = "headline.txt";
    std::int32_t readFromFile = 0;
    std::int32_t refreshRate = 0;
    std::int32_t tokenize = 1;
    std::int32_t reloadInterval = 300;
    std::string codeBase;
    std::int32_t exportAllTokens = 0;
    std::int32_t borderSmooth = 1;
    std::int32_t borderAuto = 1;
    std::int32_t borderStyle = 2;
    std::int32_t borderSize = 5;
    Color borderTopColor = 0xFFFFFF;
    Color borderMidColor = 0x88BD88;
    Color borderBotColor = 0x000000;
    std::int32_t frameSize = 0;
    Color frameColor = 0x000000;
    std::int32_t blockPause = 1000;
    std::int32_t blockSpacing = 20;
    std::int32_t linePause = 250;
    std::int32_t lineSpacing = 0;
    std::int32_t scrollRate = 20;
    std::int32_t pagePause = 2000;
    std::int32_t typedPause = 100;
    std::int32_t fadeRate = 1000;
    std::int32_t displayStyle = 0;
    Color scrollColor = 0x00FF00;
    std::int32_t scrollDownX = 0;
    std::int32_t scrollDownY = 0;
    std::int32_t scrollSize = 10;
    std::int32_t scrollUpX = 0;
    std::int32_t scrollUpY = 0;
    std::int32_t scrollPosition = 5;
    std::int32_t showScrollButtons = 0;
};

} // namespace tickora
