// The shared overlays, lists, pagers and widgets, driven as a screen drives them.
#include "app/AppLogger.h"
#include "app/QuibixApp.h"
#include "app/records/IThumbnailData.h"
#include "app/ui/ImageProviders.h"
#include "app/ui/TextConst.h"
#include "app/ui/UIManager.h"
#include "app/ui/controls/UIButtons.h"
#include "app/ui/lists/UIListContent.h"
#include "app/ui/lists/UILoopScrollRect.h"
#include "app/ui/overlays/UIDialog.h"
#include "app/ui/overlays/UIDropDownOptionList.h"
#include "app/ui/overlays/UILoadingMask.h"
#include "app/ui/overlays/UIMainCameraBackground.h"
#include "app/ui/overlays/UISpinner.h"
#include "app/ui/overlays/UIToast.h"
#include "app/ui/pager/UIHorizontalScrollSnap.h"
#include "app/ui/pager/UITipPageViewController.h"
#include "app/ui/widgets/InputWidgets.h"
#include "app/ui/widgets/TextWidgets.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"
#include "support/TestApp.h"

#include <QPainter>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

/// Keeps every line that the app sends.
struct SentLines : LogDestination {
    // The destination list gets this object's own address, so it must not move while registered.
    // The destructor takes it off again before `lines` is destroyed.
    SentLines() { AppLogger::addDestination(this); }
    ~SentLines() override { AppLogger::removeDestination(this); }
    void postErrorLog(LogLevel level, const QString& text) override
    {
        // The level's name comes first, so a whole line reads "ERROR: Load Thumbnail Failed no
        // such file", which the thumbnail test compares in full.
        lines << AppLogger::levelName(level) + ": " + text;
    }
    // Exceptions and breadcrumbs are dropped, so an empty `lines` says only that postErrorLog was
    // not called.
    void recordException(LogLevel, const QString&, const CustomKeys&) override {}
    void breadcrumb(LogLevel, const QString&) override {}
    QStringList lines;
};

/// A record whose thumbnail arrives when the test says so.
struct PendingThumbnail : IThumbnailData {
    // `fail` is read only once `ready` is true, so a record that is to fail needs both flags set.
    bool ready = false, fail = false;
    QImage image;
    QCoro::Task<QImage> LoadThumbnail() override
    {
        // The condition reads this object on later frames, so the record must stay alive until the
        // wait ends; the tests hold it in a shared_ptr.
        co_await engine::FrameLoop::current().until([this] { return ready; });
        if (fail)
            throw std::runtime_error("no such file");
        // A test that sets no `image` gets a null QImage here, which stands for a record without a
        // picture.
        co_return image;
    }
};

QImage solid(QColor c)
{
    QImage i(4, 4, QImage::Format_ARGB32);
    i.fill(c);
    return i;
}

struct Frame : ::testing::Test {
    TestApp t;
    UIManager& ui() { return t.app().uiManager(); }
    // Turns seconds into frames at 30 a second. The added 0.5 rounds to the nearest frame, so that
    // 2.8 s gives 84 even if the product falls just short of it.
    void seconds(double s) { t.frames(static_cast<int>(s * 30 + 0.5)); }
};

} // namespace

TEST_F(Frame, ToastReplacesTheShownOneAndShowsItsTextAfterTheDelay)
{
    UIToast& toast = *ui().toast();
    t.app().ShowToast("first", 3.0);
    seconds(1);
    // The second toast comes while the first still has two of its three seconds left, so two
    // timers could compete for the same widget.
    t.app().ShowToast("second", 3.0);
    EXPECT_TRUE(toast.Enabled());
    EXPECT_EQ(toast.alpha(), 0.0); // an empty toast first
    t.frames(4);                   // past 0.1 s
    EXPECT_EQ(toast.m_ContentText.text(), QStringLiteral("second"));
    EXPECT_EQ(toast.alpha(), 1.0);
    // With the 4 frames above this makes 88 frames, about 2.9 s after the second call but 3.9 s
    // after the first. A surviving timer of the first toast would have closed it by now.
    seconds(2.8);
    EXPECT_TRUE(toast.Enabled()); // the first one's timer no longer runs
    // Twelve more frames bring the second toast to 100 frames, 3.3 s, which is past its own end.
    seconds(0.4);
    EXPECT_FALSE(toast.Enabled());
}

