#pragma once
// How a page or address is opened outside the designer: with the system's default handler when
// no browser is set, otherwise by starting the configured program directly (never through a
// shell) with the address as its one argument. Only the started program's environment carries
// the CLASSPATH that the set-classpath option asks for; the designer's own stays as it was.

#include "core/platform.h"

#include <string>
#include <vector>

namespace tickora {

struct BrowserSettings {
    std::string browser;          // the program; empty: the system's default handler
    bool passAsLocalFile = false; // the plain path instead of the "file:/" form
    bool setClassPath = false;
};

struct BrowserLaunch {
    bool defaultHandler = false; // open `address` with the system's handler
    std::string address;
    std::string program;
    std::vector<std::string> arguments;
    EnvironmentChanges environment;
};

// `programFolder` ends with a separator; it is the class path the option gives the browser.
BrowserLaunch PlanBrowserLaunch(const BrowserSettings &settings, const std::string &programFolder,
                                const std::string &address);

// The "file:/" form of a local path as a browser's command line takes it. An absolute Linux path
// already brings its own leading separator, which is not doubled: "file://home/..." would name a
// host called "home".
std::string FileAddress(const std::string &path);

} // namespace tickora
