#include "core/textsink.h"

namespace tickora {

BlockSink::BlockSink(Output out) : output(std::move(out))
{
    buffer.reserve(kBlock);
}

bool BlockSink::Drain()
{
    if (!failed && !buffer.empty() && !output(buffer.data(), buffer.size()))
        failed = true;
    buffer.clear();
    return !failed;
}

bool BlockSink::Write(const char *data, std::size_t size)
{
    if (failed)
        return false;
    if (buffer.size() + size <= kBlock) {
        buffer.append(data, size);
        return true;
    }
    if (!Drain())
        return false;
    // A piece larger than a block goes on as it is rather than through the buffer.
    if (size >= kBlock) {
        if (!output(data, size))
            failed = true;
        return !failed;
    }
    buffer.append(data, size);
    return true;
}

bool BlockSink::Finish()
{
    return Drain();
}

} // namespace tickora
