/*
 * Lets the user pick one main avatar and a limited number of supporting ones, their own or shared
 * by friends, and writes the choice into the order in progress. `Refresh` builds the cells,
 * `Preselect` switches on those of an earlier choice, and the toggle handlers keep `mainAvatar`,
 * `subAvatars` and `requestBody` in step with the cells. `OnNextBtnClick` turns these into the
 * order's avatar list, main avatar first, and opens the sticker selection. Avatar update events
 * arriving meanwhile are listened to from `Init` until `Dispose`.
 */
#include "screens/sticker/wizard/UIStickerAvatarPanel.h"

#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/GameConst.h"
#include "app/QuibixApp.h"
#include "app/net/API_Friends.h"
#include "app/records/StickerOrders.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/overlays/UIDialog.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"
#include "screens/home/account/FriendThumbnails.h"
#include "screens/home/account/UIInviteFriendPanel.h"
#include "screens/shop/store/StoreThumbnails.h"

#include <algorithm>

void UIStickerAvatarPanel::Init(QuibixApp* app)
{
    UIAnimatedPanel::Init(app);
    m_UIIPAvatarContent.setEnabled(false);
    m_InviteBtn.setText(TextConst::Title_UIInviteFriendPanel());
    m_InviteBtn.setIcon(QStringLiteral("person-plus"));
    m_NextBtn.onClick([this] { engine::forget(OnNextBtnClick()); });
    m_InviteBtn.onClick([this] { OnInviteBtnClick(); });
    m_UserAvatarListener = app->userAvatarUpdateEvent.add([this] { OnDataUpdated(); });
    m_AuthAvatarListener = app->authAvatarUpdateEvent.add([this] { OnDataUpdated(); });
    // Next stays off until a main avatar that may be used is chosen.
    SetEnableNextBtn(false);
}

QString UIStickerAvatarPanel::PanelTitle() const
{
    return TextConst::Title_UIStickerAvatarPanel();
}

void UIStickerAvatarPanel::Dispose()
{
    // The listeners capture `this`, so they have to be gone before the panel is; the handles kept
    // in `Init` identify them.
    app()->userAvatarUpdateEvent.remove(m_UserAvatarListener);
    app()->authAvatarUpdateEvent.remove(m_AuthAvatarListener);
    UIAnimatedPanel::Dispose();
    m_NextBtn.clearListeners();
    m_InviteBtn.clearListeners();
}

bool UIStickerAvatarPanel::HasIp() const
{
    // An id of 0 means the order has no licensed character, and so does having no order.
    return m_CurrentOrder && m_CurrentOrder->IpId > 0;
}

int UIStickerAvatarPanel::SubLimit() const
{
    // The licensed character is not held in `subAvatars`, so an order with one has a limit of its
    // own.
    return HasIp() ? GameConst::Max_Sub_Avatars_Count_IP : GameConst::Max_Sub_Avatars_Count;
}

namespace {
void logEvent(const LocalTempStickerOrderData* order, bool select, const QString& value)
{
    // A missing order is logged under the events for still stickers.
    const bool gif = order && order->stickerType == StickerType::GIF;
    const QString& event =
        select ? (gif ? FirebaseConst::Event_StickerAvatar_Select_Gif_Avatar
                      : FirebaseConst::Event_StickerAvatar_Select_Avatar)
               : (gif ? FirebaseConst::Event_StickerAvatarGif_Click : FirebaseConst::Event_StickerAvatar_Click);
    FirebaseManager::LogEvent(event, FirebaseConst::Paremeter_Content, value);
}
} // namespace

