// The package page and its buttons: which packages show with which style and colours, the free
// product's countdown, and where a stored unfinished order continues.
#include "app/store/AppDataSO.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/UIManager.h"
#include "screens/sticker/package/UIStickerCreditPanel.h"
#include "support/TestApp.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace wizard {
// Stand-ins for the wizard's steps, so that a continued order has somewhere to land.
#define STEP(Name)                                                                                                     \
    class Name : public UIPanel {                                                                                      \
        Q_OBJECT                                                                                                       \
    public:                                                                                                            \
        void OnOpen(const UIParams&) override {}                                                                       \
        void OnClose() override {}                                                                                     \
    };
// The steps do nothing when opened; the tests only ask which of them is on top. As they carry
// Q_OBJECT, the .moc include at the end of the file is needed.
STEP(UIStickerAvatarPanel)
STEP(UIStickerSelectPanel)
STEP(UIStickerCoverPanel)
STEP(UIStickerNamePanel)
STEP(UIStickerConfirmPanel)
#undef STEP
} // namespace wizard

namespace {
void panels(PanelCatalog& c)
{
    c.add<UIStickerCreditPanel>();
    c.add<wizard::UIStickerAvatarPanel>();
    c.add<wizard::UIStickerSelectPanel>();
    c.add<wizard::UIStickerCoverPanel>();
    c.add<wizard::UIStickerNamePanel>();
    c.add<wizard::UIStickerConfirmPanel>();
}

// Being free shows in two places, the product name and the record, and both are set from the same
// flag. The name ends in gif_free_1 for a free package of 1 and in gif_4 for a paid one of 4.
StickerCreditData gif(int amount, bool free)
{
    StickerCreditData c;
    c.amount = amount;
    c.stickerType = StickerType::GIF;
    c.productName =
        free ? QStringLiteral("quibix.gif_free_%1").arg(amount) : QStringLiteral("quibix.gif_%1").arg(amount);
    c.SetRecordTime(QDateTime::currentSecsSinceEpoch(), 0, free);
    return c;
}

// The bundle id is the id with a "b" in front, so sticker "2" is "b2", the form in which the block
// below names it. The end lies a day ahead, so the sticker has not run out.
StickerData catalogueSticker(const QString& id)
{
    StickerData s;
    s.id = id;
    s.bundleId = "b" + id;
    s.endTime = QDateTime::currentSecsSinceEpoch() + 86400;
    return s;
}

// The app with the package page and the steps, shared by the tests that open the page and those
// that drive a button alone.
struct Page {
    TestApp t{panels};
    // The frame comes first and the type second. An empty std::any stands for no frame at all,
    // which is not the same as a frame without sizes.
    UIStickerCreditPanel* open(std::any frame, StickerType type)
    {
        auto* page = static_cast<UIStickerCreditPanel*>(
            t.await(t.app().openPanelAsync(UIPanelType::UIStickerCreditPanel, false, {std::move(frame), type})));
        t.frames(10);
        return page;
    }
    // The panel in front, by which the tests tell where an order has led.
    UIPanelType top() { return t.app().uiManager().CurrentPanel()->PanelType(); }
};
} // namespace

TEST(PackagePage, ShowsThePackagesOfItsTypeThatTheFrameAllowsInStyleOrder)
{
    // `noSizes` leaves `available` unset. Such a frame allows no package, while opening without a
    // frame shows them all.
    AvatarIpData sizes16and24, noSizes;
    sizes16and24.id = "5";
    sizes16and24.available = std::vector<int>{16, 24};
    noSizes.id = "6";
    struct Case {
        std::any frame;
        StickerType type;
        std::vector<std::pair<QString, int>> expected; ///< name and style, in order
    };
    // For LINE the style follows the place among the packages shown: the set of 16 has style 1
    // without a frame and 0 when the frame leaves out the set of 8. For GIF it does not: the
    // package of 4 comes second and has style 2.
    const std::vector<Case> cases = {
        {{}, StickerType::LINE, {{"option_line_8", 0}, {"option_line_16", 1}, {"option_line_24", 2}}},
        {sizes16and24, StickerType::LINE, {{"option_line_16", 0}, {"option_line_24", 1}}},
        {noSizes, StickerType::LINE, {}},
        {{}, StickerType::GIF, {{"option_gif_free", 0}, {"option_gif_4", 2}}},
    };
    // One app serves all cases, so the page is closed at the end of each round before it is opened
    // with the next frame.
    Page p;
    p.t.app().UserData().gifStickerCredit() = {gif(1, true), gif(4, false)};
    for (const Case& c : cases) {
        UIStickerCreditPanel* page = p.open(c.frame, c.type);
        std::vector<std::pair<QString, int>> shown;
        for (UIStickerOptionButton* b : page->activeButtons()) {
            shown.emplace_back(b->name(), b->styleIdx);
            EXPECT_EQ(b->button()->m_BackgroundColor.value(0),
                      c.type == StickerType::LINE ? QStringLiteral("#08D95F") : QStringLiteral("#FFBD3B"));
        }
        EXPECT_EQ(shown, c.expected);
        // The last page closed falls back to home, whose resume asks the (absent) server.
        awaitReal(p.t, p.t.app().ClosePanelAsync(page));
    }
}

