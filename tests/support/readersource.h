#pragma once
// A streamed reader's source over bytes in memory, for tests of reading a file as it goes.

#include "core/archivereader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace tickora {

// Hands out `bytes` at most `piece` at a time and ends after the first `cut` of them, as a file
// read in small pieces, or one cut short while it is read, would. `bytes` must outlive the
// source.
inline ArchiveReader::Source
BytesSource(const std::vector<std::uint8_t> &bytes,
            std::size_t piece = std::numeric_limits<std::size_t>::max(),
            std::size_t cut = std::numeric_limits<std::size_t>::max())
{
    const std::size_t end = std::min(cut, bytes.size());
    return [&bytes, piece, end, at = std::size_t(0)](std::uint8_t *out, std::size_t count) mutable {
        const std::size_t n = std::min({count, piece, end - at});
        std::memcpy(out, bytes.data() + at, n);
        at += n;
        return n;
    };
}

} // namespace tickora
