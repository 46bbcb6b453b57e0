// The designer's command line: the options in each of their spellings, a project file, what
// is an error, and when a window cannot be opened at all. Then the program itself, run as a
// user runs it: help and version without a display, one clear line for what cannot work, and
// a start that leaves no warning about the embedded browser's GL contexts in the log.
#include "resources/version.h"
#include "support/tempfolder.h"
#include "workspace/commandline.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>

namespace tickora {
namespace {

using Outcome = DesignerCommandLine::Outcome;

TEST(CommandLine, OptionsFileAndErrors)
{
    struct Case {
        QStringList args; // after the program's name
        bool strict;
        Outcome outcome;
        QString file;
        bool splash;
        bool browser;
        QString errorPart;
    };
    const Case cases[] = {
        {{}, true, Outcome::Run, {}, true, true, {}},
        {{"news.tkr"}, true, Outcome::Run, "news.tkr", true, true, {}},
        {{"-nosplash"}, true, Outcome::Run, {}, false, true, {}},
        {{"/nosplash", "/nobrowser", "/home/me/news.tkr"},
         true,
         Outcome::Run,
         "/home/me/news.tkr",
         false,
         false,
         {}},
        {{"--nobrowser", "-nosplash"}, true, Outcome::Run, {}, false, false, {}},
        {{"--", "-odd.tkr"}, true, Outcome::Run, "-odd.tkr", true, true, {}},
        {{"--help"}, true, Outcome::Help, {}, true, true, {}},
        {{"-h"}, true, Outcome::Help, {}, true, true, {}},
        {{"-help"}, true, Outcome::Help, {}, true, true, {}},
        {{"--version"}, true, Outcome::Version, {}, true, true, {}},
        {{"-v"}, true, Outcome::Version, {}, true, true, {}},
        // Before Qt has taken its own options, only help and version are looked for.
        {{"-platform", "offscreen", "--help"}, false, Outcome::Help, {}, true, true, {}},
        {{"-platform", "offscreen", "a.tkr"}, false, Outcome::Run, {}, true, true, {}},
        {{"a.tkr", "b.tkr"}, true, Outcome::Error, {}, true, true, "'a.tkr' and 'b.tkr'"},
        {{"-nosplash", "a.tkr", "b.tkr"}, true, Outcome::Error, {}, true, true, "one project"},
        {{"-bogus"}, true, Outcome::Error, {}, true, true, "Unknown option 'bogus'"},
        {{"/bogus"}, true, Outcome::Run, "/bogus", true, true, {}}, // a file name after all
        {{""}, true, Outcome::Error, {}, true, true, "empty"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const DesignerCommandLine line = ReadCommandLine(QStringList{"tickora"} + c.args, c.strict);
        EXPECT_EQ(line.outcome, c.outcome);
        if (c.outcome == Outcome::Error) {
            EXPECT_TRUE(line.error.contains(c.errorPart)) << line.error.toStdString();
            EXPECT_FALSE(line.error.contains(QLatin1Char('\n')));
            continue;
        }
        EXPECT_EQ(line.projectFile, c.file);
        EXPECT_EQ(line.splash, c.splash);
        EXPECT_EQ(line.browser, c.browser);
    }
}

// Sets environment variables for the life of the object, and puts the old values back.
class Environment
{
public:
    ~Environment()
    {
        for (const auto &[name, value] : saved) {
            if (value)
                qputenv(name.constData(), *value);
            else
                qunsetenv(name.constData());
        }
    }
    void Set(const char *name, const char *value)
    {
        if (!saved.count(name))
            saved[name] = qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name))
                                                          : std::nullopt;
        if (value)
            qputenv(name, value);
        else
            qunsetenv(name);
    }

private:
    std::map<QByteArray, std::optional<QByteArray>> saved;
};

TEST(CommandLine, DisplayIsNamedOrNotNeeded)
{
    struct Case {
        const char *platform, *display, *wayland;
        QStringList args;
        bool named;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, {}, false},
        {nullptr, ":9", nullptr, {}, true},
        {nullptr, nullptr, "wayland-0", {}, true},
        {"offscreen", nullptr, nullptr, {}, true},
        {"xcb", nullptr, nullptr, {}, false},
        {"xcb", nullptr, "wayland-0", {}, false},
        {"wayland;xcb", ":1", nullptr, {}, true},
        {"wayland", nullptr, nullptr, {}, false},
        {nullptr, nullptr, nullptr, {"-platform", "offscreen"}, true},
        {"offscreen", nullptr, nullptr, {"-platform", "xcb"}, false},
        {nullptr, nullptr, nullptr, {"-display", ":3"}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.platform ? c.platform : "-") + " "
                     + (c.display ? c.display : "-") + " " + (c.wayland ? c.wayland : "-") + " "
                     + c.args.join(QLatin1Char(' ')).toStdString());
        Environment env;
        env.Set("QT_QPA_PLATFORM", c.platform);
        env.Set("DISPLAY", c.display);
        env.Set("WAYLAND_DISPLAY", c.wayland);
        EXPECT_EQ(DisplayNamed(QStringList{"tickora"} + c.args), c.named);
    }
}

