// The order pages' own rules, without a back end: which actions and message a LINE order's
// state and rejection give, how its title is cut, the choice of GIF stickers and the GIF cell's
// taps when it is masked or shows the placeholder.
#include "app/ui/TextConst.h"
#include "screens/sticker/orders/GifStickerSaver.h"
#include "screens/sticker/orders/UIStickerGifContent.h"
#include "screens/sticker/orders/UIStickerOrderDetailPanel.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace {
// Drives the order detail page, the GIF sticker saver and the GIF cell directly, reading their
// state members where a user would look at the screen. This helper supplies the orders for the
// page and the cell, with a fixed id and title, so a test varies just the state, the reason and
// the custom message. The reason comes in as a plain number and is cast, which lets the table
// include 9, a reason that yields no button and no message. Each test builds its own TestApp and
// objects, so nothing carries over between tests.
StickerOrderData order(StickerOrderState state, int failure, const QString& custom = {})
{
    StickerOrderData o;
    o.id = QStringLiteral("7");
    o.title = QStringLiteral("Set");
    o.state = state;
    o.failure = static_cast<StickerOrderFailureType>(failure);
    o.customFailureMessage = custom;
    return o;
}
} // namespace

TEST(StickerOrderDetail, TheStateAndTheReasonChooseTheActionsAndTheMessage)
{
    // Declared before the page, so it is destroyed after it: Init hands the page this app's
    // address. The expected texts below also need the app, as they are read through its catalogue.
    TestApp t;
    UIStickerOrderDetailPanel page;
    page.Init(&t.app());
    using S = StickerOrderState;
    // An empty white or orange text means that the button must be hidden; an empty message means
    // that the message label must be blank.
    struct Case {
        StickerOrderData order;
        QString white, orange, message;
    };
    const QString none;
    // The reason counts once the state is Fail. Reasons 1 and 2 share both buttons and differ in
    // the message; 0 and 3 leave just the orange button; 5 shows the order's own message instead
    // of a fixed text.
    const std::vector<Case> cases = {
        {order(S::Uncheck, 0), none, none, TextConst::StickerOrder_Uncheck()},
        {order(S::Checking, 0), none, none, TextConst::StickerOrder_Checking()},
        {order(S::Launch, 0), TextConst::Button_StickerOrder_ShareSticker(),
         TextConst::Button_StickerOrder_DownloadSticker(), none},
        {order(S::Fail, 0), none, TextConst::Button_StickerOrder_ContantServiceRename(),
         TextConst::StickerOrder_Failure_Title()},
        {order(S::Fail, 1), TextConst::Button_StickerOrder_ContantService(),
         TextConst::Button_StickerOrder_CheckCoupon(), TextConst::StickerOrder_Failure_IP()},
        {order(S::Fail, 2), TextConst::Button_StickerOrder_ContantService(),
         TextConst::Button_StickerOrder_CheckCoupon(), TextConst::StickerOrder_Failure_Cloth()},
        {order(S::Fail, 3), none, TextConst::Button_StickerOrder_ContantService(),
         TextConst::StickerOrder_Failure_Other()},
        {order(S::Fail, 4), TextConst::Button_StickerOrder_ContantService(),
         TextConst::Button_StickerOrder_RemakeSticker(), TextConst::StickerOrder_Failure_DuplicateSticker()},
        {order(S::Fail, 5, QStringLiteral("Too dark")), TextConst::Button_StickerOrder_ContantService(),
         TextConst::Button_StickerOrder_RemakeSticker(), QStringLiteral("Too dark")},
        {order(S::Fail, 9), none, none, none},
    };
    // One page serves all the cases in turn, so OnOpen must also clear what the order before left
    // behind. Reason 9 follows the custom "Too dark", for example, and must end with an empty
    // message and no buttons.
    for (const Case& c : cases) {
        page.OnOpen({c.order});
        const QString which = QStringLiteral("state %1, failure %2").arg(int(c.order.state)).arg(int(c.order.failure));
        // A hidden button is read as an empty string, so text it still holds from an earlier case
        // does not count.
        EXPECT_EQ(page.m_WhiteBtn.visible() ? page.m_WhiteBtn.text() : QString(), c.white) << which.toStdString();
        EXPECT_EQ(page.m_OrangeBtn.visible() ? page.m_OrangeBtn.text() : QString(), c.orange) << which.toStdString();
        // The buttons' container shows as soon as one button does: reason 0 with its single orange
        // button keeps it visible, while Uncheck hides it.
        EXPECT_EQ(page.m_ButtonRoot.visible(), !c.white.isEmpty() || !c.orange.isEmpty()) << which.toStdString();
        EXPECT_EQ(page.m_Message.text(), c.message) << which.toStdString();
        // The colour follows the state, not the text: reason 9 has no message and is still
        // "danger".
        EXPECT_EQ(page.m_Message.color(), c.order.state == S::Fail ? QStringLiteral("danger") : QString());
    }
    // Without parameters the page keeps the order it showed.
    page.OnOpen({});
    // The last case opened was Fail with reason 9, so that is the order which must still be there.
    EXPECT_EQ(page.Data()->failure, StickerOrderFailureType(9));
}