QCoro::Task<> UIStickerAvatarPanel::Refresh(UIParams)
{
    // A refresh while the step shows (an avatar event) keeps the choice made so far; the one that
    // opens the step leaves the choice to the order's preselection.
    const QStringList kept = isInitializing() ? QStringList() : ChosenAvatarIds();
    m_MainAvatarTitle.setText(TextConst::Sticker_MainAvatarTitle());
    m_SubAvatarTitle.setText(TextConst::Sticker_SupportingAvatarTitle());
    UserDataSO& user = app()->UserData();
    co_await user.UpdateFriendInfos(true, false);
    co_await user.UpdateAvatarAppearance();
    co_await app()->loop().nextFrame(this);
    // Holds plain pointers to the supporting cells, so it is emptied before they are retired.
    // `mainAvatar` refers to the avatar's data, not to a cell, and needs no such care.
    subAvatars.clear();
    retireRows(mainAvatarContents);
    retireRows(subAvatarContents);
    emit cellsChanged();
    co_await app()->loop().nextFrame(this);

    // The order in progress decides whether the licensed character's cell shows.
    m_CurrentOrder = user.CurrentStickerOrder();
    // Only the user's own avatars can be the main one: the scanned ones, and the Meta ones whose
    // status says the thumbnail is uploaded.
    std::vector<std::shared_ptr<AvatarData>> mains;
    for (const auto& a : user.ScannedVrcAvatars())
        mains.push_back(a);
    for (const auto& a : user.MetaAvatars())
        if (a->status == AvatarStatus::ThumbnailUploaded)
            mains.push_back(a);
    for (const auto& avatar : mains) {
        auto cell = std::make_unique<UIAvatarContent>(this);
        cell->setObjectName(avatar->id);
        cell->setEnabled(true);
        cell->Init(app(), avatar, &m_MainAvatarContentToggleGroup, true,
                   [this](UIAvatarContent* c) { OnMainAvatarToggleValueChange(c); }, {});
        mainAvatarContents.push_back(std::move(cell));
    }

    // Stays null when the order names a character that is not found among the available ones, and
    // the character's cell is then switched off.
    const AvatarIpData* ip =
        HasIp() ? m_CurrentOrder->GetAvatarIpData(user.IpAvatars(m_CurrentOrder->stickerType)) : nullptr;
    m_UIIPAvatarContent.setEnabled(ip != nullptr);
    if (ip) {
        m_UIIPAvatarContent.setObjectName(ip->AvatarId());
        // The toggle callback does nothing, so this cell never enters `subAvatars`; the character
        // joins the order in `OnNextBtnClick`.
        m_UIIPAvatarContent.Init(app(), ip->MemberId(), ip->AvatarId(), false,
                                 std::make_shared<shop::CharacterThumbnail>(*ip), [](UISubAvatarContent*) {}, {});
    }

    for (const auto& a : user.ValidVrcAvatars())
        addSubCell(a->memberId, a->id, false, std::make_shared<shop::AvatarThumbnail>(a));
    for (const auto& a : user.MetaAvatars())
        if (int(a->status) > 1)
            addSubCell(a->memberId, a->id, false, std::make_shared<shop::AvatarThumbnail>(a));
    // Shared avatars carry the friend's member id and the friend flag, by which `requestBody`
    // later groups them.
    for (const auto& friendInfo : user.FriendInfos())
        for (const auto& shared : friendInfo->authAvatarInfos())
            addSubCell(friendInfo->memberId, shared->id, true,
                       std::make_shared<friends::SharedAvatarThumbnail>(shared));
    emit cellsChanged();
    // `Preselect` reads the first id, so it must not be given an empty list; `kept` is empty when
    // the step is opening or no main avatar is chosen.
    if (!kept.isEmpty())
        Preselect(kept);
}

QStringList UIStickerAvatarPanel::ChosenAvatarIds() const
{
    // Without a main avatar there is nothing to return, as the first id is read as the main one.
    // The supporting ids follow in the order they were chosen.
    if (!mainAvatar)
        return {};
    QStringList ids{mainAvatar->id};
    for (const UISubAvatarContent* cell : subAvatars)
        ids << cell->AvatarId;
    return ids;
}

void UIStickerAvatarPanel::addSubCell(const QString& memberId, const QString& avatarId, bool isFriend,
                                      std::shared_ptr<IThumbnailData> thumbnail)
{
    auto cell = std::make_unique<UISubAvatarContent>(this);
    cell->setObjectName(avatarId);
    cell->setEnabled(true);
    cell->Init(app(), memberId, avatarId, isFriend, std::move(thumbnail),
               [this](UISubAvatarContent* c) { OnSubAvatarToggleValueChange(c); }, {});
    subAvatarContents.push_back(std::move(cell));
}

