// The panel manager's stack rules and the panel life cycle, without a window, and the app's
// list of panels: every panel type has its panel and its packaged layout, each type once.
#include "app/QuibixApp.h"
#include "app/ui/UIAnimatedPanel.h"
#include "app/ui/UIManager.h"
#include "app/ui/overlays/UILoadingMask.h"
#include "engine/loop/FrameLoop.h"
#include "screens/AppScreens.h"
#include "support/TestApp.h"

#include <QFile>
#include <QMetaEnum>

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace fake {

/// A plain panel that counts its refreshes, and those under way at once, and can be told to
/// fail them.
class UIGalleryPanel : public UIPanel {
    Q_OBJECT
public:
    int refreshes = 0, inside = 0, most = 0;
    bool failRefresh = false;
    void OnOpen(const UIParams&) override {}
    void OnClose() override {}
    QCoro::Task<> Refresh(UIParams) override
    {
        ++refreshes;
        most = std::max(most, ++inside);
        co_await app()->loop().nextFrame();
        --inside;
        if (failRefresh)
            throw std::runtime_error("refresh failed");
    }
};

class UISettingPanel : public UIAnimatedPanel {
    Q_OBJECT
public:
    int refreshes = 0;
    void OnOpen(const UIParams&) override {}
    void OnClose() override {}
    QCoro::Task<> Refresh(UIParams) override
    {
        ++refreshes;
        co_return;
    }
};

class UIMyPanel : public UIPanel {
    Q_OBJECT
public:
    UIMyPanel() { m_DefaultPreviousPanel = UIPanelType::UISettingPanel; }
    void OnOpen(const UIParams&) override {}
    void OnClose() override {}
};

/// A plain panel with a task that shows an answer, which comes when the test gives it.
class UICouponPanel : public UIPanel {
    Q_OBJECT
public:
    bool answered = false;
    int shown = 0;
    void OnOpen(const UIParams&) override {}
    void OnClose() override {}
    QCoro::Task<> showAnswer() { shown = co_await whileOpen(answer()); }

private:
    QCoro::Task<int> answer()
    {
        co_await app()->loop().until([this] { return answered; });
        co_return 7;
    }
};

} // namespace fake

namespace {

struct PanelFixture : ::testing::Test {
    TestApp t{[](PanelCatalog& c) {
        c.add<fake::UIGalleryPanel>();
        c.add<fake::UISettingPanel>();
        c.add<fake::UIMyPanel>();
        c.add<fake::UICouponPanel>();
    }};
    UIManager& ui() { return t.app().uiManager(); }

    template <typename T> T* open(bool force = false) { return t.await(ui().OpenPanel<T>(force, {})); }
    template <typename T> T* jump(bool closeStack) { return t.await(ui().JumpToPanel<T>(closeStack, false, {})); }
    void close(UIPanelBase* p) { t.await(ui().ClosePanel(p)); }
    /// Closing `top` leaves `last` alone on the stack, back in use.
    void closeDownTo(UIPanelBase* top, UIPanelBase* last)
    {
        close(top);
        ASSERT_EQ(ui().CurrentPanel(), last);
        EXPECT_TRUE(last->Enabled());
        EXPECT_TRUE(last->Interactable());
        EXPECT_EQ(ui().panelStack().size(), 1u);
    }
};

} // namespace

TEST_F(PanelFixture, OpeningStacksAndRefreshesOnlyWhenStale)
{
    auto* a = open<fake::UIGalleryPanel>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->refreshes, 1);
    EXPECT_EQ(open<fake::UIGalleryPanel>(), a);
    EXPECT_EQ(ui().panelStack().size(), 1u); // the current panel is not pushed twice
    EXPECT_EQ(a->refreshes, 1);
    open<fake::UIGalleryPanel>(true);
    EXPECT_EQ(a->refreshes, 2);

    t.app().userLoginStateUpdateEvent.raise(true); // shown: refreshes at once, stays stale
    t.frames(2);
    EXPECT_EQ(a->refreshes, 3);
    EXPECT_TRUE(a->needsRefresh());
}

