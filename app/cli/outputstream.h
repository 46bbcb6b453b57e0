#pragma once
// A command's text written while it is made (a dump as the project is read): to standard output,
// or into a file that takes the target's place only once the text is complete, so a failure or
// an interrupted command leaves the old file as it was (see FileReplacer).

#include <iosfwd>
#include <memory>
#include <string>

namespace tickora {

class OutputStream
{
public:
    // `target` is a file, or "-" for `standardOutput`.
    OutputStream(std::ostream &standardOutput, const std::string &target);
    ~OutputStream();

    // Prepares the file. False (with `error`) when the target cannot be replaced.
    bool Open(std::string &error);
    std::ostream &Stream();
    // Puts the complete text in the target's place (or flushes standard output).
    bool Commit(std::string &error);

private:
    class FileBuffer;
    std::ostream &standardOutput;
    std::string target;
    std::unique_ptr<FileBuffer> buffer;
    std::unique_ptr<std::ostream> file;
};

} // namespace tickora