void UIStickerAvatarPanel::OnOpen(const UIParams&)
{
    UserDataSO& user = app()->UserData();
    m_CurrentOrder = user.CurrentStickerOrder();
    m_Steps.show(UIPanelType::UIStickerAvatarPanel, m_CurrentOrder.get());
    if (!m_CurrentOrder)
        return;
    // An order without avatars starts from the one in the main menu, so the list has at least one
    // id.
    Preselect(m_CurrentOrder->avatarIds.isEmpty() ? QStringList{user.MainMenuAvatarId()} : m_CurrentOrder->avatarIds);
    // Cleared only after `Preselect`, which reads this very list by reference; from here the cells
    // hold the choice until Next writes it back.
    m_CurrentOrder->avatarIds.clear();
}

void UIStickerAvatarPanel::Preselect(const QStringList& avatarIds)
{
    const QString& mainId = avatarIds.front();
    for (const auto& cell : mainAvatarContents)
        if (cell->Data->id == mainId)
            cell->ContentToggle()->setChecked(true);
    // The choice follows the cell that is on, also when it already was before this opening.
    mainAvatar.reset();
    SetEnableNextBtn(false);
    for (const auto& cell : mainAvatarContents)
        if (cell->ContentToggle()->checked())
            OnMainAvatarToggleValueChange(cell.get());

    if (HasIp()) {
        // The licensed character can't be dropped from its order, so its cell is shown on and
        // locked.
        m_UIIPAvatarContent.ContentToggle()->setCheckedWithoutNotify(true);
        m_UIIPAvatarContent.EnableCheckmark(true);
        m_UIIPAvatarContent.ContentToggle()->setInteractable(false);
    }
    // Switching off goes first, so the cells switched on below are numbered from 1 and the friend
    // request is built afresh.
    for (const auto& cell : subAvatarContents)
        cell->ContentToggle()->setChecked(false);
    subAvatars.clear();
    requestBody.clear();
    // Goes through the ids, not the cells, to restore the order of choice: for M, C, A the
    // supporting cells get C 1 and A 2, even if A's cell stands before C's. An id without a cell
    // is passed over.
    for (const QString& id : avatarIds.mid(1))
        for (const auto& cell : subAvatarContents)
            if (cell->AvatarId == id)
                cell->ContentToggle()->setChecked(true);
    UpdateNextLabelAndTitle();
}

void UIStickerAvatarPanel::OnMainAvatarToggleValueChange(UIAvatarContent* cell)
{
    // Going off changes nothing here; the cell that goes on replaces the main avatar.
    if (!cell->ContentToggle()->checked())
        return;
    if (cell->Data->IsRestrict()) {
        UIDialog::DialogData dialog;
        dialog.title = TextConst::Dialog_StickerAvatarError_Title();
        dialog.description = TextConst::Dialog_StickerAvatarError_Description();
        dialog.buttonYesText = TextConst::DialogBtn_Confirm();
        // The dialog's callback keeps its own share of the order, so it does not depend on the
        // panel still holding it.
        const auto order = m_CurrentOrder;
        dialog.onYes = [order] { logEvent(order.get(), false, FirebaseConst::Value_StickerAvatar_AvatarRestrict); };
        app()->OpenDialog(dialog);
        SetEnableNextBtn(false);
        // A restricted avatar also discards the main avatar chosen before, so Next has nothing to
        // go on with.
        mainAvatar.reset();
        return;
    }
    SetEnableNextBtn(true);
    mainAvatar = cell->Data;
    logEvent(m_CurrentOrder.get(), true, mainAvatar->id);
}

