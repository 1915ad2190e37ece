// The records' own logic: the catalogue order, free slots and combinations, the wallet order,
// order equality, addresses, expiry.
#include "app/records/Commerce.h"
#include "app/records/StickerOrders.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {
// Sets just the three fields that decide the catalogue order and leaves the others at their
// defaults.
SortableData entry(const char* id, bool top, int orders)
{
    SortableData s;
    s.id = QLatin1String(id);
    s.top = top;
    s.orders = orders;
    return s;
}
} // namespace

TEST(CatalogueOrder, PinnedFirstThenOrdersThenNumericIdWithoutOverflow)
{
    // The list is chosen to trip shortcuts. Compared as text, "10" would come before "9"; and
    // taking one order from another would overflow, as INT_MIN minus 1 does.
    std::vector<SortableData> list = {entry("10", true, 5), entry("9", true, 5),        entry("1", false, 1),
                                      entry("2", true, 99), entry("3", false, INT_MIN), entry("4", false, INT_MAX)};
    std::sort(list.begin(), list.end(), catalogueBefore);
    QStringList ids;
    for (const auto& s : list)
        ids << s.id;
    // The pinned entries lead: 9 and 10 tie on order 5 and go by number, then 2 with order 99. The
    // others follow by order alone: 3 at INT_MIN, 1 at 1, 4 at INT_MAX.
    EXPECT_EQ(ids, (QStringList{"9", "10", "2", "3", "1", "4"}));
    // Pin and order are equal here, so the comparison gets as far as the ids, and an id that is
    // not a number throws. Sorting a list with such a tie can therefore throw too.
    EXPECT_THROW(entry("x", false, 0).CompareTo(entry("1", false, 0)), std::invalid_argument);
    // Ids far apart: their difference does not fit 64 bits.
    EXPECT_LT(entry("-9223372036854775808", false, 0).CompareTo(entry("9223372036854775807", false, 0)), 0);
    EXPECT_GT(entry("9223372036854775807", false, 0).CompareTo(entry("-9223372036854775808", false, 0)), 0);
}

TEST(StickerCombinations, FreeSlotsAndPatterns)
{
    StickerData s;
    // Of three slots, the avatar at position 2 takes one. Position 9 lies outside them and is not
    // counted, which leaves 3 - 1 = 2 free.
    s.avatars = std::vector<StickerData::IpPostionInfo>{{"fixed", 2}, {"beyond", 9}};
    EXPECT_EQ(s.FreeSlots(3), 2);
    // The first avatar stays in front and is paired with each of the others; the last pattern
    // repeats it in both free slots.
    EXPECT_EQ(s.GenerateAvatarConbinations(3, {"a", "b", "c"}), (QStringList{"a,b", "a,c", "a,a"}));
    EXPECT_EQ(s.GetPositionDefaultAvatarId(2), QStringLiteral("fixed"));
    StickerData plain;
    // p sits at index 1, counted from zero, and b does not appear. The other two slots take c and
    // d in both orders, and a final pattern fills every slot but p's with a.
    EXPECT_EQ(plain.GenerateAvatarConbinationsWithIp(4, {"a", "b", "c", "d"}, "p", 1),
              (QStringList{"a,p,c,d", "a,p,d,c", "a,p,a,a"}));
    EXPECT_EQ(plain.GenerateAvatarConbinationsWithIp(3, {"a", "b"}, "p", 1), (QStringList{"a,p,a"}));
    // More fixed avatars than slots never leaves a negative count.
    StickerData crowded;
    // Two fixed avatars on a single slot would come to 1 - 2 = -1; the count stops at 0, and the
    // pattern made from it is an empty text.
    crowded.avatars = std::vector<StickerData::IpPostionInfo>{{"x", 1}, {"y", 1}};
    EXPECT_EQ(crowded.FreeSlots(1), 0);
    EXPECT_EQ(crowded.GenerateAvatarConbinations_Single(1, "a"), QStringLiteral(""));
}

