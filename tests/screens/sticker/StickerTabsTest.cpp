// How the sticker screens split a catalogue into tabs: by tag in the order the catalogue meets
// them, or by a licensed character's bundles with the slot each bundle fixes.
#include "screens/sticker/cells/StickerTabs.h"

#include <gtest/gtest.h>

namespace {
// Builds tabs from small catalogues and checks their content, order and lookup. One StickerTabs
// object is filled either by buildTagTabs or by buildIpTab, and is then read through listOf, which
// both kinds share. The current time is passed in as this fixed value, so expiry does not depend
// on the clock.
constexpr qint64 Now = 1'800'000'000;

StickerData sticker(const QString& id, const QStringList& tags, bool expired = false)
{
    StickerData s;
    s.id = id;
    // The bundle id is the id with a "b" in front, so bundle "b4" in the character test means
    // sticker "4".
    s.bundleId = QStringLiteral("b") + id;
    s.tags = tags;
    s.startTime = 0;
    // An expired sticker ended 1 before Now; the others run for another 1000.
    s.endTime = expired ? Now - 1 : Now + 1000;
    return s;
}

std::vector<QString> ids(const std::vector<StickerData>& list)
{
    std::vector<QString> out;
    for (const auto& s : list)
        out.push_back(s.id);
    return out;
}
} // namespace

TEST(StickerTabs, TagTabsFollowTheCatalogueListTwiceTaggedStickersTwiceAndSkipExpiredOnes)
{
    const std::vector<StickerData> catalogue = {sticker("1", {"feel"}), sticker("2", {"hello", "feel"}),
                                                sticker("3", {"hello"}, true), sticker("4", {"hello"})};
    StickerTabs tabs;
    tabs.buildTagTabs(catalogue, Now, "test");
    ASSERT_EQ(tabs.tabs().size(), 2u);
    EXPECT_EQ(tabs.tabs().at(0).first, QStringLiteral("feel")) << "the tag met first comes first";
    EXPECT_EQ(ids(tabs.listOf(QStringLiteral("feel"))), (std::vector<QString>{"1", "2"}));
    EXPECT_EQ(ids(tabs.listOf(QStringLiteral("hello"))), (std::vector<QString>{"2", "4"}));
    // An unknown tag gives an empty list, so a caller need not check first that the tab exists.
    EXPECT_TRUE(tabs.listOf(QStringLiteral("none")).empty());

    // The result pairs the tab's tag with the index inside that tab. Sticker 2 is second under
    // "feel", hence 1, although it comes first under "hello".
    const auto found = tabs.find(QStringLiteral("2"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->first, QStringLiteral("feel")) << "a sticker in two tabs is found in the first";
    EXPECT_EQ(found->second, 1);
    EXPECT_FALSE(tabs.find(QStringLiteral("3"))) << "expired";

    TagData feel, other;
    feel.id = QStringLiteral("feel");
    other.id = QStringLiteral("other");
    // "other" has no stickers and drops out, even though it is first in the list passed in.
    const auto shown = tabs.tagsWithTabs({other, feel});
    ASSERT_EQ(shown.size(), 1u) << "only the tag catalogue's tags that have stickers get a tab";
    EXPECT_EQ(shown.front().id, QStringLiteral("feel"));
}

TEST(StickerTabs, ALicensedCharacterTabHoldsItsBundlesInOrderEachWithItsFixedSlot)
{
    const std::vector<StickerData> catalogue = {sticker("1", {}), sticker("2", {}), sticker("3", {}, true),
                                                sticker("4", {})};
    AvatarIpData ip;
    // The bundles are deliberately in another order than the catalogue. "b3" belongs to the
    // expired sticker and "gone" to none, so three of the five remain.
    ip.bundles = std::vector<AvatarIpData::IpBundleInfo>{{QStringLiteral("b4"), QStringLiteral("3")},
                                                         {QStringLiteral("b1"), QStringLiteral("two")},
                                                         {QStringLiteral("b3"), QStringLiteral("1")},
                                                         {QStringLiteral("gone"), QStringLiteral("1")},
                                                         {QStringLiteral("b2"), QStringLiteral("2")}};
    StickerTabs tabs;
    tabs.buildIpTab(catalogue, ip, Now);
    const auto& list = tabs.listOf(StickerTabs::IPStickerTag);
    ASSERT_EQ(ids(list), (std::vector<QString>{"4", "1", "2"})) << "bundle order; expired and unknown left out";
    // Positions are text counted from 1, slots are counted from 0: "3" becomes 2 and "2" becomes
    // 1. "two" cannot be read as a number and falls back to 1.
    EXPECT_EQ(list.at(0).IpFixedPos, 2) << "position 3 is the third slot";
    EXPECT_EQ(list.at(1).IpFixedPos, 1) << "a position that is no number stands for the second slot";
    EXPECT_EQ(list.at(2).IpFixedPos, 1);
}