void UIStickerAvatarPanel::OnSubAvatarToggleValueChange(UISubAvatarContent* cell)
{
    const auto held = std::ranges::find(subAvatars, cell);
    if (cell->ContentToggle()->checked()) {
        if (held != subAvatars.end()) {
            // Already chosen: a repeated switch-on changes nothing.
        } else if (int(subAvatars.size()) < SubLimit()) {
            subAvatars.push_back(cell);
            // The badge shows the place in the order of choice, which is the size of the list
            // after adding.
            cell->SetCount(QString::number(subAvatars.size()));
            logEvent(m_CurrentOrder.get(), true, cell->AvatarId);
            if (cell->IsFriend) {
                const auto row = std::ranges::find(requestBody, cell->MemberId, &RequestFriendData::memberId);
                if (row == requestBody.end()) {
                    requestBody.push_back({cell->MemberId, QStringList{cell->AvatarId}});
                } else {
                    // Gives the row an id list if it had none and keeps the present ids otherwise;
                    // `value_or` returns a copy, so replacing the list loses nothing.
                    QStringList& ids = row->avatarId.emplace(row->avatarId.value_or(QStringList{}));
                    if (!ids.contains(cell->AvatarId))
                        ids.push_back(cell->AvatarId);
                }
            }
        } else {
            // Over the limit the switch is undone silently, as notifying would bring the handler
            // in again for a cell that was never added.
            cell->ContentToggle()->setCheckedWithoutNotify(false);
            cell->EnableCheckmark(false);
            if (cell->IsFriend)
                RemoveFromRequest(cell);
        }
    } else if (held != subAvatars.end()) {
        subAvatars.erase(held);
        cell->SetCount(QString());
        // Closes the gap in the numbers: with A 1, B 2, C 3, removing A leaves B 1 and C 2.
        for (std::size_t i = 0; i < subAvatars.size(); ++i)
            subAvatars[i]->SetCount(QString::number(i + 1));
        if (cell->IsFriend)
            RemoveFromRequest(cell);
    }
    UpdateNextLabelAndTitle();
}

void UIStickerAvatarPanel::RemoveFromRequest(const UISubAvatarContent* cell)
{
    const auto row = std::ranges::find(requestBody, cell->MemberId, &RequestFriendData::memberId);
    if (row == requestBody.end() || !row->avatarId || !row->avatarId->contains(cell->AvatarId))
        return;
    row->avatarId->removeAll(cell->AvatarId);
    // A friend with no avatar left loses the row, so an empty `requestBody` means there is nothing
    // to ask for.
    if (row->avatarId->isEmpty())
        requestBody.erase(row);
}

void UIStickerAvatarPanel::UpdateNextLabelAndTitle()
{
    // The licensed character counts as a second figure, so its order makes multi-avatar stickers
    // even with no supporting avatar chosen.
    m_NextBtn.setText(!subAvatars.empty() || HasIp() ? TextConst::Sticker_MakeMultiSticker()
                                                     : TextConst::Sticker_MakeSingerSticker());
    // The count includes the licensed character: two supporting avatars chosen show as 3.
    m_SubAvatarTitle.setText(HasIp() ? TextConst::Format(TextConst::Sticker_SupportingAvatarIPTitle(),
                                                         {QString::number(subAvatars.size() + 1)})
                                     : TextConst::Sticker_SupportingAvatarTitle());
}

QCoro::Task<> UIStickerAvatarPanel::OnNextBtnClick()
{
    logEvent(m_CurrentOrder.get(), false, FirebaseConst::Value_StickerAvatar_Next);
    if (!m_CurrentOrder || !mainAvatar)
        co_return;
    // A share of its own, so the same order is completed after the wait below even if a refresh
    // replaces `m_CurrentOrder`.
    const auto order = m_CurrentOrder;
    order->avatarIds.clear();
    // The sequence matters: main avatar, then the licensed character, then the supporting ones as
    // numbered. `Preselect` relies on the main one being first.
    order->avatarIds.push_back(mainAvatar->id);
    UserDataSO& user = app()->UserData();
    if (HasIp())
        if (const AvatarIpData* ip = order->GetAvatarIpData(user.IpAvatars(order->stickerType)))
            order->avatarIds.push_back(ip->AvatarId());
    // Awaited before the step goes on, and left out when none of the chosen avatars belongs to a
    // friend.
    if (!requestBody.empty())
        co_await user.UpdateFriendAvatars(requestBody);
    for (const UISubAvatarContent* cell : subAvatars)
        order->avatarIds.push_back(cell->AvatarId);
    // A new choice of avatars starts the choice of stickers over.
    order->stickerRecords.clear();
    order->stickerDatas.clear();
    order->ClearThumbnails(QString());
    app()->openPanel(UIPanelType::UIStickerSelectPanel, false, {});
}

void UIStickerAvatarPanel::OnInviteBtnClick()
{
    app()->OpenPanel<UIInviteFriendPanel>();
    logEvent(m_CurrentOrder.get(), false, FirebaseConst::Value_StickerAvatar_InviteFriend);
}
