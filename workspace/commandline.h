#pragma once
// The designer's own command line: an optional project file, "-nosplash" and "-nobrowser" (also
// written "/nosplash", "/nobrowser" and with two dashes), "--help" and "--version". Read once
// before the application object exists, where only help and version are answered (they need no
// display), and again on the arguments the application object leaves after taking Qt's own
// options, where anything else is an error.

#include <QString>
#include <QStringList>

namespace tickora {

struct DesignerCommandLine {
    enum class Outcome {
        Run,     // start the designer with the options below
        Help,    // print HelpText() and end
        Version, // print VersionText() and end
        Error,   // print `error` (one line) and end with a usage failure
    };
    Outcome outcome = Outcome::Run;
    QString projectFile;
    bool splash = true;
    bool browser = true;
    QString error;
};

// `arguments` as QCoreApplication::arguments() gives them: the program first. With `strict`
// false, options that are not the designer's (Qt's own, still unread) are passed over and only
// help and version are looked for.
DesignerCommandLine ReadCommandLine(const QStringList &arguments, bool strict);

QString HelpText();
QString VersionText();

// Whether a window can be opened: the platform Qt will use (QT_QPA_PLATFORM or "-platform")
// needs no display, or the display it needs is named (DISPLAY, WAYLAND_DISPLAY). Without one,
// Qt would stop the program with several lines about platform plugins.
bool DisplayNamed(const QStringList &arguments);

} // namespace tickora
