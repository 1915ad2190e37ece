// The selection step's choosing without a back end: the sample templates give the slots, the
// order in progress holds the choice.
#include "app/store/UserDataSO.h"
#include "screens/sticker/wizard/UIStickerSelectPanel.h"
#include "support/SampleSticker.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

// Puts an order in progress into the app's user data, opens the selection page on it and changes
// stickers through ChangeSticker, whose second argument tells a tap (true) from the automatic
// preview (false). Page and test share the order, so the test sees the page's writes at once.
TEST(StickerSelect, OnlyTapsChooseAndAStickerThatCannotBePosedLeavesTheOneShown)
{
    TestApp t;
    auto order = std::make_shared<LocalTempStickerOrderData>();
    order->stickerType = StickerType::LINE;
    order->credit = 8;
    order->avatarIds = {QStringLiteral("A"), QStringLiteral("B")};
    t.app().UserData().SetCurrentStickerOrder(order);
    UIStickerSelectPanel page;
    page.Init(&t.app());
    page.OnOpen({});

    const StickerData hug = sampleSticker("31", "hug_two");
    awaitReal(t, page.ChangeSticker(hug, false, nullptr));
    EXPECT_EQ(page.CurrentStickerId(), hug.id);
    EXPECT_TRUE(order->stickerRecords.empty()) << "the automatic preview chooses nothing";
    ASSERT_EQ(page.AvatarCombs().size(), 2);
    // Moves away from the first arrangement on purpose: a failed change that reset the index to 0
    // would otherwise go unnoticed.
    awaitReal(t, page.SwapAvatars());
    ASSERT_EQ(page.CurrentAvatarCombIndex(), 1);

    awaitReal(t, page.ChangeSticker(sampleSticker("32", "no_such_template"), true, nullptr));
    EXPECT_EQ(page.CurrentStickerId(), hug.id);
    EXPECT_EQ(page.CurrentAvatarCombIndex(), 1) << "the arrangement shown stays";
    EXPECT_TRUE(order->stickerRecords.empty());

    awaitReal(t, page.ChangeSticker(hug, true, nullptr));
    ASSERT_TRUE(order->stickerRecords.contains(hug.id)) << "a tap on the sticker shown chooses it";
    // The tap must record the arrangement on show, index 1 after the swap, and not the first one.
    EXPECT_EQ(*order->stickerRecords.find(hug.id), page.AvatarCombs().at(1));
    EXPECT_EQ(order->stickerDatas.size(), 1u);
}
