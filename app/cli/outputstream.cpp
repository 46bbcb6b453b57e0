/*
 * Writes a command's text straight to the given standard output, or, for a file target, through a
 * 64 KB block into a FileReplacer that replaces the target only on Commit. Open must come before
 * Stream, which falls back to standard output when no file was opened; Commit drains the block's
 * remaining text before committing the replacer.
 */
#include "app/cli/outputstream.h"

#include "core/filereplacer.h"

#include <ostream>
#include <streambuf>
#include <vector>

namespace tickora {

// Collects the text in blocks and hands each full one to the file being written.
class OutputStream::FileBuffer : public std::streambuf
{
public:
    explicit FileBuffer(const std::string &target) : file(target), block(64 * 1024)
    {
        // The whole block is the put area, so writes fill it directly and overflow is reached only
        // when it is full.
        setp(block.data(), block.data() + block.size());
    }
    bool Open() { return file.Open(); }
    bool Commit() { return Drain() && file.Commit(); }
    const std::string &Error() const { return file.Error(); }

protected:
    int_type overflow(int_type c) override
    {
        // The block is full: it is written out first, then `c` (unless it is eof) becomes the
        // first character of the emptied block.
        if (!Drain())
            return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return Drain() ? 0 : -1; }

private:
    bool Drain()
    {
        const std::size_t size = static_cast<std::size_t>(pptr() - pbase());
        // The put area is reset whether or not the write succeeds, so the same text is never
        // handed over twice.
        setp(block.data(), block.data() + block.size());
        return size == 0 || file.Write(block.data(), size);
    }

    FileReplacer file;
    std::vector<char> block;
};

OutputStream::OutputStream(std::ostream &standardOutput, const std::string &target)
    : standardOutput(standardOutput), target(target)
{
}

OutputStream::~OutputStream() = default;

bool OutputStream::Open(std::string &error)
{
    if (target == "-")
        return true;
    buffer = std::make_unique<FileBuffer>(target);
    if (!buffer->Open()) {
        error = buffer->Error();
        return false;
    }
    file = std::make_unique<std::ostream>(buffer.get());
    return true;
}

std::ostream &OutputStream::Stream()
{
    return file ? *file : standardOutput;
}

bool OutputStream::Commit(std::string &error)
{
    if (!file) {
        standardOutput.flush();
        if (standardOutput)
            return true;
        error = "write failed";
        return false;
    }
    // `*file` turns false once overflow has returned eof, so a write that failed mid-stream fails
    // the commit even if the final drain succeeds.
    if (*file && buffer->Commit())
        return true;
    error = buffer->Error().empty() ? std::string("write failed") : buffer->Error();
    return false;
}

} // namespace tickora