TEST_F(Frame, LoadingMaskIsOneSwitch)
{
    UILoadingMask& mask = *ui().loadingMask();
    t.app().EnableLoadingMask(true);
    t.app().EnableLoadingMask(true);
    // One call to switch off undoes two calls to switch on: the mask keeps a state, not a count of
    // its callers.
    t.app().EnableLoadingMask(false);
    EXPECT_FALSE(mask.Enabled());
    // With no progress text the spinner turns beside the message; the "3 of 8" below takes the
    // spinner's place.
    t.app().EnableLoadingText(true, "Saving", "");
    EXPECT_TRUE(mask.m_TextRoot.visible());
    EXPECT_FALSE(mask.m_NormalRoot.visible());
    EXPECT_TRUE(mask.m_TextSpinner.visible());
    t.app().EnableLoadingText(true, "Saving", "3 of 8");
    EXPECT_FALSE(mask.m_TextSpinner.visible());
    mask.EnableQuibix(false);
    EXPECT_TRUE(mask.Enabled()); // a mask with no look
    EXPECT_FALSE(mask.m_QuibixRoot.visible() || mask.m_NormalRoot.visible() || mask.m_TextRoot.visible());
    // The screen mask is switched on before the loading mask goes off, to show that closing the
    // one leaves the other as it was.
    mask.EnableScreenMask(true);
    t.app().EnableLoadingMask(false);
    EXPECT_TRUE(mask.IsScreenMaskAvtive()); // independent of the mask's own switch
}

TEST_F(Frame, DialogAnswersOnceAndADialogOpenedFromACallbackSurvives)
{
    UIDialog& dialog = *ui().dialog();
    int yes = 0, exits = 0, secondExits = 0;
    UIDialog::DialogData first;
    first.title = "Delete?";
    // Opens the next dialog from inside the first one's answer, so the first is still being closed
    // when the same widget is filled again.
    first.onYes = [&] {
        ++yes;
        UIDialog::DialogData next;
        next.title = "Done";
        next.onExist = [&] { ++secondExits; };
        t.app().OpenDialog(next, true);
    };
    first.onExist = [&] { ++exits; };
    t.app().OpenDialog(first, true);
    t.frames(12);
    // The data held a title and two callbacks but nothing for No, so that button is hidden and Yes
    // falls back on the default label.
    EXPECT_FALSE(dialog.m_NoBtn.visible());
    EXPECT_EQ(dialog.m_YesBtn.text(), TextConst::Dialog_Default_Confirm());
    dialog.m_YesBtn.click();
    EXPECT_EQ(yes, 1);
    // Answering Yes does not count as leaving the dialog, so onExist stays silent.
    EXPECT_EQ(exits, 0);
    // Gives the first dialog's closing 0.4 s to run out; it must not hide the dialog that took its
    // place.
    t.frames(12);
    EXPECT_TRUE(dialog.Enabled());
    EXPECT_EQ(dialog.m_Title.text(), QStringLiteral("Done"));
    dialog.m_CloseBtn.click();
    t.frames(12);
    EXPECT_FALSE(dialog.Enabled());
    // The close button reaches the second dialog's own callback, and only once.
    EXPECT_EQ(secondExits, 1);
}