TEST(CouponWallet, ValidFirstAndACyclicMixStillSorts)
{
    // The clock is a plain number handed in, so the end times below are before or after 1000
    // whatever the real time is.
    const qint64 now = 1000;
    auto coupon = [](const char* id, CouponStatus st, qint64 created, std::optional<qint64> end) {
        CouponData c;
        c.id = QLatin1String(id);
        c.status = st;
        c.createdTime = created;
        c.endTime = end;
        return c;
    };
    // Used A (created 3, end 1500), used B (created 1, end 500) and expired C (end 700) form a
    // cycle: A before B by creation, B before C and C before A by end.
    std::vector<CouponData> wallet = {
        coupon("C", CouponStatus::Normal, 2, 700), coupon("A", CouponStatus::Used, 3, 1500),
        coupon("V1", CouponStatus::Normal, 5, std::nullopt), coupon("B", CouponStatus::Used, 1, 500),
        coupon("V2", CouponStatus::Normal, 9, 5000)};
    // std::sort needs a consistent order, and a comparison that runs in a circle gives undefined
    // behaviour. sortWallet has to cope with such a mix, which is why the test calls it and not a
    // bare comparison.
    CouponData::sortWallet(wallet, now);
    // Only the first two places are checked, because the three coupons in the cycle have no single
    // right order. V2, created at 9, comes before V1, created at 5; V1 has no end time and counts
    // as valid.
    EXPECT_EQ(wallet[0].id, QStringLiteral("V2"));
    EXPECT_EQ(wallet[1].id, QStringLiteral("V1"));
    // An end of 999 is past at 1000. A coupon with no end is never about to expire.
    EXPECT_TRUE(coupon("E", CouponStatus::Normal, 0, 999).IsExpire(now));
    EXPECT_FALSE(coupon("N", CouponStatus::Normal, 0, std::nullopt).IsExpireInSevenDays(now));
}

TEST(StickerOrders, StoreOrdersCompareByOrderNumberAndStateCounts)
{
    StickerOrderData a, b;
    // Orders of type 2 are the same when their order numbers match, though their ids are 1 and 2
    // here.
    a.orderType = b.orderType = 2;
    a.orderNo = b.orderNo = QStringLiteral("N1");
    a.id = QStringLiteral("1");
    b.id = QStringLiteral("2");
    EXPECT_EQ(a, b);
    // Equal orders must hash alike, or a hash set or map could hold the same order twice.
    EXPECT_EQ(std::hash<StickerOrderData>()(a), std::hash<StickerOrderData>()(b));
    StickerOrderData own1, own2;
    // For type 1 the shared id is not enough: a differing state makes the two orders unequal, so a
    // change of state shows up in a comparison.
    own1.orderType = own2.orderType = 1;
    own1.id = own2.id = QStringLiteral("5");
    own2.state = StickerOrderState::Fail;
    EXPECT_NE(own1, own2);
}

TEST(StoreRecords, WindowsAndEvents)
{
    StickerGroupBase set;
    set.startTime = 0;
    set.endTime = 100;
    set.isEvent = true;
    set.eventStartTime = 0;
    set.eventEndTime = 10;
    // At 50 the set's own window, 0 to 100, is still open, but its event ended at 10, and for an
    // event set that is enough to expire it.
    EXPECT_TRUE(set.IsExpire(50));
    BannerData banner;
    banner.endTime = 100;
    // Archiving ends the banner ahead of time: 50 is still before its end at 100.
    banner.archive = true;
    EXPECT_TRUE(banner.IsExpire(50));
    IPStoreEventData event;
    EXPECT_TRUE(event.AllGroup().empty()); // absent lists count as empty
    StickerCreditData credit;
    credit.SetRecordTime(100, 60, false);
    // 90 have passed since 100, more than the 60 recorded, so the answer stays at 0 and does not
    // drop to -30.
    EXPECT_EQ(credit.GetReminingTime(190), 0);
    TabData tab;
    tab.channel = QStringLiteral("GIF");
    EXPECT_EQ(tab.GetStickerType(), StickerType::GIF);
}

TEST(InvoiceAddress, DistrictCountyAndTheRestOfTheAddress)
{
    // A row is a code, a name and the code of the county it belongs to, which is empty for a
    // county itself. C1 is added twice to show that a repeated row does not upset the lookups.
    CountyDistrictsData table;
    table.add({"C1", "台北市", ""});
    table.add({"100", "中正區", "C1"});
    table.add({"C1", "台北市", ""});
    LocalTempAvatarOrderData order;
    order.zipCode = QStringLiteral("100");
    // The district's name occurs twice in this address. Only the leading county and district are
    // taken off, so the second 中正區 has to stay in the rest.
    order.address = QStringLiteral("台北市中正區重慶南路中正區一段");
    EXPECT_EQ(order.District(&table), QStringLiteral("中正區"));
    EXPECT_EQ(order.County(&table), QStringLiteral("台北市"));
    EXPECT_EQ(order.SecondHalfAddress(&table), QStringLiteral("重慶南路中正區一段"));
    // The postal code still points to 中正區, but the address names another district. The two must
    // agree, so both the district and the rest of the address come back empty.
    order.address = QStringLiteral("台北市信義區");
    EXPECT_TRUE(order.District(&table).isEmpty());
    EXPECT_TRUE(order.SecondHalfAddress(&table).isEmpty());
    // A donated invoice outranks the buyer type: B is set as well, yet the type is Donation and
    // there is no carrier.
    order.donee = true;
    order.buyerType = QStringLiteral("B");
    EXPECT_EQ(order.GetInvoiceType(), InvoiceType::Donation);
    EXPECT_EQ(order.GetCarrierType(), CarrierType::None);
}