TEST(PackagePage, TheFreeCountdownReadsDaysAndHoursThenPlainClockFigures)
{
    // The extra 60 seconds are dropped: from a day upwards only days and hours are shown, here 2
    // and 5.
    EXPECT_EQ(UIStickerOptionButton::CountDownText(2 * 86400 + 5 * 3600 + 60),
              TextConst::Format(TextConst::StickersCredit_CountDownDays(), {"2", "5"}));
    // One second short of a day is the largest value shown as a clock. 307 seconds are 5 minutes
    // and 7 seconds, and the figures are not padded with zeros.
    EXPECT_EQ(UIStickerOptionButton::CountDownText(86399), QStringLiteral("23:59:59"));
    EXPECT_EQ(UIStickerOptionButton::CountDownText(307), QStringLiteral("0:5:7"));
}

TEST(PackagePage, AContinuedOrderDropsGoneStickersAndOpensTheStepWhereItStopped)
{
    Page p;
    AppDataSO& data = p.t.app().AppData();
    // Sticker 9 is in neither catalogue, so an order holding it has lost that sticker.
    data.stickers = {catalogueSticker("1"), catalogueSticker("2")};
    data.gifStickers = {catalogueSticker("1")};
    // Sticker 2 is blocked for the LINE set of 8 after the order was stored.
    StickerBlocks block;
    // The block names one product, the LINE set of 8, so it touches only the order whose type and
    // size lead to that product.
    block.productId = p.t.app().StickerPackageId(StickerType::LINE, 8);
    block.stickers = QStringLiteral("b2");
    data.stickerBlocks = std::vector<StickerBlocks>{block};
    // The size is set to the number of stickers, so an order built here is full until one is
    // dropped. Each sticker goes into both the records and the list, which have to shrink
    // together.
    const auto order = [](StickerType type, QStringList ids, QString cover, QString title, QString english) {
        auto o = std::make_shared<LocalTempStickerOrderData>();
        o->stickerType = type;
        o->credit = int(ids.size());
        for (const QString& id : ids) {
            o->stickerRecords.insert_or_assign(id, QStringLiteral("a"));
            o->stickerDatas.push_back(catalogueSticker(id));
        }
        o->coverSticker = cover;
        o->title = title;
        o->englishTitle = english;
        return o;
    };
    auto eight = order(StickerType::LINE, {"1", "2"}, "1", "嗨", "Hi");
    // Raised from 2 so that the order belongs to the blocked product. Its sticker 2 then goes,
    // leaving 1 of 8.
    eight->credit = 8;
    struct Case {
        std::shared_ptr<LocalTempStickerOrderData> order;
        UIPanelType step;
        int recordsLeft;
    };
    // A missing sticker comes before all else: the last order has a cover and titles, yet with 1
    // of 2 left it goes back to the selection. A full LINE order stops at the cover, then at the
    // title, and otherwise reaches the confirmation. A full GIF order goes there even without
    // cover or titles.
    const std::vector<Case> cases = {
        {order(StickerType::GIF, {"1"}, "", "", ""), UIPanelType::UIStickerConfirmPanel, 1},
        {order(StickerType::LINE, {"1"}, "", "", "Hi"), UIPanelType::UIStickerCoverPanel, 1},
        {order(StickerType::LINE, {"1"}, "1", "", "Hi"), UIPanelType::UIStickerNamePanel, 1},
        {order(StickerType::LINE, {"1"}, "1", "嗨", "Hi"), UIPanelType::UIStickerConfirmPanel, 1},
        {eight, UIPanelType::UIStickerSelectPanel, 1},
        {order(StickerType::LINE, {"1", "9"}, "1", "嗨", "Hi"), UIPanelType::UIStickerSelectPanel, 1},
    };
    UIStickerOptionButton button;
    button.Init(&p.t.app());
    for (const Case& c : cases) {
        // The button is given the order's type and size by hand, as UpdateOptionBtn is not called
        // in this test.
        button.stickerType = c.order->stickerType;
        button.creditType = c.order->credit;
        button.ContinueStickerOrder(c.order);
        p.t.frames(10);
        EXPECT_EQ(p.top(), c.step) << c.order->credit << " " << c.order->coverSticker.toStdString();
        // Counted on the very order handed in: continuing it removes the lost stickers in place
        // and makes that object, not a copy, the current order.
        EXPECT_EQ(int(c.order->stickerRecords.size()), c.recordsLeft);
        EXPECT_EQ(int(c.order->stickerDatas.size()), c.recordsLeft) << "records and stickers stay in step";
        EXPECT_EQ(p.t.app().UserData().CurrentStickerOrder(), c.order);
    }
}

TEST(PackagePage, ANewOrderIsTheStoredOrderOfItsPackageAndOpensTheAvatarStep)
{
    Page p;
    AvatarIpData frame;
    frame.id = "7";
    UIStickerOptionButton button;
    button.Init(&p.t.app());
    // Tells the button its frame, type and size, from which the new order is made; it has to
    // finish before the order is created.
    p.t.await(button.UpdateOptionBtn(frame, StickerType::LINE, 16, 0, std::nullopt));
    button.CreateNewStickerOrder();
    p.t.frames(10);
    UserDataSO& user = p.t.app().UserData();
    const auto order = user.CurrentStickerOrder();
    // The checks below read through the pointer, so the test stops here if no order was made.
    ASSERT_TRUE(order);
    EXPECT_EQ(order->credit, 16);
    // The frame's id is text and the order's is a number: "7" becomes 7.
    EXPECT_EQ(order->IpId, 7);
    EXPECT_FALSE(order->isGifFree);
    // Both are the same object, so what later steps change in the current order is also in the
    // order stored for the LINE set of 16.
    EXPECT_EQ(user.GetTempStickerOrder(StickerType::LINE, 16, true), order);
    EXPECT_EQ(p.top(), UIPanelType::UIStickerAvatarPanel);
}

#include "PackagePageTest.moc"