TEST_F(Frame, DropDownMarksReportsAndReusesItsRows)
{
    UIDropDownOptionList& list = *ui().dropDown();
    int chosen = -1, closed = 0;
    // Opens the list with "English" as the current option, then runs 12 frames so that the sheet
    // has settled before the checks.
    auto open = [&](QStringList options, int height = 0) {
        t.app().OpenDropDownOptions([&](int i) { chosen = i; }, "Language", 0, options, {}, "English", height,
                                    [&] { ++closed; });
        t.frames(12);
    };
    open({});
    EXPECT_TRUE(list.m_NullTip.visible());
    EXPECT_EQ(list.activeRows().size(), 0u);

    // Opens over the empty list without closing it first. `closed` is still 0 further down, so
    // replacing the content does not report a close.
    open({"繁體中文", "English", "日本語", "Français", "Deutsch"}, 300);
    EXPECT_EQ(list.sheetHeight(), 300);
    ASSERT_EQ(list.activeRows().size(), 5u);
    // The mark goes to the row whose text equals the current option, here index 1.
    EXPECT_TRUE(list.activeRows()[1]->m_CheckIcon.visible());
    EXPECT_FALSE(list.activeRows()[0]->m_CheckIcon.visible());
    t.frames(60); // past the 2 s that a row waits between clicks
    list.activeRows()[2]->m_Button.click();
    EXPECT_EQ(chosen, 2);
    t.frames(12);
    EXPECT_FALSE(list.Enabled());
    // Choosing an option closes the sheet but does not call the close callback: the caller hears
    // of a choice or of a close, not of both.
    EXPECT_EQ(closed, 0);

    open({"a", "b", "c"});
    EXPECT_EQ(list.madeRows(), 5u); // three of the five rows came back from the pool
    // Cleared so that the last check can tell that the close button reports no choice.
    chosen = -1;
    list.m_CloseBtn.click();
    t.frames(12);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(chosen, -1);
}

TEST_F(Frame, DropDownRowIgnoresASecondTapWithinTwoSeconds)
{
    UIDropDownOptionButton row(0);
    row.Init(&t.app());
    int taps = 0;
    row.callBackForClicked = [&](int) { ++taps; };
    row.OptionClick();
    t.frames(30);
    // One second after the first tap this one is dropped.
    row.OptionClick();
    EXPECT_EQ(taps, 1);
    t.frames(31);
    // This is 61 frames after the first tap but only 31 after the dropped one. It counts, so a
    // dropped tap does not start the two seconds again.
    row.OptionClick();
    EXPECT_EQ(taps, 2);
    // Back from the pool with another option, the row takes its first tap at once.
    row.SetContent(1, QStringLiteral("b"), false, {}, {});
    row.OptionClick();
    EXPECT_EQ(taps, 3);
    // A row of the inert type reports no tap, even with a callback set.
    UIDropDownOptionButton heading(UIDropDownOptionButton::InertType);
    heading.Init(&t.app());
    heading.callBackForClicked = [&](int) { ++taps; };
    heading.OptionClick();
    EXPECT_EQ(taps, 3);
}

TEST_F(Frame, ThumbnailsLandOnlyInTheCellThatAskedAndReleaseTheOldPicture)
{
    SentLines sent;
    UIListContent cell;
    cell.Init(&t.app());
    auto first = std::make_shared<PendingThumbnail>();
    first->image = solid(Qt::red);
    // Started without waiting for its end. The load runs up to its first wait at once, which is
    // why the downloading icon already shows on the next line.
    engine::forget(cell.LoadThumbnail(first));
    EXPECT_TRUE(cell.m_IconDownloading.visible());
    first->ready = true;
    t.frames(2);
    EXPECT_FALSE(cell.m_IconDownloading.visible());
    const QUrl shown = cell.m_Thumbnail.source();
    // The count already includes the first picture, so an equal count after the replacement means
    // that one texture came and one went.
    const std::size_t textures = TextureProvider::count();

    auto replacement = std::make_shared<PendingThumbnail>();
    replacement->image = solid(Qt::blue);
    replacement->ready = true;
    t.await(cell.LoadThumbnail(replacement));
    EXPECT_NE(cell.m_Thumbnail.source(), shown);
    EXPECT_EQ(TextureProvider::count(), textures); // the first picture was released
    // A picture still loading the released one gets a clear pixel, not a failed load.
    QSize size;
    // The URL's path begins with a slash, which is not part of the id that the provider is asked
    // for.
    const QImage stale = TextureProvider().requestImage(shown.path().mid(1), &size, {});
    EXPECT_EQ(size, QSize(1, 1));
    EXPECT_EQ(qAlpha(stale.pixel(0, 0)), 0);

    auto late = std::make_shared<PendingThumbnail>();
    late->image = solid(Qt::green);
    engine::forget(cell.LoadThumbnail(late));
    // Called while the load still waits for `ready`. The load itself goes on, but its result must
    // no longer reach this cell, or a recycled row would show another row's picture.
    cell.ForgetPendingLoads(); // the cell goes to another row
    const QUrl before = cell.m_Thumbnail.source();
    late->ready = true;
    t.frames(2);
    EXPECT_EQ(cell.m_Thumbnail.source(), before);

    auto none = std::make_shared<PendingThumbnail>();
    none->ready = true;
    // The load succeeds with a null image, and the cell shows its default art instead.
    t.await(cell.LoadThumbnail(none));
    EXPECT_EQ(cell.m_Thumbnail.art(), cell.m_DefaultThumbnail);

    auto broken = std::make_shared<PendingThumbnail>();
    broken->ready = broken->fail = true;
    // The record's exception must not leave the icon turning: it ends as an ERROR line that closes
    // with the exception's own text.
    t.await(cell.LoadThumbnail(broken));
    EXPECT_FALSE(cell.m_IconDownloading.visible());
    EXPECT_TRUE(sent.lines.contains(QStringLiteral("ERROR: Load Thumbnail Failed no such file")));
}

