// The points a member types on the purchase confirmation, settled against the price and the
// balance: one table for every kind of entry.
#include "screens/shop/purchase/PointsEntry.h"

#include <gtest/gtest.h>

namespace {
// `coversAll` has three states: true when the points pay the whole price, false when the entry
// stays below both price and balance, and unset when the entry reaches a balance that is smaller
// than the price.
struct EntryCase {
    const char* what;
    QString text;
    int price, balance;
    QString shown;
    int use;
    std::optional<bool> coversAll;
};
} // namespace

TEST(PointsEntry, EveryKindOfEntrySettlesToWhatTheFieldShows)
{
    // The cap is the smaller of price and balance: 50 for 120 and 50, 120 for 120 and 300. A
    // number too large for an int still counts as more than the cap, whereas "abc", "-5" and "030"
    // settle to 0.
    const EntryCase cases[] = {
        {"part of a small balance", "30", 120, 50, "30", 30, false},
        {"more than a small balance", "200", 120, 50, "50", 50, std::nullopt},
        {"a leading zero counts as none", "030", 120, 50, "0", 0, false},
        {"an empty field", "", 120, 50, "0", 0, false},
        {"a negative number", "-5", 120, 50, "0", 0, false},
        {"not a number", "abc", 120, 300, "0", 0, false},
        {"part of the price from a large balance", "80", 120, 300, "80", 80, false},
        {"the whole price", "120", 120, 300, "120", 120, true},
        {"more than the price", "500", 120, 300, "120", 120, true},
        {"too large for an amount", "99999999999999", 120, 300, "120", 120, true},
        {"too large with a small balance", "99999999999999", 120, 50, "50", 50, std::nullopt},
        {"the whole balance, below the price", "50", 120, 50, "50", 50, std::nullopt},
    };
    for (const EntryCase& c : cases) {
        const shop::PointsEntry e = shop::settlePoints(c.text, c.price, c.balance);
        EXPECT_EQ(e.shown, c.shown) << c.what;
        EXPECT_EQ(e.use, c.use) << c.what;
        EXPECT_EQ(e.coversAll, c.coversAll) << c.what;
    }
}
