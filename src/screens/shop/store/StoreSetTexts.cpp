/*
 * Builds the price, count and end-date texts of a store set from its record alone, without keeping
 * state. Both price functions work down the same ladder: plain price, struck price, free, then an
 * unstruck offer price. They differ in the spacing of "NT$" and in how they recognise an offer.
 */
#include "screens/shop/store/StoreSetTexts.h"

#include "app/records/StickerOrders.h"
#include "app/ui/TextConst.h"

#include <QDateTime>

namespace shop {

namespace {
// The offer colour inside markup: the theme's orange for text, which stays readable on white.
const QString kOffer = QStringLiteral("<font color=\"#B34400\">%1</font>");

QString nt(int price)
{
    return QStringLiteral("NT$%1").arg(price);
}

/// "<s>full</s> reduced", the reduced price being the free text at 0 or less.
QString struck(const StickerGroupBase& set)
{
    const QString reduced = set.disIapPrice <= 0 ? TextConst::IPStore_Price_Free() : nt(set.disIapPrice);
    // The reduced text is escaped because the free wording is translated text placed inside
    // markup.
    return QStringLiteral("<s>%1</s> ").arg(nt(set.originalIapPrice)) + kOffer.arg(reduced.toHtmlEscaped());
}
} // namespace

bool isOfferSet(const StickerGroupBase& set)
{
    return set.isEvent || set.couponCount > 0;
}

PriceText cardPrice(const StickerGroupBase& set)
{
    if (!isOfferSet(set))
        return {QStringLiteral("NT $%1").arg(set.originalIapPrice), false, {}};
    // For an offer with full price 60: reduced 30 gives a struck NT$60 and NT$30, reduced 0 gives
    // a struck NT$60 and the free text, and reduced 60 falls through to a plain orange "NT $60".
    if (set.disIapPrice < set.originalIapPrice)
        return {struck(set), true, {}};
    // Reached only when the full price is no higher than the reduced one, as with 0 and 0, so
    // there is nothing to strike.
    if (set.disIapPrice <= 0)
        return {QStringLiteral("NT $") + TextConst::IPStore_Price_Free(), false, QStringLiteral("orange")};
    return {QStringLiteral("NT $%1").arg(set.disIapPrice), false, QStringLiteral("orange")};
}

PriceText previewPrice(const StickerGroupBase& set)
{
    // Asks IsCoupon() where the card reads couponCount through isOfferSet.
    if (!set.isEvent && !set.IsCoupon())
        return {nt(set.GetCurrentPrice()), false, {}};
    if (set.disIapPrice < set.originalIapPrice)
        return {struck(set), true, {}};
    if (set.disIapPrice <= 0)
        return {TextConst::IPStore_Price_Free(), false, QStringLiteral("orange")};
    return {nt(set.disIapPrice), false, QStringLiteral("orange")};
}

QString stickerCount(const StickerGroupBase& set)
{
    return TextConst::Format(TextConst::IpStore_Sticker_Count(), {QString::number(set.amount)});
}

QString offerEndText(const StickerGroupBase& set)
{
    // The day is taken in UTC: an offer ending at 20:00 UTC shows that day, even where a clock at
    // UTC+8 already reads the next one.
    const QDate end = QDateTime::fromSecsSinceEpoch(set.isEvent ? set.eventEndTime : set.endTime, Qt::UTC).date();
    return TextConst::Format(TextConst::IpStore_StickerPreview_EventDetail(),
                             {QString::number(end.year()), QString::number(end.month()), QString::number(end.day())});
}

} // namespace shop
