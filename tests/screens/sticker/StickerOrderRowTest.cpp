// The order row: what it shows of an order, and taps with and without a handler.
#include "app/ui/TextConst.h"
#include "screens/sticker/orders/UIStickerOrderContent.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

TEST(StickerOrderRow, ShowsTheOrderAndHandsTapsOnlyToAHandler)
{
    TestApp t;
    StickerOrderData order;
    order.id = QStringLiteral("42");
    order.title = QStringLiteral("My <b>long</b> set name");
    order.coverSticker = QStringLiteral("not among the records");
    UIStickerOrderContent row;
    row.Init(&t.app(), order, StickerType::GIF, nullptr);
    t.frames(3);
    EXPECT_EQ(row.m_Title.text(), order.title) << "shown as it stands, never as markup";
    EXPECT_FALSE(row.m_Title.rich());
    EXPECT_EQ(row.m_Id.text(), TextConst::Format(TextConst::StickersOrderNumber(), {"42"}));
    EXPECT_FALSE(row.HasCoverImage());
    EXPECT_FALSE(row.m_IconDownloading.visible());
    EXPECT_FALSE(row.m_Toggle.interactable()) << "a row is not selectable";
    row.m_ContentBtn.click();

    UIStickerOrderContent* tapped = nullptr;
    row.Init(&t.app(), order, StickerType::GIF, [&](UIStickerOrderContent* r) { tapped = r; });
    row.m_ContentBtn.click();
    EXPECT_EQ(tapped, &row);
}
