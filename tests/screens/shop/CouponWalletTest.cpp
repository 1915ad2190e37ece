// How the wallet and the purchase list show their records: the coupon that ends first within
// a week leads the wallet, bands turn grey once a coupon is spent, and days are read in UTC.
#include "app/GameConst.h"
#include "app/records/Commerce.h"
#include "app/ui/TextConst.h"
#include "screens/shop/coupons/CouponCells.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace {
// Seconds in a day, the unit of the coupon times.
constexpr qint64 kDay = 24 * 3600;
// 2023-11-14 22:13:20 UTC. Passing a fixed moment as the present keeps the wallet's order and
// colours independent of the clock.
constexpr qint64 kNow = 1'700'000'000;

// `endsInDays` counts from kNow: -1 gives a coupon that ended a day earlier, and std::nullopt
// leaves the end unset.
CouponData coupon(const char* id, std::optional<qint64> endsInDays, CouponType type = CouponType::Promotion)
{
    CouponData c;
    c.id = QLatin1String(id);
    c.type = type;
    if (endsInDays)
        c.endTime = kNow + *endsInDays * kDay;
    return c;
}

QStringList ids(const std::vector<CouponData>& coupons)
{
    QStringList out;
    for (const CouponData& c : coupons)
        out << c.id;
    return out;
}
} // namespace

TEST(CouponWallet, TheCouponEndingFirstWithinAWeekLeads)
{
    // Only one coupon moves; the rest are not sorted. From ten, five, three the coupon with 3 days
    // goes to the front and ten stays ahead of five. A coupon with 8 days left is outside the week
    // and stays put, as does one with no end.
    const struct {
        const char* what;
        std::vector<CouponData> given;
        QStringList shown;
    } cases[] = {
        {"3, 5 and 10 days", {coupon("ten", 10), coupon("five", 5), coupon("three", 3)}, {"three", "ten", "five"}},
        {"equal ends: the earlier stays first", {coupon("a", 20), coupon("b", 2), coupon("c", 2)}, {"b", "a", "c"}},
        {"none within a week", {coupon("a", 8), coupon("b", 30)}, {"a", "b"}},
        {"no end is never moved", {coupon("open", std::nullopt), coupon("later", 9)}, {"open", "later"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ids(walletOrder(c.given, kNow)), c.shown) << c.what;
}

TEST(CouponWallet, BandsByKindAndGreyOnceSpent)
{
    // Grey wins over the colour of the kind: a shared coupon is light orange until its status is
    // Used or, like "x", its end has passed.
    CouponData used = coupon("u", 5, CouponType::Shared);
    used.status = CouponStatus::Used;
    const struct {
        CouponData c;
        QColor band;
    } cases[] = {
        {coupon("e", 5, CouponType::Exclusive), GameConst::Purple},
        {coupon("m", 5, CouponType::Compensation), GameConst::Purple},
        {coupon("s", 5, CouponType::Shared), GameConst::Orange_Light},
        {coupon("p", 5, CouponType::Credit), GameConst::Orange_Dark},
        {used, GameConst::Gray_CF},
        {coupon("x", -1, CouponType::Shared), GameConst::Gray_CF},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.c.BackgroundColor(kNow), c.band) << c.c.id.toStdString();
}

TEST(CouponWallet, ACouponWithoutAnEndShowsTheSameWordInEveryLanguage)
{
    // The dated coupon ends at 22:13 UTC on the 15th. Read in a zone two or more hours ahead of
    // UTC it would show the 16th.
    TestApp t;
    for (const int locale : {0, 1, 2}) {
        t.setLocale(locale);
        EXPECT_EQ(coupon("open", std::nullopt).FormatedEndTime(), QStringLiteral("無")) << locale;
        EXPECT_EQ(coupon("dated", 1).FormatedEndTime(), QStringLiteral("2023.11.15")) << locale;
    }
}

TEST(PurchaseList, DaysAreReadInUtcAndAMissingDaySaysNone)
{
    // The hour is late enough to tell UTC from a zone well ahead of it, where the 15th has begun.
    // A time of 0 stands for no date and must not come out as 1970.
    TransactionData t;
    t.buyDate = 1'700'000'000; // 2023-11-14 22:13 UTC
    EXPECT_EQ(t.FormatedBuyDate(), QStringLiteral("2023/11/14"));
    t.buyDate = 0;
    EXPECT_EQ(t.FormatedBuyDate(), TextConst::Date_None());
}
