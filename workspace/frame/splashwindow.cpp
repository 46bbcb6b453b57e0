#include "workspace/frame/splashwindow.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace tickora {

SplashWindow::SplashWindow(const QPixmap &picture, int milliseconds)
    : QSplashScreen(picture, Qt::WindowStaysOnTopHint), milliseconds(milliseconds)
{
    setObjectName(QStringLiteral("splash"));
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void SplashWindow::ShowNow()
{
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    raise();
    // The start-up work that follows holds the event loop; paint the splash first, or it
    // would appear only once that work is over.
    QElapsedTimer waited;
    waited.start();
    while (!shown.isValid() && waited.elapsed() < 500)
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    repaint();
}

void SplashWindow::StayAbove()
{
    if (isVisible())
        raise();
}

bool SplashWindow::event(QEvent *event)
{
    const bool result = QSplashScreen::event(event);
    if (!shown.isValid() && (event->type() == QEvent::Expose || event->type() == QEvent::Paint))
        Exposed();
    return result;
}

void SplashWindow::Exposed()
{
    shown.start();
    QTimer::singleShot(milliseconds, this, &QWidget::close);
}

} // namespace tickora