TEST_F(PanelFixture, RefreshesThatComeTogetherRunOneAfterTheOther)
{
    auto* a = open<fake::UIGalleryPanel>();
    // Two events while one refresh runs: both wait, and both see it end in the same frame.
    for (int i = 0; i < 3; ++i)
        t.app().appDataUpdateEvent.raise();
    t.runUntil([&] { return a->refreshes == 4 && a->inside == 0; }, 20);
    EXPECT_EQ(a->most, 1) << "two refreshes of one panel ran at once";
    // A reopen while an event's refresh runs waits for it too.
    t.app().appDataUpdateEvent.raise();
    open<fake::UIGalleryPanel>(true);
    EXPECT_EQ(a->refreshes, 6);
    EXPECT_EQ(a->most, 1);
}

TEST_F(PanelFixture, SecondOperationWhileSlidingIsRefused)
{
    std::optional<fake::UISettingPanel*> first;
    std::exception_ptr error;
    bool done = false;
    auto runner = testing_detail::capture(ui().OpenPanel<fake::UISettingPanel>(false, {}), &first, &error, &done);
    EXPECT_TRUE(ui().IsLoadingPage());
    EXPECT_THROW(t.await(ui().OpenPanel<fake::UIGalleryPanel>(false, {})), InvalidOperation);
    t.runUntil([&] { return done; });
    ASSERT_TRUE(first.has_value());
    EXPECT_NE(*first, nullptr);
    EXPECT_FALSE(ui().IsLoadingPage());
}

TEST_F(PanelFixture, JumpUnwindsAndCloseFallsBackToDefaultPrevious)
{
    auto* a = open<fake::UIGalleryPanel>();
    auto* s = open<fake::UISettingPanel>();
    auto* m = open<fake::UIMyPanel>();
    EXPECT_FALSE(s->Enabled()); // hidden under the new top
    EXPECT_EQ(jump<fake::UIGalleryPanel>(true), a);
    ASSERT_EQ(ui().panelStack().size(), 1u);
    EXPECT_FALSE(m->Enabled());

    auto* m2 = jump<fake::UIMyPanel>(false);
    ASSERT_EQ(ui().panelStack().size(), 1u);
    close(m2); // the last panel: its default previous panel comes back
    ASSERT_EQ(ui().panelStack().size(), 1u);
    EXPECT_EQ(ui().CurrentPanel(), s);
    EXPECT_TRUE(s->Enabled());
    EXPECT_TRUE(s->Interactable());
    EXPECT_FALSE(m2->Enabled());
}

TEST_F(PanelFixture, APanelClosedBeneathTheTopLeavesTheStack)
{
    auto* a = open<fake::UIGalleryPanel>();
    auto* s = open<fake::UISettingPanel>();
    auto* m = open<fake::UIMyPanel>();
    close(s); // as a sign-in that ends under a page opened over its own
    EXPECT_EQ(ui().CurrentPanel(), m);
    EXPECT_FALSE(s->Enabled());
    closeDownTo(m, a);
}

TEST_F(PanelFixture, APanelOpenedAgainOverItsOwnPageComesBackToIt)
{
    auto* a = open<fake::UIGalleryPanel>();
    auto* s = open<fake::UISettingPanel>();
    EXPECT_EQ(open<fake::UIGalleryPanel>(), a);
    ASSERT_EQ(ui().panelStack().size(), 3u); // the deeper visit stays
    close(a);
    EXPECT_EQ(ui().CurrentPanel(), s);
    EXPECT_FALSE(a->Enabled());
    closeDownTo(s, a);
}

TEST_F(PanelFixture, FailedRefreshDropsTheMaskAndKeepsThePanelStale)
{
    auto* a = open<fake::UIGalleryPanel>();
    auto* s = open<fake::UISettingPanel>();
    a->failRefresh = true;
    t.app().appDataUpdateEvent.raise(); // a is hidden: only marked stale
    close(s);
    EXPECT_FALSE(ui().loadingMask()->Enabled());
    EXPECT_FALSE(a->isInitializing());
    EXPECT_TRUE(a->needsRefresh());
    EXPECT_TRUE(a->Interactable()); // the panel on top takes input again
}

