/*
 * Writes a whole file through FileReplacer, either from one byte buffer or from text that `write`
 * streams through a BlockSink into the replacer. In both cases Open, the writing and Commit run in
 * that order, and a failure at any step copies the replacer's reason into `error`. ReasonSentence
 * turns such a reason into a sentence.
 */
#include "core/replacefile.h"

#include "core/filereplacer.h"
#include "core/textsink.h"

namespace tickora {

bool ReplaceFile(const std::string &path, const void *data, std::size_t size, std::string &error)
{
    FileReplacer file(path);
    // Short-circuiting keeps the order: Write runs only after Open succeeded, and Commit only
    // after the whole buffer was written.
    if (file.Open() && file.Write(data, size) && file.Commit())
        return true;
    error = file.Error();
    return false;
}

bool ReplaceFileWith(const std::string &path, const std::function<void(TextSink &)> &write,
                     std::string &error)
{
    FileReplacer file(path);
    if (file.Open()) {
        BlockSink sink(
            [&file](const char *data, std::size_t size) { return file.Write(data, size); });
        write(sink);
        // Commit runs only when the sink's Finish reports success, so a failed block write never
        // commits a partly written file.
        if (sink.Finish() && file.Commit())
            return true;
    }
    error = file.Error();
    return false;
}

std::string ReasonSentence(std::string reason)
{
    if (reason.empty())
        return reason;
    // Only an ASCII lowercase first letter is raised; any other first character is left as it is.
    if (reason[0] >= 'a' && reason[0] <= 'z')
        reason[0] = static_cast<char>(reason[0] - 'a' + 'A');
    if (reason.back() != '.')
        reason += '.';
    return reason;
}

} // namespace tickora