// The program as a user starts it, with settings and caches in a folder of the test's own.
class DesignerProgram : public ::testing::Test
{
protected:
    struct Run {
        int status;
        QString out, err;
    };
    // `platform` empty: no display at all.
    Run Start(const QStringList &args, const QString &platform,
              const QStringList &extraEnvironment = {})
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        if (!platform.isEmpty())
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        const QString home = QString::fromStdString(temp.Path());
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + "/config");
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home + "/cache");
        // As a desktop session has it; without it Qt adds a line of its own to the log.
        std::filesystem::create_directories(temp.Path("runtime"));
        std::filesystem::permissions(temp.Path("runtime"), std::filesystem::perms::owner_all);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + "/runtime");
        for (const QString &pair : extraEnvironment)
            env.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(TICKORA_DESIGNER), args);
        EXPECT_TRUE(process.waitForFinished(120000));
        return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
                QString::fromLocal8Bit(process.readAllStandardError())};
    }

    TempFolder temp;
};

TEST_F(DesignerProgram, HelpAndVersionNeedNoDisplay)
{
    for (const char *option : {"--help", "-h"}) {
        const Run run = Start({QString::fromLatin1(option)}, {});
        EXPECT_EQ(run.status, 0);
        EXPECT_TRUE(run.out.startsWith("Usage: tickora [-nosplash] [-nobrowser] [PROJECT.tkr]"));
        EXPECT_TRUE(run.out.contains("-nosplash, /nosplash"));
        EXPECT_TRUE(run.out.contains("--version"));
        EXPECT_EQ(run.err, QString());
    }
    const Run run = Start({QStringLiteral("--version")}, {});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              QStringLiteral("tickora %1 (build 68)\n").arg(QLatin1String(kProgramVersion)));
}

TEST_F(DesignerProgram, WhatCannotWorkIsOneLine)
{
    struct Case {
        QStringList args;
        QString platform;
        int status;
        QString part;
    };
    const Case cases[] = {
        {{}, {}, 1, "no display"},
        {{"news.tkr"}, {}, 1, "no display"},
        {{"a.tkr", "b.tkr"}, "offscreen", 2, "'a.tkr' and 'b.tkr'"},
        {{"-bogus"}, "offscreen", 2, "Unknown option 'bogus'"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const Run run = Start(c.args, c.platform);
        EXPECT_EQ(run.status, c.status);
        EXPECT_TRUE(run.err.startsWith("tickora: ")) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.part)) << run.err.toStdString();
        EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
        EXPECT_EQ(run.out, QString());
    }
}

// The probe ends the program once its window is painted; by then the help index has made the
// embedded browser, whose start complained into the log while the attribute was missing.
TEST_F(DesignerProgram, StartsWithTheBrowserAndNoWarningAboutGlContexts)
{
    const QString project = QStringLiteral(TICKORA_TEST_DATA "/golden/headlines.tkr");
    QStringList probe{QStringLiteral("TICKORA_STARTUP_T0=1")};
#if defined(__SANITIZE_ADDRESS__)
    // As in the internal preview's test: the browser engine's own library, built without the
    // sanitizers, frees with other sizes than it allocated and keeps objects until exit; the
    // designer's own leaks are found by the in-process runners.
    probe << QStringLiteral(
        "ASAN_OPTIONS=halt_on_error=1:abort_on_error=0:detect_leaks=0:new_delete_type_mismatch=0");
#endif
    for (const QStringList &args :
         {QStringList{"/nosplash", project}, QStringList{"-platform", "offscreen", project}}) {
        SCOPED_TRACE(args.join(QLatin1Char(' ')).toStdString());
        const Run run = Start(args, args.contains("-platform") ? QString() : "offscreen", probe);
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.contains("startup-ms")) << run.out.toStdString();
        EXPECT_FALSE(run.err.contains("AA_ShareOpenGLContexts")) << run.err.toStdString();
    }
}

} // namespace
} // namespace tickora
