#pragma once
// The Info/Preview pane: an embedded browser showing help pages and the internal preview, or,
// where no browser can be had, a picture. The browser is created after the main window is
// first shown so that it never delays the start.

#include <QDockWidget>

class QUrl;

namespace tickora {

class InfoPane : public QDockWidget
{
    Q_OBJECT
public:
    // `wantBrowser` false: behave as without the web-browser component.
    InfoPane(int pictureNumber, bool wantBrowser, QWidget *parent = nullptr);

    bool browserAvailable = false;

    // Loads a page path or an address; nothing happens without a browser.
    void Navigate(const std::string &address);
    // While held back, the browser is not made: the last address waits for StartBrowser().
    void HoldBrowser() { held = true; }
    void StartBrowser();
    void GoBack();
    // Loads the last address again, keeping its scroll position where the browser still shows
    // it (the live preview, also after the page went elsewhere).
    void Reload();
    // Where the browser module is looked for; tests point it at their build's module.
    static void SetModulePath(const QString &path);
    // The address last given to Navigate (also without a browser), for tests and status.
    const std::string &LastAddress() const { return lastAddress; }

private:
    static QString ModulePath();
    void EnsureBrowser();
    static QUrl UrlOf(const std::string &address);

    void (*load)(QWidget *, const QUrl *) = nullptr;
    void (*back)(QWidget *) = nullptr;
    void (*reload)(QWidget *, const QUrl *) = nullptr;

    int pictureNumber;
    bool held = false;
    QWidget *browser = nullptr;
    std::string lastAddress;
};

} // namespace tickora