TEST_F(Frame, RecyclingListPoolsCellsAndPullToRefreshHoldsUntilEnded)
{
    // The second argument decides whether the list has a pull control. With true, pullRefresh()
    // can be dereferenced below; the `plain` list is made without one.
    UILoopScrollRect list([] { return new UIListContent; }, true);
    QList<int> provided;
    list.Init("orders", {}, {}, [&](QObject*, int index, const QString& tag) {
        EXPECT_EQ(tag, QStringLiteral("orders"));
        provided << index;
    });
    QObject* a = list.acquire(0);
    list.release(a);
    EXPECT_EQ(list.acquire(7), a); // the same cell, from the pool
    EXPECT_EQ(list.madeCells(), 1u);
    // The reused cell is provided again for index 7. Without that second call it would keep the
    // content of row 0.
    EXPECT_EQ(provided, (QList<int>{0, 7}));

    PullRefreshControl& pull = *list.pullRefresh();
    int refreshes = 0;
    list.SetPullRefresh([&](UIPullRefreshLoopScroll*) { ++refreshes; });
    // One whole pull. Offsets are negative while the list is pulled down; `from` is where the list
    // rests when the finger lands, and the last change moves it half a point back, as on release.
    auto pullBy = [&](double distance, double from = 0) {
        pull.OnValueChanged(-from);
        pull.OnBeginDrag();
        pull.OnValueChanged(-distance);
        pull.OnEndDrag();
        pull.OnValueChanged(-distance + 0.5); // the list starts to return
    };
    pullBy(119);
    EXPECT_EQ(refreshes, 0);
    // With 119 ignored and 121 accepted, the distance that asks for a refresh lies between the
    // two.
    pullBy(121);
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(pull.holding());
    EXPECT_TRUE(pull.loadingIconShown());
    pullBy(150, 120); // pulled further while held open: no second request
    EXPECT_EQ(refreshes, 1);
    list.EndPullRefreshing();
    EXPECT_FALSE(pull.holding());
    EXPECT_FALSE(pull.loadingIconShown());

    UILoopScrollRect plain([] { return new UIListContent; }, false);
    plain.SetPullRefresh([](UIPullRefreshLoopScroll*) {});
    plain.EndPullRefreshing(); // no control: nothing happens
}

