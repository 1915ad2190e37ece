#include "screens/shop/purchase/PointsEntry.h"

#include "app/Utility.h"

#include <algorithm>
#include <limits>

namespace shop {

namespace {
int pointsOf(const QString& text)
{
    if (!Utility::IsMatchNumberPrice(text))
        return 0;
    bool ok = false;
    const qlonglong v = text.toLongLong(&ok);
    return ok && v <= std::numeric_limits<int>::max() ? int(v) : std::numeric_limits<int>::max();
}
} // namespace

PointsEntry settlePoints(const QString& text, int price, int balance)
{
    const int a = pointsOf(text);
    PointsEntry e;
    if (a < price && a < balance) {
        e.shown = QString::number(std::max(a, 0));
        e.coversAll = false;
    } else if (balance < price) {
        e.shown = QString::number(std::min(balance, price));
    } else {
        e.shown = QString::number(price);
        e.coversAll = true;
    }
    e.use = pointsOf(e.shown);
    return e;
}

} // namespace shop
