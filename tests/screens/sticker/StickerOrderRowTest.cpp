// The order row: what it shows of an order, and taps with and without a handler.
#include "app/files/FileManager.h"
#include "app/ui/TextConst.h"
#include "screens/sticker/orders/UIStickerOrderContent.h"
#include "support/TestApp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

// Fills an order row and reads its widgets back, then calls the row class's static thumbnail
// loader on its own. The row is set up twice, first without and then with a tap handler, so the
// second Init must replace what the first one set. The loader test depends on its order of steps:
// the kept file is written before the first load and deleted before the second.
TEST(StickerOrderRow, ShowsTheOrderAndHandsTapsOnlyToAHandler)
{
    TestApp t;
    StickerOrderData order;
    order.id = QStringLiteral("42");
    order.title = QStringLiteral("My <b>long</b> set name");
    // With no record for the cover there is no picture to fetch, so the row must show neither an
    // image nor the downloading icon.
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
    // The row has a null handler here, and the click must pass without calling it.
    row.m_ContentBtn.click();

    UIStickerOrderContent* tapped = nullptr;
    row.Init(&t.app(), order, StickerType::GIF, [&](UIStickerOrderContent* r) { tapped = r; });
    row.m_ContentBtn.click();
    EXPECT_EQ(tapped, &row);
}

// An ordered sticker's picture does not change: a kept copy serves whatever the order's stamp,
// and later rows take it from memory without touching the file or the network.
TEST(StickerOrderRow, KeepsAnOrderedStickersPictureWhateverTheOrdersStamp)
{
    TestApp t;
    StickerOrderData order;
    order.id = QStringLiteral("42");
    order.updatedTime = 1700000000;
    // The address points back to this machine, so a picture of the expected size has to come from
    // the kept copy.
    StickerOrderData::StickerRecord record{QStringLiteral("12"), QStringLiteral("http://127.0.0.1:9/gone.png")};
    // This must be the path the loader itself works out. The name takes the order id 42, the
    // sticker id 12 and a 0, although the order's stamp is 1700000000; a name built from the stamp
    // would miss the file.
    const QString file = FileManager::GetThumbnailPath(
        FileManager::ThumbnailType::StickerOrder,
        TextConst::StickerOrderThumbnailName(QStringLiteral("42"), QStringLiteral("12"), 0), QStringLiteral("GIF"));
    // The odd size of 4 by 2 serves as the mark by which the loaded picture is recognised.
    QImage picture(4, 2, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(FileManager::ToByteFile(FileManager::EncodePng(picture)));
    // Closing writes out what the file object still buffers, so the loader finds the whole
    // picture.
    out.close();

    const QImage kept = awaitReal(t, UIStickerOrderContent::LoadStickerThumbnail(order, record, StickerType::GIF));
    EXPECT_EQ(kept.size(), QSize(4, 2)) << "the kept copy, not a download";
    ASSERT_TRUE(QFile::remove(file));
    // File and stamp both change before the second load, so neither may be part of finding the
    // picture in memory.
    order.updatedTime += 60;
    EXPECT_EQ(awaitReal(t, UIStickerOrderContent::LoadStickerThumbnail(order, record, StickerType::GIF)).size(),
              QSize(4, 2))
        << "from memory";
}
