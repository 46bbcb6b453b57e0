#pragma once
// Where generated text goes, a piece at a time: into a string, or on to a file or a stream in
// blocks, so that a page or an input file of any size is never held whole on its way out.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace tickora {

class TextSink
{
public:
    virtual ~TextSink() = default;
    // Takes the next piece. False once the text cannot be put where it goes; what follows is
    // then dropped and the failure stays.
    virtual bool Write(const char *data, std::size_t size) = 0;
    bool Put(std::string_view text) { return Write(text.data(), text.size()); }
};

// Appends everything to a string.
class StringSink final : public TextSink
{
public:
    explicit StringSink(std::string &target) : out(target) {}
    bool Write(const char *data, std::size_t size) override
    {
        out.append(data, size);
        return true;
    }

private:
    std::string &out;
};

// Drops everything (a build whose text is not wanted, only its side effects).
class NullSink final : public TextSink
{
public:
    bool Write(const char *, std::size_t) override { return true; }
};

// Gathers the pieces into blocks of a megabyte and hands each block on whole, so that a file is
// written in a few large writes however small the pieces are.
class BlockSink final : public TextSink
{
public:
    using Output = std::function<bool(const char *data, std::size_t size)>;
    explicit BlockSink(Output output);
    bool Write(const char *data, std::size_t size) override;
    // Hands on what is still held. False when any block was refused.
    bool Finish();
    bool Ok() const { return !failed; }

private:
    bool Drain();

    static constexpr std::size_t kBlock = std::size_t(1) << 20;
    Output output;
    std::string buffer;
    bool failed = false;
};

} // namespace tickora
