#pragma once
// The rule for the points a member types on the purchase confirmation: what the field shows
// afterwards, how many points are used and whether the points now cover the whole price.
#include <QString>

#include <optional>

namespace shop {

struct PointsEntry {
    /// The field's text after the entry.
    QString shown;
    /// The points used.
    int use = 0;
    /// True when the points now cover the price, false when they pay a part; none leaves the
    /// payment as it stood.
    std::optional<bool> coversAll;
};

/// Settles `text` against the set's `price` and the member's `balance`. Anything but a whole
/// number without a leading zero counts as 0; a number too large for an amount is clamped.
PointsEntry settlePoints(const QString& text, int price, int balance);

} // namespace shop
