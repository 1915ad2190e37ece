#pragma once
// What a route into the sticker store (a push message, a notice, a coupon) asks of the store
// once it has opened it by panel type: the store screen answers it.
#include <QString>

class StoreEntry {
public:
    /// Starts the selection of the set `sGroupId` in the tab shown.
    virtual void OnContentCiick(const QString& sGroupId, bool isCoupon) = 0;
    /// Opens the page of the category with this id in the tab shown.
    virtual void OnCategoryContentClick(int categoryId) = 0;

protected:
    ~StoreEntry() = default;
};
