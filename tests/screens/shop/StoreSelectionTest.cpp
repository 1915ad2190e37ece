// Which avatars may star in a store set and which stickers of the set the order keeps.
#include "app/records/Avatars.h"
#include "screens/shop/store/StoreSetSelection.h"

#include <gtest/gtest.h>

namespace {
StickerData sticker(const char* id)
{
    StickerData s;
    s.id = QString::fromLatin1(id);
    return s;
}

// Despite the name, any status can be given. The restriction is left at its default, which the
// first test relies on for its usable avatar.
std::shared_ptr<AvatarData> scanned(const char* id, AvatarStatus status = AvatarStatus::Scaned)
{
    auto a = std::make_shared<VrcAvatarData>();
    a->id = QString::fromLatin1(id);
    a->status = status;
    return a;
}
} // namespace

TEST(StoreSelection, OnlyReadyUnrestrictedScannedAvatarsMayStar)
{
    EXPECT_TRUE(shop::isUsableStoreAvatar(*scanned("a")));
    EXPECT_FALSE(shop::isUsableStoreAvatar(*scanned("b", AvatarStatus::NotScaned)));
    // Scanned like the first avatar, so the restriction alone makes it unusable.
    auto restricted = scanned("c");
    restricted->restrict = AvatarRestrict::Disable;
    EXPECT_FALSE(shop::isUsableStoreAvatar(*restricted));
}

TEST(StoreSelection, AnAvatarIsBlockedWhenAnyStickerOfTheSetBlocksIt)
{
    // The catalogue also holds sticker 3, which the set does not ask for and which must not turn
    // up in the result.
    const std::vector<StickerData> catalogue{sticker("1"), sticker("2"), sticker("3")};
    auto mia = scanned("mia"), leo = scanned("leo");
    std::vector<std::shared_ptr<AvatarData>> usable{mia, leo};
    // Leo already ordered sticker 2 alone; "9" is not in the catalogue; "1" comes twice.
    const shop::StoreSetCast cast =
        shop::castForSet({QStringLiteral("1"), QStringLiteral("9"), QStringLiteral("2"), QStringLiteral("1")},
                         catalogue, usable, [](const QString& stickerId, const QString& avatarId) {
                             // Blocks one pair only. Leo passes on sticker 1, so stopping at the
                             // first sticker would let him through.
                             return stickerId == QLatin1String("2") && avatarId == QLatin1String("leo");
                         });
    // Four ids go in and two stickers come out, in the order of the set: the unknown 9 and the
    // second 1 are dropped.
    ASSERT_EQ(cast.stickers.size(), 2u);
    EXPECT_EQ(cast.stickers[0].id, QStringLiteral("1"));
    EXPECT_EQ(cast.stickers[1].id, QStringLiteral("2"));
    // The list passed in is changed in place: Leo is removed from `usable` but keeps his row,
    // marked as blocked.
    ASSERT_EQ(usable.size(), 1u);
    EXPECT_EQ(usable[0], mia);
    ASSERT_EQ(cast.rows.size(), 2u);
    EXPECT_FALSE(cast.rows[0].isBlock);
    EXPECT_TRUE(cast.rows[1].isBlock) << "met unblocked on sticker 1, blocked by sticker 2";
}
