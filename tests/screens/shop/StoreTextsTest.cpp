// The price line of a store set on its card and on its preview, for plain, discounted, free and
// voucher sets.
#include "app/records/StickerOrders.h"
#include "app/ui/TextConst.h"
#include "screens/shop/store/StoreSetTexts.h"

#include <gtest/gtest.h>

namespace {
// `full` is the price before any discount and `reduced` the price after it. Vouchers default to
// none.
StickerGroupBase set(int full, int reduced, bool event, int vouchers = 0)
{
    StickerGroupBase s;
    s.originalIapPrice = full;
    s.disIapPrice = reduced;
    s.isEvent = event;
    s.couponCount = vouchers;
    return s;
}

// `cardRich` goes with markup in the card's text, and an empty `cardColor` means that no colour is
// set.
struct PriceCase {
    const char* what;
    StickerGroupBase group;
    QString card;
    bool cardRich;
    QString cardColor;
    QString preview;
};
} // namespace

TEST(StoreTexts, PriceLinesOfEveryKindOfSet)
{
    const QString free = TextConst::IPStore_Price_Free();
    const QString offer = QStringLiteral("<font color=\"#B34400\">%1</font>");
    // The reduced price counts only for event sets, so 60 is ignored on the plain set. A voucher
    // makes a set free even outside an event. Unstruck prices read "NT $120" with a space on the
    // card but "NT$120" on the preview, and the free event set keeps its "NT $" on the card only.
    const PriceCase cases[] = {
        {"plain set: full price whatever the reduced one holds", set(120, 60, false), "NT $120", false, "", "NT$120"},
        {"event set with a discount", set(120, 90, true), "<s>NT$120</s> " + offer.arg("NT$90"), true, "",
         "<s>NT$120</s> " + offer.arg("NT$90")},
        {"event set reduced to nothing", set(120, 0, true), "<s>NT$120</s> " + offer.arg(free), true, "",
         "<s>NT$120</s> " + offer.arg(free)},
        {"event set without a discount", set(120, 120, true), "NT $120", false, "orange", "NT$120"},
        {"free event set", set(0, 0, true), "NT $" + free, false, "orange", free},
        {"voucher set", set(90, 0, false, 1), "<s>NT$90</s> " + offer.arg(free), true, "",
         "<s>NT$90</s> " + offer.arg(free)},
    };
    for (const PriceCase& c : cases) {
        // Names the case in the failures of all four checks below, which carry no message of their
        // own.
        SCOPED_TRACE(c.what);
        const shop::PriceText card = shop::cardPrice(c.group);
        EXPECT_EQ(card.text, c.card);
        EXPECT_EQ(card.rich, c.cardRich);
        EXPECT_EQ(card.color, c.cardColor);
        EXPECT_EQ(shop::previewPrice(c.group).text, c.preview);
    }
}
