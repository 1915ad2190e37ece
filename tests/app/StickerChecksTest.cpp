// The controller's checks on sticker records and on the package block list.
#include "app/GameConst.h"
#include "app/QuibixApp.h"
#include "app/records/Catalogue.h"
#include "app/store/AppDataSO.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace {
// Sets the id alone, which is what the catalogue lookups here compare; the other fields keep their
// defaults.
StickerData sticker(const QString& id)
{
    StickerData s;
    s.id = id;
    return s;
}
} // namespace

TEST(StickerChecks, ARecordNeedsItsStickerInTheCatalogueOfItsType)
{
    TestApp t;
    QuibixApp& app = t.app();
    // The two catalogues share no id, so finding 12 as a GIF would mean that the wrong list was
    // searched.
    app.AppData().stickers = {sticker("12")};
    app.AppData().gifStickers = {sticker("30")};
    EXPECT_TRUE(app.IsStickerValid("12", StickerType::LINE));
    EXPECT_FALSE(app.IsStickerValid("12", StickerType::GIF));
    EXPECT_FALSE(app.IsStickerValid("1", StickerType::LINE)) << "ids compare whole";

    struct Case {
        const char* sticker;
        const char* avatars;
        bool valid;
    };
    // For sticker 12 an avatar text of one or two commas passes, while an empty text and the id a1
    // are refused. An empty or unknown sticker id is refused even with an avatar text that passes
    // for 12.
    for (const Case& c : {Case{"12", "", false}, Case{"", ",", false}, Case{"99", ",", false}, Case{"12", ",", true},
                          Case{"12", ",,", true}, Case{"12", "a1", false}})
        EXPECT_EQ(t.await(app.IsStickerRecordVaild(c.sticker, StickerType::LINE, c.avatars, false)), c.valid)
            << c.sticker << " / " << c.avatars;
}

TEST(StickerChecks, ABlockAppliesToItsPackageAndTheExactBundleName)
{
    TestApp t;
    QuibixApp& app = t.app();
    StickerBlocks block;
    // The block's id comes from the same function that names packages, so the block and the lookup
    // agree on it.
    block.productId = app.StickerPackageId(StickerType::LINE, 16);
    block.stickers = QStringLiteral("line-07,line-09");
    StickerBlocks empty;
    empty.productId = app.StickerPackageId(StickerType::LINE, 8);
    app.AppData().stickerBlocks = std::vector<StickerBlocks>{block, empty};

    EXPECT_EQ(block.productId, "quibix.stickercredit.1.animated_16");
    EXPECT_EQ(app.StickerPackageId(StickerType::LINE, 10), "") << "10 is no package size";
    EXPECT_TRUE(app.CheckStickIsLocked(StickerType::LINE, 16, "line-09"));
    EXPECT_FALSE(app.CheckStickIsLocked(StickerType::LINE, 16, "LINE-09")) << "names compare exactly";
    EXPECT_FALSE(app.CheckStickIsLocked(StickerType::LINE, 24, "line-09"));
    // This block carries an id built by hand for size 10, for which StickerPackageId gives an
    // empty string. The name is on its list, so the lookup must go by the package id and not join
    // the prefix and the count itself.
    StickerBlocks odd;
    odd.productId = GameConst::LineProductPrefix + ".animated_10";
    odd.stickers = QStringLiteral("line-09");
    app.AppData().stickerBlocks->push_back(odd);
    EXPECT_FALSE(app.CheckStickIsLocked(StickerType::LINE, 10, "line-09")) << "no package, nothing blocked";
    // Splitting an empty text at commas can yield one empty entry, which would equal the empty
    // name asked for; the answer must still be false.
    EXPECT_FALSE(app.CheckStickIsLocked(StickerType::LINE, 8, "")) << "an empty list blocks nothing";
    EXPECT_FALSE(app.CheckStickIsLocked(StickerType::GIF, 16, "line-09")) << "no GIF package read yet";
}
