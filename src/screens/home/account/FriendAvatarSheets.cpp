/*
 * Runs two sheets over the user's own valid avatars. The friend's sheet splits them into a usable
 * and an unusable row and keeps one pending sharing record per avatar; taps in edit mode change
 * the record and the row together, and only Save compares the records with the stored state and
 * sends the differences. The picker builds toggle cells for the avatars that are not public,
 * preselects the newest and hands the chosen ones to a callback on confirm. Both fill their lists
 * on open by appending and empty them on close, so opens and closes must alternate.
 */
#include "screens/home/account/FriendAvatarSheets.h"

#include "app/ExternalToolWrapper.h"
#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"
#include "screens/home/account/FriendThumbnails.h"
#include "screens/shop/store/StoreThumbnails.h"

#include <algorithm>

namespace {
void logFriends(const QString& value)
{
    FirebaseManager::LogEvent(FirebaseConst::Event_FriendListPanel_Click, FirebaseConst::Paremeter_Content, value);
}

/// The user's valid scanned avatars, then the valid selfie avatars, in list order.
std::vector<std::shared_ptr<AvatarData>> validOwnAvatars(UserDataSO& user)
{
    std::vector<std::shared_ptr<AvatarData>> out;
    for (auto& a : user.ValidVrcAvatars())
        out.push_back(a);
    for (auto& a : user.ValidMetaAvatars())
        out.push_back(a);
    return out;
}

/// Whether `friendId` may use the avatar as it is stored.
bool usableBy(const AvatarData& a, const QString& friendId)
{
    // The optional list is tested before it is searched: an Authorization avatar with no list is
    // usable by nobody, and a status other than these two gives false.
    return a.authStatus == AvatarAuthStatus::Public ||
           (a.authStatus == AvatarAuthStatus::Authorization && a.authMemberIds && a.authMemberIds->contains(friendId));
}

/// The same once `t` is saved.
bool usableBy(const TempAvatarAuthData& t, const QString& friendId)
{
    return t.avatarAuthStatus == AvatarAuthStatus::Public ||
           (t.avatarAuthStatus == AvatarAuthStatus::Authorization && t.authMemberIds().contains(friendId));
}

// The pointers are borrowed: the cells stay owned by the vector, so whoever holds this list must
// drop it before the cells are destroyed. The rebuilds below signal first for that reason.
template <typename Cell> QList<QObject*> asObjects(const std::vector<std::unique_ptr<Cell>>& cells)
{
    QList<QObject*> out;
    for (const auto& c : cells)
        out.push_back(c.get());
    return out;
}
} // namespace

// ---- a cell of my rows ------------------------------------------------------------------------

UIAuthAvatarContent::UIAuthAvatarContent(QObject* parent) : UIThumbnail(parent) {}

// Both branches set up the base part, but only the two scanned types get a thumbnail source. The
// avatar is moved into Data only after the thumbnail took its own copy, and IsAuth has to be set
// before SetEdit, which picks the icon from it.
void UIAuthAvatarContent::Init(QuibixApp* app, std::shared_ptr<AvatarData> avatar, bool isAuth, bool isEdit,
                               std::function<void(UIAuthAvatarContent*)> onClick)
{
    const AvatarType type = avatar->GetAvatarType();
    if (type == AvatarType::Vrc || type == AvatarType::MetaPerson)
        UIThumbnail::Init(app, std::make_shared<shop::AvatarThumbnail>(avatar));
    else
        InitBase(app);
    Data = std::move(avatar);
    IsAuth = isAuth;
    SetEdit(isEdit);
    m_Button.onClick([this, onClick = std::move(onClick)] { onClick(this); });
}

// Outside edit mode both icons are hidden and taps are off. In edit mode exactly one icon shows:
// remove in the row the friend may use, add in the other.
void UIAuthAvatarContent::SetEdit(bool on)
{
    m_Button.setInteractable(on);
    m_AddIcon.setVisible(on && !IsAuth);
    m_RemoveIcon.setVisible(on && IsAuth);
}

// ---- the friend's sheet ---------------------------------------------------------------------

UIFriendAvatarList::UIFriendAvatarList(QObject* parent) : UIAnimatedComponent(parent)
{
    m_CloseBtns.push_back(&m_CloseBtn);
}

void UIFriendAvatarList::Init(QuibixApp* app)
{
    UIAnimatedComponent::Init(app);
    m_Button.onClick([this] { OnButtonClick(); });
    m_ShareBtn.onClick([this] { OnShareButtonClick(); });
    m_ShareBtn.setText(TextConst::FriendAvatarList_Share());
    m_ShareBtn.setStyle(1);
}