TEST_F(Frame, PagerSnapsByDistanceAndSpeed)
{
    UIHorizontalScrollSnap pager;
    QStringList released;
    pager.onRelease.add([&](const QString& k) { released << k; });
    // Pages 1000 wide make ten points equal to one per cent of a page.
    pager.setCellSize(1000, 800);
    for (const char* key : {"Meta", "Vrc", "Friends"})
        pager.CreateContentElememt(key);
    // Spreads the distance evenly, one step a frame, so `steps` sets the speed: 40 points in 4
    // steps is 10 points a frame, about 0.3 points per ms.
    auto drag = [&](double by, int steps) {
        pager.OnBeginDrag(200);
        for (int i = 0; i < steps; ++i) {
            t.frames(1);
            pager.OnDrag(by / steps);
        }
        pager.OnEndDrag(200 + by);
        t.frames(10); // the snap
    };
    drag(-40, 4); // 4 % slowly: back
    EXPECT_EQ(pager.CurrentIndex(), 0);
    drag(-60, 6); // 6 %: next
    EXPECT_EQ(pager.CurrentIndex(), 1);
    drag(40, 1); // 4 %, but 40 points in one 33 ms frame: faster than 1 point/ms
    EXPECT_EQ(pager.CurrentIndex(), 0);
    // 26 points a frame is about 0.8 points per ms, too slow to count as a flick, so the distance
    // alone decides: 1.3 pages from the first ends on the third, at -2 x 1000.
    drag(-1300, 50); // 1.3 pages: two
    EXPECT_EQ(pager.CurrentTab(), QStringLiteral("Friends"));
    EXPECT_NEAR(pager.contentX(), -2000, 0.001);
    pager.SnapToNext(); // beyond the last: stays, and says so
    EXPECT_EQ(released.last(), QStringLiteral("Friends"));
    const int before = released.size();
    pager.MoveToKey("Nowhere");
    EXPECT_EQ(released.size(), before);
    // An unknown key gives 0, which is also the first page's index, so the result alone does not
    // tell whether a key exists.
    EXPECT_EQ(pager.GetIndexByKey("Nowhere"), 0);

    UIHorizontalScrollSnap empty;
    empty.SnapToNext();
    drag(-100, 2);
    EXPECT_EQ(empty.CurrentTab(), QString());
}

TEST_F(Frame, PagerPagesOutliveTheSignalThatDropsThem)
{
    // The layout's delegates hold the pages until they hear the change: the pages must be
    // there while it is handled.
    UIHorizontalScrollSnap pager;
    // A QPointer turns null when its object is destroyed, which lets the test see on which side of
    // the signal the page dies.
    const QPointer<QObject> page = pager.CreateContentElememt("Meta");
    bool aliveWhenDropped = false;
    // Heard once only: the pager's destructor empties it again, after `page` is gone.
    const QMetaObject::Connection heard = QObject::connect(&pager, &UIHorizontalScrollSnap::pagesChanged,
                                                           [&] { aliveWhenDropped = page && pager.pages().isEmpty(); });
    pager.DestroyContents();
    QObject::disconnect(heard);
    EXPECT_TRUE(aliveWhenDropped);
    // No frame has run since DestroyContents, so the page was deleted inside that call, after the
    // signal, and not left to the event loop.
    EXPECT_FALSE(page);
}

TEST_F(Frame, TipPagerMovesOnAfterAThirdAndBackAfterTwoThirds)
{
    UITipPageViewController tips;
    tips.setGrid(300, 4);
    QList<int> dots;
    tips.dotUpdate = [&](int i) { dots << i; };
    // Starts afresh, drags exactly `from` pages and lets that settle, then drags by `pages` more
    // and returns the page it rests on. A negative `pages` goes back.
    auto release = [&](int from, double pages) {
        tips.InitTipPage();
        tips.OnBeginDrag();
        tips.OnDrag(-300.0 * from);
        tips.OnEndDrag();
        t.frames(12);
        tips.OnBeginDrag();
        tips.OnDrag(-300.0 * pages);
        tips.OnEndDrag();
        t.frames(12);
        return tips.CurrentObjIndex;
    };
    EXPECT_EQ(release(2, 0.33), 2);
    EXPECT_EQ(release(2, 0.4), 3);
    EXPECT_EQ(dots.last(), 3);
    // Half a page back from 2 stands at 1.5, more than a third past page 1, so it returns to 2.
    // Going back 0.7 stands at 1.3, less than a third past, and ends on 1.
    EXPECT_EQ(release(2, -0.5), 2);
    EXPECT_EQ(release(2, -0.7), 1);
    // 3.9 would round on to a fifth page; the index stops at 3 and the content at -3 x 300.
    EXPECT_EQ(release(3, 0.9), 3); // past the last page
    EXPECT_DOUBLE_EQ(tips.contentX(), -900);
}

