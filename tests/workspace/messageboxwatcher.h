#pragma once
// Answers the real message boxes a test raises, as a user would: each box is left on screen
// for a moment (so whatever the nested event loop runs gets its chance), then its default
// button is pressed (unless `whileShown` answered it). Records every box's text, how many were on
// screen at once, and calls `whileShown` once for each box while it is still up.

#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace tickora {

class MessageBoxWatcher : public QObject
{
public:
    explicit MessageBoxWatcher(int showMilliseconds = 250) : showMilliseconds(showMilliseconds)
    {
        timer.setInterval(10);
        connect(&timer, &QTimer::timeout, this, &MessageBoxWatcher::Poll);
        timer.start();
    }

    QStringList texts;
    int mostAtOnce = 0;
    std::function<void(QMessageBox *)> whileShown;

private:
    void Poll()
    {
        int visible = 0;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (!box || !box->isVisible())
                continue;
            ++visible;
            // Boxes live on the stack, so a later one may reuse an earlier one's address.
            if (!box->property("tickoraWatched").toBool()) {
                box->setProperty("tickoraWatched", true);
                texts << box->text();
                QPointer<QMessageBox> guard(box);
                QTimer::singleShot(showMilliseconds, this, [this, guard] {
                    if (!guard)
                        return;
                    if (whileShown)
                        whileShown(guard);
                    // `whileShown` may have answered it itself.
                    if (!guard || !guard->isVisible())
                        return;
                    if (QAbstractButton *b = guard->defaultButton())
                        b->click();
                    else
                        guard->accept();
                });
            }
        }
        mostAtOnce = std::max(mostAtOnce, visible);
    }

    int showMilliseconds;
    QTimer timer;
};

} // namespace tickora
