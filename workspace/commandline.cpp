/*
 * Turns the designer's argument list into a DesignerCommandLine, supplies the help and version
 * texts, and tells whether a window can be opened. WithDashes rewrites the slash-written options
 * into dash form before QCommandLineParser sees them. ReadCommandLine then answers help and
 * version first, and only in strict mode goes on to report parse errors, more than one project
 * file or an empty name. DisplayNamed looks only at the environment and the "-platform" and
 * "-display" arguments, so it can run before any other argument is read.
 */
#include "workspace/commandline.h"

#include "resources/version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace tickora {

namespace {

// The options that may also be written with a slash, as the program always took them.
const char *const kSlashOptions[] = {"nosplash", "nobrowser"};

// Returns a copy in which each argument after the program name that is exactly "/nosplash" or
// "/nobrowser" becomes "-nosplash" or "-nobrowser"; every other entry, the program name included,
// is copied as it is.
QStringList WithDashes(const QStringList &arguments)
{
    QStringList out;
    out.reserve(arguments.size());
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        QString replaced = a;
        // Only the known words: "/home/me/news.tkr" stays a file name.
        for (const char *name : kSlashOptions) {
            if (i > 0 && a == QLatin1Char('/') + QLatin1String(name))
                replaced = QLatin1Char('-') + QLatin1String(name);
        }
        out << replaced;
    }
    return out;
}

} // namespace

// Help outranks version, and both are looked for before the parse result, so "--help" is answered
// even next to an unknown option.
DesignerCommandLine ReadCommandLine(const QStringList &arguments, bool strict)
{
    QCommandLineParser parser;
    // "-nosplash" is one option, not the letters n, o, s, ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption noSplash(QStringLiteral("nosplash"));
    const QCommandLineOption noBrowser(QStringLiteral("nobrowser"));
    parser.addOptions({help, version, noSplash, noBrowser});
    parser.addPositionalArgument(QStringLiteral("project"), QString());

    DesignerCommandLine line;
    const bool parsed = parser.parse(WithDashes(arguments));
    if (parser.isSet(help)) {
        line.outcome = DesignerCommandLine::Outcome::Help;
        return line;
    }
    if (parser.isSet(version)) {
        line.outcome = DesignerCommandLine::Outcome::Version;
        return line;
    }
    // Not strict: Qt's own options are unknown here and make `parsed` false, so the result is
    // ignored and the defaults are returned (Run, splash and browser on, no project file).
    if (!strict)
        return line;
    if (!parsed) {
        line.outcome = DesignerCommandLine::Outcome::Error;
        line.error = parser.errorText();
        return line;
    }
    const QStringList files = parser.positionalArguments();
    // Only the first two names appear in the message: "a.tkr b.tkr c.tkr" reports 'a.tkr' and
    // 'b.tkr'.
    if (files.size() > 1) {
        line.outcome = DesignerCommandLine::Outcome::Error;
        line.error = QStringLiteral("one project file at a time: '%1' and '%2' were given")
                         .arg(files[0], files[1]);
        return line;
    }
    // An explicit empty argument ("") counts as a positional argument; it is refused rather than
    // left as an empty projectFile, which would mean no project was named.
    if (!files.isEmpty() && files[0].isEmpty()) {
        line.outcome = DesignerCommandLine::Outcome::Error;
        line.error = QStringLiteral("the project file's name is empty");
        return line;
    }
    line.projectFile = files.value(0);
    line.splash = !parser.isSet(noSplash);
    line.browser = !parser.isSet(noBrowser);
    return line;
}

QString HelpText()
{
    return QStringLiteral(
        "Usage: tickora [-nosplash] [-nobrowser] [PROJECT.tkr]\n"
        "Design scrolling news-headline tickers for web pages; with a project file, open it.\n"
        "\n"
        "Options:\n"
        "  -nosplash, /nosplash     start without the splash window\n"
        "  -nobrowser, /nobrowser   run without the embedded web browser: help pages and\n"
        "                           previews open in the external browser\n"
        "  -h, --help               show this text\n"
        "  -v, --version            show the program's version and build\n"
        "\n"
        "The options every Qt program takes (-platform, -style, -reverse, ...) work as well.\n"
        "tickora-cli does the same generation without a window.\n");
}

QString VersionText()
{
    return QStringLiteral("tickora %1 (build %2)\n")
        .arg(QLatin1String(kProgramVersion), QLatin1String(kProgramBuild));
}

bool DisplayNamed(const QStringList &arguments)
{
    QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    bool displayArgument = false;
    // A "-platform" argument overrides QT_QPA_PLATFORM, and the last one wins. The loop stops one
    // short of the end because each option needs a value after it, so a trailing "-platform" or
    // "-display" is ignored.
    for (int i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("-platform"))
            platform = arguments[i + 1];
        else if (arguments[i] == QLatin1String("-display"))
            displayArgument = true;
    }
    const bool x11 = displayArgument || !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (platform.isEmpty())
        return x11 || wayland;
    // A list of platforms to try in turn ("wayland;xcb"), each with its own options after ':'.
    for (const QString &entry : platform.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Only the name before the first ':' counts: "xcb:foo" gives "xcb".
        const QString name = entry.section(QLatin1Char(':'), 0, 0).trimmed();
        if (name == QLatin1String("xcb")) {
            if (x11)
                return true;
        } else if (name.startsWith(QLatin1String("wayland"))) {
            if (wayland)
                return true;
        } else {
            return true; // offscreen, vnc, eglfs, ...: no display named by the environment
        }
    }
    // Reached when every listed platform was xcb or a wayland variant without its display, or when
    // the list had only empty entries (";").
    return false;
}

} // namespace tickora
