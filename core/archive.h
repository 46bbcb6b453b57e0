#pragma once
// The project-file archive. A node describes its layout once, in Serialize(), as a sequence of
// named fields; the same description reads, writes and lists them (for --dump). Integers are
// 32-bit little-endian; strings carry the 1-, 3- or 7-byte length prefix and are also read in the
// wide (UTF-16LE) form. A reader never reads past its bytes and never allocates more than the
// bytes left warrant: the first failure sticks and every later read yields a default.

#include "core/arenatext.h"
#include "core/nodename.h"
#include "core/types.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tickora {

class ArchiveReader;

class Archive
{
public:
    enum class Mode { Loading, Storing, Listing };

    virtual ~Archive() = default;
    // The reader this archive is, if it is one: a node read by the hundred thousand transfers
    // its fields through it directly rather than through a virtual call each.
    virtual ArchiveReader *Reader() { return nullptr; }
    Mode GetMode() const { return mode; }
    bool IsLoading() const { return mode == Mode::Loading; }
    bool IsStoring() const
    {
        return mode != Mode::Loading;
    } // storing and listing both read the node

    // Transfer one field. `key` names it in camelCase for listings; the layout order is the call
    // order. The name of a node is transferred with the key "name".
    virtual void Int(const char *key, std::int32_t &value) = 0;
    virtual void Colour(const char *key, Color &value) = 0;
    virtual void String(const char *key, std::string &value) = 0;
    virtual void Date(const char *key, OleDate &value) = 0;
    // A text field kept compactly (see ArenaText). This form goes through a string; the reader,
    // writer and lister take the text as it is.
    virtual void String(const char *key, ArenaText &value)
    {
        std::string text = value.str();
        String(key, text);
        if (IsLoading())
            value = std::move(text);
    }
    // A node's name: read into like any text, but only a read changes it (see NodeName).
    void String(const char *key, NodeName &value)
    {
        if (IsLoading())
            value.Changing();
        String(key, value.text);
    }

    // False once a read ran past the end or met malformed data; the message says why.
    bool Ok() const { return error.empty(); }
    const std::string &Error() const { return error; }
    void Fail(const std::string &message)
    {
        if (error.empty())
            error = message;
    }

protected:
    explicit Archive(Mode m) : mode(m) {}

private:
    Mode mode;
    std::string error;
};

} // namespace tickora
