#pragma once
// Opening a store set, shared by the store screen and its category page: fetch the set, build
// its order from the channel's catalogue, find the avatars that may star in it, and open its
// preview with the main avatar or with the one chosen in the avatar sheet. A user without such
// an avatar is offered to make a selfie avatar.
#include "app/records/StickerOrders.h"
#include "screens/shop/store/UIStickerAvatarPicker.h"

#include <QCoroTask>

#include <memory>
#include <vector>

class QuibixApp;

namespace shop {

/// May this avatar star in a store set: a scanned avatar that is ready and not restricted, or
/// a selfie avatar with its thumbnail uploaded.
bool isUsableStoreAvatar(const AvatarData& avatar);

/// The catalogue stickers of `stickerIds` in order, each once, and the picker rows: an avatar
/// with which any of those stickers was already ordered alone is blocked and leaves `usable`.
struct StoreSetCast {
    std::vector<StickerData> stickers;
    std::vector<StickerAvatarPickerData> rows;
};
StoreSetCast castForSet(const QStringList& stickerIds, const std::vector<StickerData>& catalogue,
                        std::vector<std::shared_ptr<AvatarData>>& usable,
                        const std::function<bool(const QString& stickerId, const QString& avatarId)>& orderedAlone);

class StoreSetSelection {
public:
    struct Options {
        /// The tab the store shows; `None` on the category page.
        IPStoreTabs tab = IPStoreTabs::None;
        /// The store logs the set it opens; the category page does not.
        bool logSelect = true;
    };

    explicit StoreSetSelection(QObject* owner) : m_Picker(owner), m_Owner(owner) {}
    void Init(QuibixApp* app);
    QCoro::Task<> Select(QString sGroupId, bool isCoupon, StickerType type, Options options);
    UIStickerAvatarPicker* picker() { return &m_Picker; }
    std::shared_ptr<LocalTempStickerOrderData> mCurrentOrder;
    std::shared_ptr<AvatarData> mCurrentAvatar;

private:
    QCoro::Task<> OnAvatarPickerConfirmClick(std::shared_ptr<AvatarData> avatar);
    QCoro::Task<> PreviewSticker(std::shared_ptr<AvatarData> avatar);
    void DialogHasCreatedStickers();

    UIStickerAvatarPicker m_Picker;
    QObject* m_Owner;
    QuibixApp* m_App = nullptr;
    Options m_Options;
    StickerType m_Type = StickerType::LINE;
};

} // namespace shop
