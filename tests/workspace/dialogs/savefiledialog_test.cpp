// The platform's save dialog opens where the suggested file would go, and where that folder is
// gone, in the nearest folder that is still there, offering the file's own name.
#include "support/tempfolder.h"
#include "workspace/qtplatform.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace tickora {
namespace {

struct Offered {
    std::string folder;
    std::string name;
};

// Runs the save dialog for `path`, notes the folder and name it offers, and cancels it.
Offered Offer(const std::string &path)
{
    Offered offered;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll.stop();
        offered.folder = QDir::cleanPath(dialog->directory().absolutePath()).toStdString();
        if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            offered.name = name->text().toStdString();
        dialog->reject();
    });
    poll.start();
    QtPlatform platform;
    std::string chosen = path;
    FileDialogRequest request;
    request.defaultExtension = "html";
    request.filter = "HTML Files (*.htm;*.html)|*.htm;*.html||";
    EXPECT_FALSE(platform.SaveFileDialog(chosen, request));
    EXPECT_EQ(chosen, path) << "a cancelled dialog changes nothing";
    return offered;
}

TEST(SaveFileDialog, OpensInTheNearestFolderThatIsThere)
{
    TempFolder temp;
    temp.Write("site/old.html", "x");
    const std::string root = temp.Path();
    struct Case {
        const char *what;
        std::string path, folder, name;
    };
    const Case cases[] = {
        {"folder there", root + "/site/news.html", root + "/site", "news.html"},
        {"folder gone", root + "/site/gone/deeper/news.html", root + "/site", "news.html"},
        {"nothing of it there", "/nonexistent-tickora/www/news.html", "/", "news.html"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Offered offered = Offer(c.path);
        EXPECT_EQ(offered.folder, c.folder);
        EXPECT_EQ(offered.name, c.name);
    }
}

} // namespace
} // namespace tickora