TEST_F(Frame, StyledButtonsTakeLooksByStyleAndWhenDisabled)
{
    UIButtons b(nullptr, "b");
    b.m_BackgroundStyle = {"pill-orange", "pill-grey", "pill-red"};
    b.m_BackgroundColor = {"main", "secondary"};
    // Style 2 has a picture but no colour, as the lists differ in length; each list is checked
    // against its own size.
    b.SetStyle(2);
    EXPECT_EQ(b.backgroundPicture(), QStringLiteral("pill-red"));
    EXPECT_EQ(b.backgroundColor(), QStringLiteral("main")); // beyond the colour list: unchanged
    b.SetInteractable(false);
    EXPECT_EQ(b.backgroundColor(), QStringLiteral("white"));
    EXPECT_EQ(b.textColor(), QStringLiteral("muted"));
    int notified = 0;
    QObject::connect(&b, &ControlState::changed, [&] { ++notified; });
    // The button is already disabled, so nothing changes and no signal is sent. The counter was
    // connected after the first call in order to see only this one.
    b.SetInteractable(false);
    EXPECT_EQ(notified, 0);
}

TEST_F(Frame, InputTrimsAndKeepsTypedTextOnACancelledKeyboard)
{
    UIInputField field(nullptr, "f");
    field.setFocused(true);
    field.setText("  abc ");
    field.endEdit(false);
    EXPECT_EQ(field.text(), QStringLiteral("abc"));
    field.setFocused(true);
    field.setText("abcd");
    field.setText("abcde ");
    // The keyboard was cancelled, yet the last typed text stays and is trimmed just as on a normal
    // end.
    field.endEdit(true);
    EXPECT_EQ(field.text(), QStringLiteral("abcde"));

    UISlider slider(nullptr, "s");
    int changes = 0;
    slider.Init([&](UISlider*) { ++changes; });
    // The shown number follows the value although the callback is not run; setValue below does
    // both.
    slider.SetValueWithoutNotify(0.25);
    EXPECT_EQ(slider.number(), QStringLiteral("0.25"));
    EXPECT_EQ(changes, 0);
    slider.setValue(0.5);
    EXPECT_EQ(slider.number(), QStringLiteral("0.5"));
    EXPECT_EQ(changes, 1);

    ToggleGroupState group;
    UITagContent tag;
    int reported = 0;
    TagData party;
    party.id = "5";
    party.name = "Party";
    tag.Init(&t.app(), party, &group, [&](UITagContent*) { ++reported; }, LocalizedResType::tag_sticker);
    EXPECT_EQ(tag.m_Text.text(), QStringLiteral("Party")); // no localised name: its own
    tag.m_Toggle.setChecked(true);
    EXPECT_EQ(reported, 1);
}

TEST_F(Frame, MarqueeSlotsAndMotion)
{
    UITextRepeat marquee(nullptr, "m");
    // A fixed ten points for each character keeps the widths independent of the fonts on the
    // machine.
    marquee.measure = [](const QString& s) { return 10.0 * s.size(); };
    marquee.SetString(QString(19, 'x'), true);
    EXPECT_EQ(marquee.slotWidth(), 200); // 190 is below the smallest slot
    marquee.SetString(QString(20, 'x'), true);
    // A text exactly 200 wide does not fit a slot of 200; it gets the next one, which leaves a gap
    // between the two copies.
    EXPECT_EQ(marquee.slotWidth(), 250);
    for (int i = 0; i < 251; ++i) // the first copy's centre passes half a slot left of the start
        marquee.step();
    // The copies stay one slot apart, whichever of them leads, so the text runs round without a
    // jump.
    EXPECT_DOUBLE_EQ(marquee.x1(), marquee.x2() + 250); // the first went round behind the second
    // Without scrolling, a step must leave the text at 0, and the second copy is hidden.
    marquee.SetString("still", false);
    marquee.step();
    EXPECT_EQ(marquee.x1(), 0);
    EXPECT_FALSE(marquee.secondShown());
}

