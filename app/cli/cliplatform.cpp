// The program folder of tickora-cli.
#include "app/cli/cliplatform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tickora {

CliPlatform::CliPlatform()
{
    // Installed under a prefix the program's files live in <prefix>/share/tickora; in the build
    // tree they sit beside the executable.
    QString folder = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                  : QDir::currentPath();
    const QFileInfo shared(folder + "/../share/tickora");
    if (shared.isDir())
        folder = shared.canonicalFilePath();
    programFolder = QDir::toNativeSeparators(folder).toStdString();
    if (programFolder.empty() || programFolder.back() != '/')
        programFolder += '/';
}

} // namespace tickora