TEST(StickerOrderDetail, ALongTitleIsCutAsPlainText)
{
    TestApp t;
    UIStickerOrderDetailPanel page;
    page.Init(&t.app());
    StickerOrderData o = order(StickerOrderState::Launch, 0);
    // The limit lies between 23 and 24 characters. The first title has 23 and stays whole; the
    // second has 24 and becomes its first 22 characters plus three dots. The third holds markup
    // and must appear with its tags as typed.
    for (const auto& [title, shown] :
         {std::pair{QStringLiteral("Twenty-three characters"), QStringLiteral("Twenty-three characters")},
          std::pair{QStringLiteral("Twenty-four characters!!"), QStringLiteral("Twenty-four characters...")},
          std::pair{QStringLiteral("<b>bold</b>"), QStringLiteral("<b>bold</b>")}}) {
        o.title = title;
        page.OnOpen({o});
        t.frames(2);
        EXPECT_EQ(page.m_Title.text(), shown);
        EXPECT_FALSE(page.m_Title.rich());
    }
}

TEST(GifStickerChoice, TakesUpToTenInOrderAndATapTakesOneBack)
{
    TestApp t;
    GifStickerSaver saver(QStringLiteral("event"));
    // Both states below receive this object's address, so it is declared first and destroyed last
    // of the three.
    QObject owner;
    ButtonState button(&owner, QStringLiteral("button"));
    LabelState hint(&owner, QStringLiteral("hint"));
    saver.RefreshBtn(button, hint);
    EXPECT_FALSE(button.interactable()) << "nothing chosen";
    // The picks run from ("1", "0") to ("1", "9") and fill the choice exactly to its limit.
    for (int i = 0; i < GifStickerSaver::limitSelectCount; ++i)
        EXPECT_EQ(saver.Toggle(&t.app(), {QStringLiteral("1"), QString::number(i)}), GifStickerSaver::Pick::Added);
    // The eleventh pick is refused and leaves the ten as they were. Its second part equals that of
    // the first pick, so both parts must be compared: matching on "0" alone would have returned
    // Removed.
    EXPECT_EQ(saver.Toggle(&t.app(), {QStringLiteral("2"), QStringLiteral("0")}), GifStickerSaver::Pick::Refused);
    EXPECT_EQ(saver.Selected().size(), 10u);
    // Toggle is not given the button or the hint, so RefreshBtn has to run after a change before
    // they show the new count.
    saver.RefreshBtn(button, hint);
    EXPECT_TRUE(button.interactable());
    EXPECT_EQ(button.text(), TextConst::Format(TextConst::StickerGif_GenerateBtnText(), {QStringLiteral("10")}));
    // A chosen pick can be taken back even when the choice is full, so the test for an existing
    // pick must come before the test for the limit.
    EXPECT_EQ(saver.Toggle(&t.app(), {QStringLiteral("1"), QStringLiteral("3")}), GifStickerSaver::Pick::Removed);
    EXPECT_FALSE(saver.IsSelected({QStringLiteral("1"), QStringLiteral("3")}));
    // Nine are left now, so the pick refused above fits. It goes to the end, not into the gap that
    // "3" left.
    EXPECT_EQ(saver.Toggle(&t.app(), {QStringLiteral("2"), QStringLiteral("0")}), GifStickerSaver::Pick::Added);
    EXPECT_EQ(saver.Selected().back(), (GifPick{QStringLiteral("2"), QStringLiteral("0")})) << "in the order chosen";
}

TEST(GifStickerCell, APlaceholderThatCannotBeDrawnPassesTheTapOnButAMaskedCellNever)
{
    TestApp t;
    StickerOrderData o = order(StickerOrderState::Launch, 0);
    o.orderType = 1; // no records: the back end has no picture, and no combination to draw it from
    UIStickerGifContent cell;
    int taps = 0;
    // The last argument decides about the mask: true leaves the cell open to taps, false, as
    // further down, masks it.
    t.await(cell.Init(&t.app(), o, QStringLiteral("4001"), [&](UIStickerGifContent*) { ++taps; }, true));
    EXPECT_TRUE(cell.ShowsPlaceholder());
    EXPECT_TRUE(cell.m_DefaultTip.visible());
    EXPECT_TRUE(cell.m_RawImg.art().isEmpty()) << "no stand-in figure where the sticker belongs, only the hint";
    EXPECT_FALSE(cell.m_Mask.visible());
    t.await(cell.OnClickContent());
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(cell.ShowsPlaceholder());

    // The same cell is set up again, now masked. The counter keeps its 1 from the first tap, so a
    // tap that got through would make it 2.
    t.await(cell.Init(&t.app(), o, QStringLiteral("4001"), [&](UIStickerGifContent*) { ++taps; }, false));
    EXPECT_TRUE(cell.m_Mask.visible());
    t.await(cell.OnClickContent());
    EXPECT_EQ(taps, 1) << "a masked cell passes no tap on";
    cell.ClearContent();
    EXPECT_FALSE(cell.stickerOrder.has_value());
    EXPECT_TRUE(cell.stickerId.isEmpty());
}