TEST_F(Frame, SpinnerWithNoDelayTurnsEveryFrame)
{
    UISpinner spinner;
    spinner.setSprites({"a", "b", "c"});
    spinner.Speed = 0;
    // Two frames are one short of a full turn of the three sprites, so index 2 shows one sprite a
    // frame with no wrap.
    t.frames(2);
    EXPECT_EQ(spinner.index(), 2);
}

TEST_F(Frame, BackgroundsShowTheDefaultWhenNothingIsStoredAndThePreviewLetsGo)
{
    SentLines sent;
    UIMainCameraBackground& main = *ui().mainCameraBackground();
    main.EnableARBackground(true);
    EXPECT_TRUE(main.m_ARBackground.visible());
    EXPECT_EQ(main.m_Picture.art(), main.DefaultARBackground);
    EXPECT_TRUE(sent.lines.isEmpty()); // nothing stored is no failure
    // scaled() ignores the aspect ratio by default, so the 4 x 4 square really becomes 40 x 20.
    main.ChangeARBackgroundPicture(solid(Qt::white).scaled(40, 20));
    EXPECT_FALSE(main.m_Picture.envelope()); // landscape: shown whole
    // The two backgrounds exclude each other: showing the main menu's hides the AR one.
    main.EnableMainMenuBackground(true);
    EXPECT_FALSE(main.m_ARBackground.visible());

    UIPreviewBackground& preview = *ui().previewBackground();
    // Taken after the AR picture was set, so that one is in the count and only the preview's
    // texture can change it.
    const std::size_t textures = TextureProvider::count();
    preview.ShowScreenShot(solid(Qt::black).scaled(20, 40));
    EXPECT_TRUE(preview.m_Picture.envelope());
    preview.ClearPreviewData();
    EXPECT_FALSE(preview.Enabled());
    EXPECT_EQ(TextureProvider::count(), textures);
}

TEST_F(Frame, AWidePictureGivesTheBandsAroundItTheColoursOfItsOwnEdges)
{
    // A sky with a cloud above a floor, and a yellow post along the left quarter: each band
    // takes the mean colour of the edge it joins, not that of a corner or of the whole half.
    QImage scene(400, 200, QImage::Format_RGB32);
    scene.fill(QColor(120, 180, 240));
    QPainter p(&scene);
    p.fillRect(0, 20, 400, 40, Qt::white);
    p.fillRect(0, 100, 400, 100, QColor(200, 150, 100));
    // Painted last, over sky, cloud and floor, so the post covers a quarter of every row.
    p.fillRect(0, 0, 100, 200, QColor(255, 220, 80));
    // The painter must let go of the image before the image is shared or read.
    p.end();
    UIMainCameraBackground& main = *ui().mainCameraBackground();
    main.ChangeARBackgroundPicture(scene);
    // Three quarters sky and one quarter post: red is 0.75 x 120 + 0.25 x 255 = 153.75, cut to
    // 153. The white cloud begins at row 20 and leaves no trace, so only rows above it are read.
    EXPECT_EQ(main.m_Picture.topColour(), QColor(153, 190, 200));
    // The same mix with the floor: 213.75, 167.5 and 95, with the fractions cut off.
    EXPECT_EQ(main.m_Picture.bottomColour(), QColor(213, 167, 95));
}

TEST(ArtProvider, APictureNotLaidOutYetStillGetsTheArt)
{
    // A layout asks for twice its size, which is 0 x 0 until it is laid out.
    for (const QSize asked : {QSize(0, 0), QSize(), QSize(120, 0)}) {
        QSize size;
        // QSize() is -1 x -1 and 120 x 0 lacks only its height; none of the three may be used as a
        // size to scale to.
        const QImage art = ArtProvider().requestImage(QStringLiteral("mochi-wave"), &size, asked);
        EXPECT_FALSE(art.isNull()) << asked.width() << "x" << asked.height();
        EXPECT_EQ(size, art.size());
        // A transparent image would pass the null check, so the middle pixel has to show some
        // paint.
        EXPECT_GT(art.pixelColor(art.width() / 2, art.height() / 2).alpha(), 0) << "the mascot is drawn";
    }
}
