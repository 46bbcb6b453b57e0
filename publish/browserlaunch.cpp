#include "publish/browserlaunch.h"

namespace tickora {

std::string FileAddress(const std::string &path)
{
    if (!path.empty() && path[0] == '/')
        return "file:" + path;
    return "file:/" + path;
}

BrowserLaunch PlanBrowserLaunch(const BrowserSettings &settings, const std::string &programFolder,
                                const std::string &address)
{
    BrowserLaunch launch;
    launch.address = address;
    if (settings.browser.empty()) {
        launch.defaultHandler = true;
        return launch;
    }
    launch.program = settings.browser;
    const bool webAddress = address.find("://") != std::string::npos;
    launch.arguments.push_back(settings.passAsLocalFile || webAddress ? address
                                                                      : FileAddress(address));
    // The class path the applet's code files lie on; the string the Part joins after it is
    // always empty here, so nothing follows the folder.
    if (settings.setClassPath)
        launch.environment.emplace_back("CLASSPATH", programFolder);
    return launch;
}

} // namespace tickora