// Each open starts out of edit mode. Without a friend it stops before any row is filled; otherwise
// the pending records are made afresh from the stored avatars, so moves that were not saved do not
// return.
void UIFriendAvatarList::OnOpen(const UIParams& uiParams)
{
    mFriendData = uiParam<std::shared_ptr<FriendInfoData>>(uiParams, 0).value_or(nullptr);
    IsEdit = false;
    m_Button.setText(TextConst::FriendAvatarList_Edit());
    if (!mFriendData)
        return;
    const QStringList name{mFriendData->name};
    m_Title.setText(TextConst::Format(TextConst::Title_UIFriendAvatarList(), name));
    const auto shared = mFriendData->authAvatarInfos();
    // Entries have no value equality: a reload of the friends makes new ones, the same ones
    // mean nothing changed and the thumbnails already made stay.
    if (!mAvatarList || *mAvatarList != shared) {
        mAvatarList = shared;
        // The old thumbnails stay alive in this local until the block ends, while the signal
        // reports an empty row. The new ones are announced by the signals in RefreshAuthAvatarUI
        // further down.
        const auto old = std::exchange(m_ThumbnailList, {});
        emit rowsChanged();
        for (const auto& info : shared) {
            // An avatar without a picture gets no thumbnail, so this row can be shorter than the
            // friend's list.
            if (info->thumbnailUrl.isEmpty())
                continue;
            auto thumb = std::make_unique<UIThumbnail>(this);
            thumb->setObjectName(info->id);
            thumb->Init(app(), std::make_shared<friends::SharedAvatarThumbnail>(info));
            m_ThumbnailList.push_back(std::move(thumb));
        }
    }
    m_ContentTrans.setVisible(mFriendData->HasSharedAvatar());
    m_NoFriendAvatarPart.setVisible(!mFriendData->HasSharedAvatar());
    m_NoFriendAvatarPart.setText(TextConst::FriendAvatarList_NoSharedAvatar());
    UserDataSO& user = app()->UserData();
    // Appends to lists that OnClose has emptied. An avatar lands in exactly one row, and its
    // pending record is stored under its id, where OnContentClick looks it up.
    for (const auto& a : validOwnAvatars(user)) {
        (usableBy(*a, mFriendData->memberId) ? mMyAuthAvatarList : mMyUnAuthAvatarList).push_back(a);
        mTempAvatarAuthDataDict.insert_or_assign(a->id, TempAvatarAuthData(*a, user.FriendInfos()));
    }
    RefreshAuthAvatarUI();
    m_AuthAvatarText.setText(TextConst::Format(TextConst::FriendAvatarList_MyAuthAvatar(), name));
    m_UnAuthAvatarText.setText(TextConst::Format(TextConst::FriendAvatarList_MyUnAuthAvatar(), name));
}

// Drops the pending moves. The friend's thumbnails and mAvatarList are kept, which lets the next
// open reuse them when the entries are the same.
void UIFriendAvatarList::OnClose()
{
    mTempAvatarAuthDataDict.clear();
    mMyAuthAvatarList.clear();
    mMyUnAuthAvatarList.clear();
}

void UIFriendAvatarList::RefreshAuthAvatarUI()
{
    // The old cells outlive the signal, so that the layout lets go of them first.
    const auto oldAuth = std::exchange(m_AuthContentList, {});
    const auto oldUnAuth = std::exchange(m_UnAuthContentList, {});
    // The first signal makes readers see empty rows while the old cells still exist; the one at
    // the end shows the new cells.
    emit rowsChanged();
    const auto build = [this](const std::vector<std::shared_ptr<AvatarData>>& avatars, bool isAuth, auto& cells) {
        for (const auto& a : avatars) {
            auto cell = std::make_unique<UIAuthAvatarContent>(this);
            cell->setObjectName(a->id);
            // The current IsEdit is passed on, so cells rebuilt after a tap in edit mode remain
            // editable.
            cell->Init(app(), a, isAuth, IsEdit, [this](UIAuthAvatarContent* c) { OnContentClick(c); });
            cells.push_back(std::move(cell));
        }
    };
    build(mMyAuthAvatarList, true, m_AuthContentList);
    build(mMyUnAuthAvatarList, false, m_UnAuthContentList);
    emit rowsChanged();
}

// One button serves both steps: the first press enters edit mode, the next one saves. IsEdit is
// not reset here after saving; the next open does that.
void UIFriendAvatarList::OnButtonClick()
{
    if (IsEdit) {
        engine::forget(Save());
        return;
    }
    IsEdit = true;
    for (auto& c : m_AuthContentList)
        c->SetEdit(true);
    for (auto& c : m_UnAuthContentList)
        c->SetEdit(true);
    m_Button.setText(TextConst::FriendAvatarList_Confirm());
    logFriends(FirebaseConst::Value_FriendListPanel_EditAvatarAuth);
}

