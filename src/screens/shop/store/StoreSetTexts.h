#pragma once
// The texts a store set shows wherever it appears: its price line (with the reduced price struck
// against the full one), its sticker count and the last day of its offer. The set card and the
// set preview word the price a little differently; both forms live here, side by side.
#include <QString>

class StickerGroupBase;

namespace shop {

/// A price line: `rich` texts are markup whose only arguments are numbers and catalogue texts.
struct PriceText {
    QString text;
    bool rich = false;
    /// A theme colour name for the whole line: "orange" or "" (ink).
    QString color;
};

/// The set card's price: full price for a plain set; for an event or coupon set the reduced
/// price, struck against the full one when it is lower.
PriceText cardPrice(const StickerGroupBase& set);
/// The set preview's price: the current price for a plain set, else as on the card but with
/// the offer price always in the offer colour.
PriceText previewPrice(const StickerGroupBase& set);
/// "N stickers": how many stickers the set holds.
QString stickerCount(const StickerGroupBase& set);
/// "Offer ends y/m/d" of the event end for an event set, else of the set's sale end (UTC).
QString offerEndText(const StickerGroupBase& set);
/// An event set, or one the user holds vouchers for.
bool isOfferSet(const StickerGroupBase& set);

} // namespace shop
