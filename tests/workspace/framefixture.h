#pragma once
// A designer main window on a scripted platform and in-memory settings, holding a blank
// project (the project node and one headline), shown offscreen without the embedded browser
// unless a derived fixture asks for it.

#include "content/doc.h"
#include "core/app.h"
#include "core/settingsstore.h"
#include "support/fakeplatform.h"
#include "workspace/browser/zelwndinfo.h"
#include "workspace/frame/activeviewtracker.h"
#include "workspace/frame/documentflows.h"
#include "workspace/frame/framemain.h"
#include "workspace/outline/outlinemodel.h"
#include "workspace/outline/zelviewoutline.h"
#include "workspace/pages/headline/tabheadline.h"
#include "workspace/pages/project/tabproject.h"
#include "workspace/pages/zelview.h"
#include "workspace/pages/zelwndproperties.h"

#include <QApplication>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace tickora {

class FrameFixture : public ::testing::Test
{
protected:
    FrameFixture()
    {
        app.InitInstance();
        doc.OnNewDocument();
        TabHeadline::rememberedTab = 0;
        TabProject::rememberedTab = 0;
    }

    void SetUp() override
    {
        FrameOptions options;
        options.browser = withBrowser;
        options.helpFolder = TICKORA_SOURCE_DIR "/help";
        frame = std::make_unique<FrameMain>(app, doc, platform, options);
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
        ZelViewOutline *outline = frame->Outline();
        const QRect rect = outline->visualRect(outline->Model()->IndexOf(item));
        QTest::mouseClick(outline->viewport(), Qt::LeftButton, {}, rect.center());
        Settle();
    }

    ZfcViewTab *Tabs() const
    {
        return qobject_cast<ZfcViewTab *>(frame->Properties()->CurrentView());
    }

    // The page on tab `index` of the shown tab view, made the current tab.
    ZelView *OpenTab(int index)
    {
        Tabs()->Tabs()->setCurrentIndex(index);
        Settle();
        return Tabs()->Page(index);
    }

    template<class W> W *ControlOf(ZelView *page, int id)
    {
        return qobject_cast<W *>(page->Control(id));
    }

    // Selects `item` as a user would and puts the focus into it, as a click in the outline does.
    void Select(TreeItem *item)
    {
        doc.Tree().Select(item);
        Settle();
    }

    // Set before SetUp: the Info/Preview window loads the browser module.
    bool withBrowser = false;
    FakePlatform platform;
    MemorySettingsStore settings;
    App app{platform, settings};
    Doc doc{app};
    std::unique_ptr<FrameMain> frame;
};

} // namespace tickora