void UIFriendAvatarList::OnContentClick(UIAuthAvatarContent* cell)
{
    // The cell is destroyed by the rebuild below: keep what is needed first.
    const std::shared_ptr<AvatarData> avatar = cell->Data;
    // The friend is toggled in a copy of the record's list, matched by member id rather than by
    // object, so a reloaded friend object is still recognised. Other friends in the list are
    // untouched.
    if (TempAvatarAuthData* t = mTempAvatarAuthDataDict.find(avatar->id)) {
        auto list = t->authFriendListData;
        const auto same = [&](const auto& f) { return f->memberId == mFriendData->memberId; };
        if (std::ranges::any_of(list, same))
            std::erase_if(list, same);
        else
            list.push_back(mFriendData);
        t->authFriendListData = std::move(list);
        t->avatarAuthStatus = AvatarAuthStatus::Authorization;
    }
    // Compares shared pointers, not ids: it finds the avatar because the cell's Data is the same
    // object the row holds. The avatar goes to the end of the other row.
    const auto move = [&](auto& from, auto& to) {
        auto it = std::ranges::find(from, avatar);
        if (it == from.end())
            return false;
        from.erase(it);
        to.push_back(avatar);
        return true;
    };
    // The second direction is tried only if the first found nothing; running both would move the
    // avatar straight back.
    if (!move(mMyAuthAvatarList, mMyUnAuthAvatarList))
        move(mMyUnAuthAvatarList, mMyAuthAvatarList);
    RefreshAuthAvatarUI();
}

// Looks ids up among all of the user's avatars, not just the valid ones, and compares the pending
// record with what is stored at this moment, so an avatar removed since the sheet was opened is
// left out.
OrderedMap<TempAvatarAuthData> UIFriendAvatarList::ChangedAuths()
{
    UserDataSO& user = app()->UserData();
    std::vector<std::shared_ptr<AvatarData>> all;
    for (auto& a : user.VrcAvatars())
        all.push_back(a);
    for (auto& a : user.MetaAvatars())
        all.push_back(a);
    const QString friendId = mFriendData ? mFriendData->memberId : QString();
    OrderedMap<TempAvatarAuthData> changed;
    for (const auto& [id, t] : mTempAvatarAuthDataDict) {
        auto it = std::ranges::find_if(all, [&](const auto& a) { return a->id == id; });
        if (it == all.end())
            continue;
        // An absent list is an empty one. A change of this friend's access alone is sent too:
        // a public avatar withdrawn from the only friend keeps the same (empty) list.
        const QStringList stored = (*it)->authMemberIds.value_or(QStringList());
        // Stored private without a list and pending for friend 7 compares [] with [7], so it is
        // sent. Equal lists with unchanged access are skipped. The list comparison respects order:
        // [7, 9] and [9, 7] count as different.
        if (stored != t.authMemberIds() || usableBy(**it, friendId) != usableBy(t, friendId))
            changed.insert_or_assign(id, t);
    }
    return changed;
}

// Input is blocked and the mask shown before the wait, and both are released before the result is
// looked at, so success and failure alike leave the sheet usable. As saved starts out false, an
// exception takes the same road as a refused save.
QCoro::Task<> UIFriendAvatarList::Save()
{
    QuibixApp* a = app();
    setInteractable(false);
    a->EnableLoadingMask(true);
    bool saved = false;
    try {
        saved = co_await a->UserData().SaveAvatarsAuth(ChangedAuths());
    } catch (...) {
        AppLogger::LogException(LogLevel::ERROR, std::current_exception());
    }
    a->EnableLoadingMask(false);
    setInteractable(true);
    if (!saved) {
        // The sheet stays in edit mode with its moves, so that the user can try again.
        a->ShowToastErrorNetwork();
        co_return;
    }
    Close();
}

void UIFriendAvatarList::OnShareButtonClick()
{
    logFriends(FirebaseConst::Value_FriendListPanel_NotifyFriendShareAvatar);
    QuibixApp* a = app();
    ExternalToolWrapper::ShareMessage(
        TextConst::Format(TextConst::Share_FriendAvatarAuthContent(), {a->UserData().UserName()}), QImage(),
        [a] { a->ShowToast(TextConst::Toast_ShareSuccess(), 3.0); }, [] {});
}

QList<QObject*> UIFriendAvatarList::friendAvatars() const
{
    return asObjects(m_ThumbnailList);
}

QList<QObject*> UIFriendAvatarList::authCells() const
{
    return asObjects(m_AuthContentList);
}

QList<QObject*> UIFriendAvatarList::unAuthCells() const
{
    return asObjects(m_UnAuthContentList);
}

// ---- the picker -------------------------------------------------------------------------------

