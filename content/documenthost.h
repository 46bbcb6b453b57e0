#pragma once
// DocumentHost: what the document takes from the program it is open in. The document reports
// itself and the node the windows work on, asks the open pages to commit or reload, and its
// nodes tokenize with the program's keyword table and offer the program's action kinds. The
// program's application object (content/application.h) is the one host.

#include <cstdint>
#include <string>
#include <vector>

namespace tickora {

class Document;
class KeywordTable;
class Node;
class Platform;

// An action kind as the Actions dialog offers it.
struct ActionKind {
    std::string name;
    std::int32_t code = 0;
    std::int32_t bitmapId = -1;
};

class DocumentHost
{
public:
    virtual ~DocumentHost() = default;
    DocumentHost(const DocumentHost &) = delete;
    DocumentHost &operator=(const DocumentHost &) = delete;

    virtual Platform &GetPlatform() const = 0;
    virtual KeywordTable &Keywords() = 0;
    virtual const std::vector<ActionKind> &ActionKinds() const = 0;
    // Page protocol: every open page validates and writes back (false: one refused); reload.
    virtual bool CommitPages() = 0;
    virtual void RefreshPages() = 0;

    // The editing state the document shares with the windows.
    Document *document = nullptr;
    Node *currentNode = nullptr;
    std::int32_t lastCopiedKind = 0;

protected:
    DocumentHost() = default;
};

} // namespace tickora
