#pragma once
// A designer main window on a scripted platform and in-memory settings, holding a blank
// project (the project node and one headline), shown offscreen without the embedded browser
// unless a derived fixture asks for it.

#include "content/application.h"
#include "content/document.h"
#include "core/settingsstore.h"
#include "support/fakeplatform.h"
#include "workspace/browser/infopane.h"
#include "workspace/frame/activeviewtracker.h"
#include "workspace/frame/documentflows.h"
#include "workspace/frame/mainwindow.h"
#include "workspace/outline/outlinemodel.h"
#include "workspace/outline/outlineview.h"
#include "workspace/pages/headline/headlinetabs.h"
#include "workspace/pages/project/projecttabs.h"
#include "workspace/pages/propertiespane.h"
#include "workspace/pages/propertypage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tickora {

class FrameFixture : public ::testing::Test
{
protected:
    FrameFixture()
    {
        app.InitInstance();
        doc.OnNewDocument();
        HeadlineTabs::rememberedTab = 0;
        ProjectTabs::rememberedTab = 0;
    }

    void SetUp() override
    {
        FrameOptions options;
        options.browser = withBrowser;
        options.helpFolder = TICKORA_SOURCE_DIR "/help";
        frame = std::make_unique<MainWindow>(app, doc, platform, options);
        frame->show();
        // On a real display the window system is asked as well; offscreen this changes nothing.
        frame->activateWindow();
        QApplication::setActiveWindow(frame.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        Settle();
    }

    void TearDown() override { frame.reset(); }

    // Runs the work the event loop would do after the current event (activation changes).
    void Settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        frame->Tracker().Flush();
    }

    TreeItem *Root() { return doc.Tree().RootItem(); }
    TreeItem *Headline(int n) { return Root()->Child(n); }

    // Clicks an item of the outline as a user would.
    void Click(TreeItem *item)
    {
        OutlineView *outline = frame->Outline();
        const QRect rect = outline->visualRect(outline->Model()->IndexOf(item));
        QTest::mouseClick(outline->viewport(), Qt::LeftButton, {}, rect.center());
        Settle();
    }

    PageTabs *Tabs() const { return qobject_cast<PageTabs *>(frame->Properties()->CurrentView()); }

    // The page on tab `index` of the shown tab view, made the current tab.
    PropertyPage *OpenTab(int index)
    {
        Tabs()->Tabs()->setCurrentIndex(index);
        Settle();
        return Tabs()->Page(index);
    }

    template<class W> W *ControlOf(PropertyPage *page, int id)
    {
        return qobject_cast<W *>(page->Control(id));
    }

    static bool Enabled(PropertyPage *page, int id)
    {
        return page->findChild<QWidget *>(QString::number(id))->isEnabled();
    }

    // The text box of an edit control, spin or not.
    static QLineEdit *EditOf(PropertyPage *page, int id)
    {
        QWidget *w = page->Control(id);
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            return edit;
        return w ? w->findChild<QLineEdit *>() : nullptr;
    }

    static void Type(PropertyPage *page, int id, const QString &text)
    {
        QLineEdit *edit = EditOf(page, id);
        ASSERT_NE(edit, nullptr) << id;
        edit->setText(text);
    }

    // A click as the user makes it: the page's rules run.
    static void Press(PropertyPage *page, int id)
    {
        auto *button = qobject_cast<QAbstractButton *>(
            page->findChild<QWidget *>(QString::number(id)));
        ASSERT_NE(button, nullptr) << id;
        button->click();
    }

    // A choice in a drop-down list as the user makes it.
    static void Choose(PropertyPage *page, int id, int index)
    {
        auto *combo = qobject_cast<QComboBox *>(page->Control(id));
        ASSERT_NE(combo, nullptr) << id;
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
    }

    // Selects `item` as a user would and puts the focus into it, as a click in the outline does.
    void Select(TreeItem *item)
    {
        doc.Tree().Select(item);
        Settle();
    }

    // Runs `act` on the modal dialog that the next call opens, then closes it if still open.
    void OnNextDialog(const std::function<void(QDialog *)> &act)
    {
        QTimer::singleShot(0, [this, act] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            act(dialog);
            if (dialog->isVisible())
                dialog->reject();
            ++dialogsSeen;
        });
    }

    // How many dialogs OnNextDialog has seen.
    int dialogsSeen = 0;
    // Set before SetUp: the Info/Preview window loads the browser module.
    bool withBrowser = false;
    FakePlatform platform;
    MemorySettingsStore settings;
    Application app{platform, settings};
    Document doc{app};
    std::unique_ptr<MainWindow> frame;
};

} // namespace tickora
