/*
 * Turns a tap on a store set into an order and its preview. Select fetches the set, fills a fresh
 * order, and has castForSet split the user's avatars into open and blocked ones. The main avatar
 * then goes straight to PreviewSticker, while any other case passes through the avatar sheet,
 * whose confirmation ends in the same PreviewSticker. With no avatar left, a dialog leads to
 * avatar creation instead. Init must run before Select, which uses the app pointer and the picker
 * set there.
 */
#include "screens/shop/store/StoreSetSelection.h"

#include "app/AppLogger.h"
#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/net/ApiCallback.h"
#include "app/store/AppDataSO.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/overlays/UIDialog.h"
#include "engine/loop/Task.h"
#include "screens/shop/purchase/UIIPStoreStickerOptionPanel.h"

#include <algorithm>

namespace shop {

namespace {
bool isLine(StickerType t)
{
    return t == StickerType::LINE;
}
} // namespace

// The status floor differs by type: status 1 is enough for a Vrc avatar but not for a MetaPerson
// one, which needs 2 or more. Avatars of other types are refused.
bool isUsableStoreAvatar(const AvatarData& avatar)
{
    if (avatar.GetAvatarType() == AvatarType::Vrc)
        return static_cast<int>(avatar.status) > 0 && !avatar.IsRestrict();
    return avatar.GetAvatarType() == AvatarType::MetaPerson && static_cast<int>(avatar.status) > 1;
}

// Example: ids [A, A, B], usable [x, y], and y already ordered alone with B. The stickers become
// [A, B], the rows x open and y blocked, and `usable` shrinks to [x]. The caller's vector is
// changed in place, so pass a copy if the full list is still needed.
StoreSetCast castForSet(const QStringList& stickerIds, const std::vector<StickerData>& catalogue,
                        std::vector<std::shared_ptr<AvatarData>>& usable,
                        const std::function<bool(const QString&, const QString&)>& orderedAlone)
{
    StoreSetCast cast;
    // Finds a row by the avatar's address, not its id. The pointer returned holds only until the
    // next emplace_back, which may move the rows.
    const auto rowOf = [&](const AvatarData* a) {
        const auto r =
            std::ranges::find_if(cast.rows, [&](const StickerAvatarPickerData& x) { return x.avatarData.get() == a; });
        return r == cast.rows.end() ? nullptr : &*r;
    };
    for (const QString& id : stickerIds) {
        const auto found = std::ranges::find_if(catalogue, [&](const StickerData& s) { return s.id == id; });
        // An id the catalogue lacks is skipped before the avatars are checked, so it blocks
        // nobody. If no id is known, the rows stay empty and `usable` stays whole.
        if (found == catalogue.end())
            continue;
        if (std::ranges::none_of(cast.stickers, [&](const StickerData& s) { return s.id == id; }))
            cast.stickers.push_back(*found);
        for (auto it = usable.begin(); it != usable.end();) {
            const bool blocked = orderedAlone(id, (*it)->id);
            // Blocked by any sticker of the set, not only by the first one met.
            if (StickerAvatarPickerData* row = rowOf(it->get()))
                row->isBlock = row->isBlock || blocked;
            else
                cast.rows.emplace_back(*it, blocked);
            // erase returns the next avatar, so the loop advances either way. An erased avatar is
            // not tested against later stickers, and its row stays blocked.
            it = blocked ? usable.erase(it) : it + 1;
        }
    }
    return cast;
}

void StoreSetSelection::Init(QuibixApp* app)
{
    m_App = app;
    m_Picker.Init(app, nullptr, nullptr,
                  [this](std::shared_ptr<AvatarData> a) { return OnAvatarPickerConfirmClick(std::move(a)); });
    m_Picker.setEnabled(false);
}

QCoro::Task<> StoreSetSelection::Select(QString sGroupId, bool isCoupon, StickerType type, Options options)
{
    // Leaves before anything is changed, so the order and avatar of an earlier selection stay as
    // they were.
    if (sGroupId.isEmpty())
        co_return;
    m_Options = options;
    m_Type = type;
    UserDataSO& user = m_App->UserData();
    // The mask covers the loading only: it is lifted before the dialog, the avatar sheet or the
    // preview opens.
    m_App->EnableLoadingMask(true);
    std::optional<StickerGroup> set;
    try {
        co_await user.UpdateStickerDefaultAvatars(false, std::make_shared<BaseApiCallback>());
        set = (co_await user.GetIPStoreSingleGroupsStickers(sGroupId, isCoupon, true, {})).first;
    } catch (const engine::TaskCancelled&) {
        // Cancellation travels on to the caller and is not logged as a failed fetch.
        throw;
    } catch (...) {
        AppLogger::LogWarning(QStringLiteral("Get IP Stote Single Group Content Error or Empty: ") +
                              AppLogger::describe(std::current_exception()));
        m_App->EnableLoadingMask(false);
        co_return;
    }
    if (!set) {
        m_App->EnableLoadingMask(false);
        co_return;
    }
    if (options.logSelect) {
        // An event set and a voucher set share one pair of log events; the sticker type picks
        // between the two.
        const bool offer = set->isEvent || set->IsCoupon();
        const QString event = offer ? (isLine(type) ? FirebaseConst::Event_IpStore_Select_Line_Event
                                                    : FirebaseConst::Event_IpStore_Select_Gif_Event)
                                    : (isLine(type) ? FirebaseConst::Event_IpStore_Select_Line_Category
                                                    : FirebaseConst::Event_IpStore_Select_Gif_Category);
        FirebaseManager::LogEvent(event, FirebaseConst::Paremeter_ItemID, sGroupId);
    }
    try {
        co_await user.UpdateStickerVerifyRecords(type);
    } catch (const engine::TaskCancelled&) {
        throw;
    } catch (...) {
        // A failure here does not stop the selection: blocking then works from the order records
        // already held.
        AppLogger::LogWarning(QStringLiteral("Get IP Stote Verify Records Error: ") +
                              AppLogger::describe(std::current_exception()));
    }
    const QStringList ids = set->stickers.value_or(QStringList{});
    auto order = std::make_shared<LocalTempStickerOrderData>();
    order->stickerType = type;
    // Counts the set's ids, before castForSet drops repeated or unknown ones, so it can be larger
    // than the number of stickerDatas.
    order->credit = int(ids.size());
    order->sGroupId = set->sGroupId;
    order->tabType = options.tab;
    order->isIPStoreCoupon = set->IsCoupon();
    // Shares the object with `order`, so the stickers and avatars filled in below also reach
    // mCurrentOrder.
    mCurrentOrder = order;

    std::vector<std::shared_ptr<AvatarData>> usable;
    for (const auto& a : user.AllAvatarDatas())
        if (a && isUsableStoreAvatar(*a))
            usable.push_back(a);
    const AppDataSO& appData = m_App->AppData();
    // The catalogue must match the sticker type, because ids are looked up in that one list. This
    // call also removes the blocked avatars from `usable`.
    StoreSetCast cast = castForSet(ids, isLine(type) ? appData.stickers : appData.gifStickers, usable,
                                   [&](const QString& stickerId, const QString& avatarId) {
                                       return user.IsSelectedStickerRecordExistSingleAvatar(type, stickerId, avatarId);
                                   });
    order->stickerDatas = std::move(cast.stickers);
    // Reached both by a user with no suitable avatar and by one whose suitable avatars are all
    // blocked.
    if (usable.empty()) {
        m_App->EnableLoadingMask(false);
        DialogHasCreatedStickers();
        co_return;
    }
    m_App->EnableLoadingMask(false);
    // Puts the last avatar of the user's list first: [a, b, c] becomes [c, b, a], and c is the one
    // handed to the sheet's Open. The picker rows were built earlier and keep their order.
    std::ranges::reverse(usable);
    order->validAvatars = usable;
    mCurrentAvatar = user.MainMenuAvatar();
    // Compares ids, not pointers. A main avatar that is blocked or not ready is missing from
    // `usable`, so the user has to choose another.
    const bool mainUsable =
        mCurrentAvatar && std::ranges::any_of(usable, [&](const auto& a) { return a->id == mCurrentAvatar->id; });
    if (mainUsable) {
        co_await PreviewSticker(mCurrentAvatar);
    } else if (!cast.rows.empty()) {
        co_await m_Picker.Refresh({std::any(cast.rows)});
        co_await m_Picker.Open(false, {std::any(usable.front()->id)});
    } else {
        // Avatars remain but there are no rows, which means none of the set's ids was found in the
        // catalogue.
        AppLogger::LogError(QStringLiteral("無法找到可替換的模型"));
    }
}

QCoro::Task<> StoreSetSelection::OnAvatarPickerConfirmClick(std::shared_ptr<AvatarData> avatar)
{
    mCurrentAvatar = avatar;
    co_await PreviewSticker(std::move(avatar));
}

QCoro::Task<> StoreSetSelection::PreviewSticker(std::shared_ptr<AvatarData> avatar)
{
    if (!mCurrentOrder || !avatar)
        co_return;
    // The order gets its avatar and becomes the user's current order before the panel opens, since
    // neither the opening nor RefreshUI is given the order.
    mCurrentOrder->avatarIds.push_back(avatar->id);
    m_App->UserData().SetCurrentStickerOrder(mCurrentOrder);
    auto* preview = co_await m_App->OpenPanelAsync<UIIPStoreStickerOptionPanel>();
    co_await preview->RefreshUI();
}

void StoreSetSelection::DialogHasCreatedStickers()
{
    const bool log = m_Options.logSelect;
    const QString event = isLine(m_Type) ? FirebaseConst::Event_IpStore_Click_Line_IpStore
                                         : FirebaseConst::Event_IpStore_Click_Gif_IpStore;
    UIDialog::DialogData d;
    d.title = TextConst::IpStore_NoAvatarTipsTitle2();
    d.description = TextConst::IpStore_NoAvatarTipsDescription2();
    d.buttonYesText = TextConst::IpStore_NoAvatarTipsButton2();
    // The callbacks capture the app pointer and copied values instead of `this`, so they do not
    // depend on this object when the dialog is answered.
    QuibixApp* app = m_App;
    d.onYes = [app, log, event] {
        if (log)
            FirebaseManager::LogEvent(event, FirebaseConst::Paremeter_Content,
                                      FirebaseConst::Value_IpStore_GoCreateAvatar);
        app->openPanel(UIPanelType::UIAvatarPreviewPanel, false, {});
    };
    // This callback does nothing but log, so it is left unset when logging is off.
    if (log)
        d.onExist = [event] {
            FirebaseManager::LogEvent(event, FirebaseConst::Paremeter_Content,
                                      FirebaseConst::Value_IpStore_CancelCreateAvatar);
        };
    m_App->OpenDialog(d);
}

} // namespace shop