void UIFriendAvatarContent::Init(QuibixApp* app, std::shared_ptr<AvatarData> avatar,
                                 std::function<void(UIFriendAvatarContent*)> onChange)
{
    // Data must be set before the thumbnail is requested from it. The load runs detached, so the
    // cell can be shown before its picture arrives.
    UIListContent::Init(app);
    Data = std::move(avatar);
    m_Toggle.onChanged([this, onChange = std::move(onChange)](bool) { onChange(this); });
    engine::forget(LoadThumbnail(std::make_shared<shop::AvatarThumbnail>(Data)));
    // Set silently, because a notification would run onChange and reach the picker's list of
    // choices while the cells are still being built.
    m_Toggle.setCheckedWithoutNotify(false);
    SetCheckMark(false);
}

UISharedAvatarPicker::UISharedAvatarPicker(QObject* parent) : UIAnimatedComponent(parent)
{
    m_CloseBtns.push_back(&m_CloseBtn);
}

void UISharedAvatarPicker::Init(QuibixApp* app, SharedAvatarsConfirm onConfirm)
{
    UIAnimatedComponent::Init(app);
    OnConfirmCallback = std::move(onConfirm);
    m_Detail.setText(TextConst::SharedAvatarPicker_Detail());
    m_AuthAvatarText.setText(TextConst::SharedAvatarPicker_AuthAvatar());
    m_PrivateAvatarText.setText(TextConst::SharedAvatarPicker_PrivateAvatar());
    m_ConfirmBtn.setText(TextConst::Dialog_Default_Confirm());
    m_ConfirmBtn.onClick([this] { OnConfirmBtnClick(); });
}

// An absent inviter leaves the name in the title empty, and confirming then only closes the sheet.
void UISharedAvatarPicker::OnOpen(const UIParams& uiParams)
{
    mFriendData = uiParam<BaseFriendData>(uiParams, 0);
    m_Title.setText(
        TextConst::Format(TextConst::Title_UISharedAvatarPicker(), {mFriendData ? mFriendData->name : QString()}));
    UserDataSO& user = app()->UserData();
    m_AuthAvatarText.setVisible(user.HasAuthAvatar());
    m_PrivateAvatarText.setVisible(user.HasPrivateAvatar());
    UIFriendAvatarContent* newest = nullptr;
    for (const auto& a : validOwnAvatars(user)) {
        // Public avatars are already usable by every friend, so there is nothing to choose.
        if (a->authStatus == AvatarAuthStatus::Public)
            continue;
        auto cell = std::make_unique<UIFriendAvatarContent>(this);
        cell->setObjectName(a->id);
        cell->Init(app(), a, [this](UIFriendAvatarContent* c) { OnContentClick(c); });
        // The strict comparison keeps the earlier cell on a tie: scan times 10, 30, 30 select the
        // second cell.
        if (!newest || a->scannedTime > newest->Data->scannedTime)
            newest = cell.get();
        mAvatarContentList.push_back(std::move(cell));
    }
    if (newest) {
        // The silent toggle does not reach OnContentClick, so the check mark and the list of
        // choices are brought in line by hand. All three must agree.
        newest->ContentToggle()->setCheckedWithoutNotify(true);
        newest->SetCheckMark(true);
        mTempAuthAvatarList.push_back(newest->Data);
    }
    emit cellsChanged();
}

void UISharedAvatarPicker::OnClose()
{
    // The cells live on in this local until the function returns, after the signal has told
    // readers that the rows are empty.
    const auto old = std::exchange(mAvatarContentList, {});
    mTempAuthAvatarList.clear();
    emit cellsChanged();
}

// Reads the status from the avatar at the time of the call, so a cell's row follows the avatar's
// current status and not the one it had on open.
QList<QObject*> UISharedAvatarPicker::cellsWhere(AvatarAuthStatus status) const
{
    QList<QObject*> out;
    for (const auto& c : mAvatarContentList)
        if (c->Data->authStatus == status)
            out.push_back(c.get());
    return out;
}

// Keeps the choices in the order of ticking, not in the order of the cells. Unticking removes by
// shared pointer, which matches since both sides hold the same object.
void UISharedAvatarPicker::OnContentClick(UIFriendAvatarContent* cell)
{
    const bool on = cell->ContentToggle()->checked();
    cell->SetCheckMark(on);
    if (on)
        mTempAuthAvatarList.push_back(cell->Data);
    else
        std::erase(mTempAuthAvatarList, cell->Data);
}

void UISharedAvatarPicker::OnConfirmBtnClick()
{
    // Runs before Close because it receives a reference to the very list that OnClose empties; a
    // receiver that needs the avatars later must copy them. An empty choice is passed on as well.
    if (OnConfirmCallback && mFriendData)
        OnConfirmCallback(*mFriendData, mTempAuthAvatarList);
    Close();
}