TEST_F(PanelFixture, SlidingPanelRefreshesAfterALanguageChange)
{
    auto* s = open<fake::UISettingPanel>();
    EXPECT_EQ(s->refreshes, 1);
    t.setLocale(2);
    open<fake::UISettingPanel>();
    EXPECT_EQ(s->refreshes, 2);
    open<fake::UISettingPanel>();
    EXPECT_EQ(s->refreshes, 2);
}

// ---- the app's list of panels ------------------------------------------------------

namespace standin {

class UIMainPanel : public UIPanel {
    Q_OBJECT
public:
    void OnOpen(const UIParams&) override {}
    void OnClose() override {}
};

/// Without Q_OBJECT its class name is its base's, which names no panel type.
class UILoginPanel : public UIPanel {
public:
    void OnOpen(const UIParams&) override {}
    void OnClose() override {}
};

} // namespace standin

TEST(PanelCatalog, TheAppListsEveryPanelTypeOnceWithItsLayout)
{
    const PanelCatalog panels = screens::panels();
    const QMetaEnum types = QMetaEnum::fromType<UIPanelType>();
    std::size_t named = 0;
    for (int i = 0; i < types.keyCount(); ++i) {
        const auto type = static_cast<UIPanelType>(types.value(i));
        if (type == UIPanelType::None || type == UIPanelType::top || type == UIPanelType::normal ||
            type == UIPanelType::background)
            continue;
        ++named;
        const PanelCatalog::Entry* entry = panels.find(type);
        ASSERT_NE(entry, nullptr) << types.key(i);
        EXPECT_TRUE(QFile::exists(QLatin1Char(':') + entry->layout.path())) << entry->layout.toString().toStdString();
    }
    EXPECT_EQ(panels.size(), named);
}

TEST(PanelCatalog, AListRefusesAPanelThatNamesNoTypeAndATypeTwice)
{
    PanelCatalog c;
    c.list<standin::UIMainPanel>(QString());
    EXPECT_THROW(c.list<standin::UIMainPanel>(QString()), std::logic_error);
    EXPECT_THROW(c.list<standin::UILoginPanel>(QString()), std::logic_error);
    EXPECT_EQ(c.size(), 1u);
}

#include "PanelManagerTest.moc"

TEST_F(PanelFixture, TaskEndsQuietlyWhenItsPanelWasClosedOrOpenedAgain)
{
    struct Case {
        const char* meanwhile;
        std::function<void(fake::UICouponPanel*)> run;
        bool lands;
    };
    const Case cases[] = {
        {"nothing", [](fake::UICouponPanel*) {}, true},
        {"closed", [this](fake::UICouponPanel* p) { close(p); }, false},
        {"closed and opened again",
         [this](fake::UICouponPanel* p) {
             close(p);
             open<fake::UICouponPanel>();
         },
         false},
        {"covered, then back on top", [this](fake::UICouponPanel*) { close(open<fake::UIMyPanel>()); }, false},
    };
    for (const Case& c : cases) {
        jump<fake::UIGalleryPanel>(true);
        auto* p = open<fake::UICouponPanel>();
        p->answered = false;
        p->shown = 0;
        std::exception_ptr error;
        bool done = false;
        auto runner = testing_detail::captureVoid(p->showAnswer(), &error, &done);
        c.run(p);
        p->answered = true;
        t.runUntil([&] { return done; });
        EXPECT_EQ(p->shown, c.lands ? 7 : 0) << c.meanwhile;
        // Cancelled, which a forgotten task drops without a report.
        bool cancelled = false;
        try {
            if (error)
                std::rethrow_exception(error);
        } catch (const engine::TaskCancelled&) {
            cancelled = true;
        }
        EXPECT_EQ(cancelled, !c.lands) << c.meanwhile;
    }
}
