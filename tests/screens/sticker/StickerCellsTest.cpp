// The sticker cells: what a bound cell shows, how a lock and a tap act on it, and the
// placeholder that becomes a chosen sticker's cell.
#include "screens/sticker/cells/StickerCells.h"

#include "app/store/AppDataSO.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace {
/// A task already ended, for a handler that does its work at once.
QCoro::Task<> done()
{
    // Without this statement the function would not be a coroutine and would return no task.
    co_return;
}

StickerData sticker(const QString& id, const QString& bundle, bool promote = false)
{
    StickerData s;
    s.id = id;
    s.bundleId = bundle;
    s.promote = promote;
    return s;
}
} // namespace

TEST(StickerCells, ABoundCellShowsNewAndDownloadAndATapHandsItToTheScreen)
{
    TestApp t;
    UIStickerContent cell;
    UIStickerContent* tapped = nullptr;
    // The handler only notes which cell it was given; its finished task lets the tap run to its
    // end within the few frames stepped below.
    const auto handler = [&tapped](UIStickerContent* c) {
        tapped = c;
        return done();
    };
    t.await(cell.Init(&t.app(), sticker("1", "no_such_template", true), handler, QStringLiteral("LINE")));
    EXPECT_TRUE(cell.m_IconNew.visible());
    EXPECT_TRUE(cell.m_IconDownload.visible()) << "its template is not on the device";
    EXPECT_EQ(cell.Data->suffix, QStringLiteral("LINE"));
    cell.m_ContentBtn.click();
    t.frames(3);
    EXPECT_EQ(tapped, &cell);
    EXPECT_TRUE(cell.m_CheckmarkGO.visible());
    EXPECT_FALSE(cell.m_IconDownload.visible()) << "a finished tap hides the download icon";

    // The same cell is bound a second time, so the new mark that the first sticker called for must
    // go again.
    t.await(cell.Init(&t.app(), sticker("2", "hello"), handler, QStringLiteral("LINE")));
    EXPECT_FALSE(cell.m_IconNew.visible());
    EXPECT_FALSE(cell.m_IconDownload.visible()) << "the sample template is on the device";
    // The id passed in is that of the sticker now selected: the cell's own id, 2, shows its
    // checkmark, and a foreign one takes it away.
    cell.onSelectOther(QStringLiteral("2"));
    EXPECT_TRUE(cell.m_CheckmarkGO.visible());
    cell.onSelectOther(QStringLiteral("nobody"));
    EXPECT_FALSE(cell.m_CheckmarkGO.visible());

    cell.ClearContent();
    EXPECT_FALSE(cell.Data);
    // The first tap left the cell's address here; unless it is reset, the last check would fail
    // even though no tap came through.
    tapped = nullptr;
    cell.m_ContentBtn.click();
    t.frames(3);
    EXPECT_EQ(tapped, nullptr) << "a cleared cell hands no tap on";
}

TEST(StickerCells, ABlockedStickerIsLockedButStillPreviewed)
{
    TestApp t;
    StickerBlocks block;
    // The product id is made from one type and one set size, so the block does not reach the set
    // of 16.
    block.productId = t.app().StickerPackageId(StickerType::LINE, 8);
    block.stickers = QStringLiteral("blocked_oops");
    t.app().AppData().stickerBlocks = std::vector<StickerBlocks>{block};
    UIStickerContent cell;
    t.await(cell.Init(&t.app(), sticker("3", "blocked_oops"), nullptr, {}));
    EXPECT_FALSE(cell.IsBlock(StickerType::LINE, 16)) << "blocked for the set of 8 only";
    EXPECT_TRUE(cell.IsBlock(StickerType::LINE, 8));
    EXPECT_TRUE(cell.m_IconLocked.visible());
    EXPECT_TRUE(cell.m_ContentBtn.interactable()) << "its preview stays";
    // The block alone left the content button usable; this call, with both flags set, turns off
    // the button and the toggle.
    cell.SetLocked(true, true);
    EXPECT_FALSE(cell.m_ContentBtn.interactable());
    EXPECT_FALSE(cell.m_Toggle.interactable());
}

TEST(StickerCells, APlaceholderShowsTheLockUntilItBecomesAChosenSticker)
{
    TestApp t;
    UIStickerThumbnailContent cell;
    int changes = 0;
    // The two handlers add different amounts so that the total tells who was called: two changes
    // give 20 from the later handler alone, but 22 if both heard them.
    cell.InitNonTip(&t.app(), [&](UIStickerThumbnailContent*) { ++changes; });
    EXPECT_FALSE(cell.StickerId);
    EXPECT_TRUE(cell.m_IconLocked.visible());
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    cell.Init(&t.app(), QStringLiteral("5"), picture, nullptr, [&](UIStickerThumbnailContent*) { changes += 10; });
    EXPECT_EQ(cell.StickerId, QStringLiteral("5"));
    EXPECT_FALSE(cell.m_IconLocked.visible());
    cell.m_Toggle.setChecked(true);
    cell.m_Toggle.setChecked(false);
    EXPECT_EQ(changes, 20) << "the later handler alone hears both changes";
}
