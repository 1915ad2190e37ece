/*
 * Loads the user's friends and pending invitations, builds a row for each and spreads the rows
 * over the two pages of a pager. Tab changes, swipes and pulls lead to ReloadAll, while Refresh
 * does the loading and swaps the old rows for new ones. Accepting an invitation runs from the row
 * through a dialog and, when the user has avatars, a picker, and ends in SendAgreeInvite. The
 * isRefreshing flag ties these paths together: while it is set, a tab change moves the pager
 * without starting another load.
 */
#include "screens/home/account/UIFriendListPanel.h"

#include "app/AppLogger.h"
#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/overlays/UIDialog.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"
#include "screens/home/account/FriendThumbnails.h"
#include "screens/home/account/UIInviteFriendPanel.h"

namespace {
void logFriends(const QString& value)
{
    FirebaseManager::LogEvent(FirebaseConst::Event_FriendListPanel_Click, FirebaseConst::Paremeter_Content, value);
}

// The result holds borrowed pointers in the order of the cells. The vector keeps ownership, so a
// list taken before a Refresh must not be used after the old rows are gone.
template <typename Cell> QList<QObject*> asObjects(const std::vector<std::unique_ptr<Cell>>& cells)
{
    QList<QObject*> out;
    for (const auto& c : cells)
        out.push_back(c.get());
    return out;
}
} // namespace

// ---- rows -------------------------------------------------------------------------------------

void UIFriendContent::Init(QuibixApp* app, std::shared_ptr<FriendInfoData> data,
                           std::function<void(UIFriendContent*)> onClick)
{
    UIListContent::Init(app);
    Data = std::move(data);
    m_NameText.setText(Data->name);
    // The photo loads on its own task, so the row is ready with its name before the picture
    // arrives.
    engine::forget(LoadThumbnail(std::make_shared<friends::FriendPhoto>(*Data)));
    const auto shared = Data->authAvatarInfos();
    // Only the first shared avatar is shown. A friend who shares none gets a disabled thumbnail
    // that is not initialised here.
    m_AvatarThumbnail.setEnabled(!shared.empty());
    if (!shared.empty())
        m_AvatarThumbnail.Init(app, std::make_shared<friends::SharedAvatarThumbnail>(shared.front()));
    // The new state is ignored, so switching the row on and switching it off both count as a
    // click.
    m_Toggle.onChanged([this, onClick = std::move(onClick)](bool) { onClick(this); });
}

void UIInviteFriendContent::Init(QuibixApp* app, const BaseFriendData& data,
                                 std::function<void(UIInviteFriendContent*)> onClick)
{
    UIListContent::Init(app);
    // The row keeps a copy of the invitation, so it does not depend on the store's list staying
    // unchanged.
    Data = data;
    m_NameText.setText(Data.name);
    engine::forget(LoadThumbnail(std::make_shared<friends::FriendPhoto>(Data)));
    m_AgreeBtn.setText(TextConst::Dialog_FriendInvite_Confirm());
    m_AgreeBtn.setVisible(true);
    m_Toggle.setInteractable(true);
    // The row and its agree button lead to the same callback, so each lambda holds its own copy of
    // it.
    m_Toggle.onChanged([this, onClick](bool) { onClick(this); });
    m_AgreeBtn.onClick([this, onClick] { onClick(this); });
}

// ---- the page ---------------------------------------------------------------------------------

UIFriendListPanel::UIFriendListPanel(QObject* parent) : UIAnimatedPanel(parent) {}

UIFriendListPanel::~UIFriendListPanel() = default;

QString UIFriendListPanel::PanelTitle() const
{
    return TextConst::Title_UIFriendListPanel();
}

void UIFriendListPanel::Init(QuibixApp* app)
{
    UIAnimatedPanel::Init(app);
    m_FriendTab.setText(TextConst::FriendListPanel_FriendTab());
    m_InviteTab.setText(TextConst::FriendListPanel_InviteTab());
    m_FriendTab.setGroup(&m_TabGroup);
    m_InviteTab.setGroup(&m_TabGroup);
    // The starting tab is set without a notification and before the listeners are attached, so
    // this setup starts no load.
    m_FriendTab.setCheckedWithoutNotify(true);
    m_FriendTab.onChanged([this](bool on) { engine::forget(OnTabValueChange(&m_FriendTab, FriendKey, on)); });
    m_InviteTab.onChanged([this](bool on) { engine::forget(OnTabValueChange(&m_InviteTab, InviteKey, on)); });
    m_HorizontalScrollSnap.pageTemplate.pullRefresh = true;
    m_HorizontalScrollSnap.OnRefresh = [this] { engine::forget(ReloadAll()); };
    // A released swipe only checks the matching tab; the tab's own listener then does the reload
    // and the snap. A key other than InviteKey selects the friend tab.
    m_ReleaseListener = m_HorizontalScrollSnap.onRelease.add(
        [this](const QString& key) { (key == InviteKey ? m_InviteTab : m_FriendTab).setChecked(true); });
    m_AddFriendBtn.setText(TextConst::FriendListPanel_AddFriend());
    m_AddFriendBtn.setIcon(QStringLiteral("person-plus"));
    m_InviteButton.setText(TextConst::FriendListPanel_AddFriend());
    for (ButtonState* b : {&m_AddFriendBtn, &m_InviteButton})
        b->onClick([this] {
            // The call goes through this-> because a plain app would name Init's parameter, which
            // the lambda does not capture.
            this->app()->OpenPanel<UIInviteFriendPanel>();
            logFriends(FirebaseConst::Value_FriendListPanel_GotoInvite);
        });
    m_UIFriendAvatarList.Init(app);
    m_UISharedAvatarPicker.Init(
        app, [this](const BaseFriendData& inviter, const std::vector<std::shared_ptr<AvatarData>>& chosen) {
            OnAuthAvatarConfirmClick(inviter, chosen);
        });
    m_FriendListener = app->userFriendNeedUpdateEvent.add([this] { OnDataUpdated(); });
}

void UIFriendListPanel::Dispose()
{
    // Both handlers capture this panel, so they are removed with the handles that Init stored. The
    // friend event belongs to the app and must not keep a callback into a disposed panel.
    m_HorizontalScrollSnap.onRelease.remove(m_ReleaseListener);
    app()->userFriendNeedUpdateEvent.remove(m_FriendListener);
    m_AddFriendBtn.clearListeners();
    m_InviteButton.clearListeners();
    UIAnimatedPanel::Dispose();
}

QCoro::Task<> UIFriendListPanel::Refresh(UIParams)
{
    isRefreshing = true;
    UserDataSO& user = app()->UserData();
    // Both loads finish before anything is cleared, so the old rows stay in place while the data
    // is on its way.
    co_await user.UpdateFriendInfos(true, true);
    co_await user.UpdateInviteFriends();
    co_await app()->loop().nextFrame(this);
    // The current tab is read before DestroyContents, because the rebuilt pager no longer knows
    // it.
    const QString shown = m_HorizontalScrollSnap.CurrentTab();
    {
        // The old rows outlive the signal, so that the layout lets go of them first.
        const auto oldFriends = std::exchange(m_FriendRows, {});
        // The member vectors are already empty when the signal goes out, so its readers get empty
        // lists, while the old cells live until the end of this block.
        const auto oldInvites = std::exchange(m_InviteRows, {});
        emit rowsChanged();
    }
    m_HorizontalScrollSnap.DestroyContents();
    co_await app()->loop().nextFrame(this);
    UINestedVerticalScroll* friendPage = m_HorizontalScrollSnap.CreateContentElememt(FriendKey);
    UINestedVerticalScroll* invitePage = m_HorizontalScrollSnap.CreateContentElememt(InviteKey);
    for (const auto& f : user.FriendInfos()) {
        auto row = std::make_unique<UIFriendContent>(this);
        row->setObjectName(f->memberId);
        row->Init(app(), f, [this](UIFriendContent* c) { OnFriendContentClick(c); });
        m_FriendRows.push_back(std::move(row));
    }
    // The background text is empty as soon as there is a row to show; the second argument is
    // passed in both cases.
    friendPage->BackgroundText(m_FriendRows.empty() ? TextConst::FriendListPanel_NoFriend() : QString(),
                               TextConst::FriendListPanel_NoFriendLine());
    const bool anyInvite = !user.InviteFriends().empty();
    invitePage->BackgroundText(anyInvite ? QString() : TextConst::FriendListPanel_NoInvite(),
                               TextConst::FriendListPanel_NoInviteLine());
    // Only the text is decided here. Whether the label is visible depends on the invite tab and is
    // set in OnTabValueChange.
    m_WaitingText.setText(anyInvite ? TextConst::FriendListPanel_WaitingAgree() : QString());
    for (const BaseFriendData& invite : user.InviteFriends()) {
        auto row = std::make_unique<UIInviteFriendContent>(this);
        row->setObjectName(invite.memberId);
        row->Init(app(), invite, [this](UIInviteFriendContent* c) { OnInviteFriendContentClick(c); });
        m_InviteRows.push_back(std::move(row));
    }
    // The rebuilt pager starts on its first page: the tab shown before stays in view.
    if (!shown.isEmpty())
        m_HorizontalScrollSnap.MoveToKey(shown);
    // The new lists are announced once, after both are complete, so readers do not see a
    // half-filled page.
    emit rowsChanged();
    isRefreshing = false;
}

QCoro::Task<> UIFriendListPanel::ReloadAll()
{
    // The flag is raised before Resume, which is how a reload is requested here instead of calling
    // Refresh directly.
    m_NeedRefresh = true;
    co_await Resume({});
}

// The key is taken by value because the coroutine can outlive the call that passed it. A change of
// tabs reports twice: the tab going off stops after the waiting text, the tab going on continues
// to the pager.
QCoro::Task<> UIFriendListPanel::OnTabValueChange(ToggleState* tab, QString key, bool isOn)
{
    if (tab == &m_InviteTab)
        m_WaitingText.setVisible(isOn);
    if (!isOn)
        co_return;
    if (!isRefreshing)
        co_await ReloadAll();
    // The snap follows the reload, since Refresh rebuilds the pages and returns to the tab shown
    // before.
    m_HorizontalScrollSnap.SnapToKey(key);
}

void UIFriendListPanel::OnOpen(const UIParams& uiParams)
{
    if (uiParams.empty())
        return;
    try {
        // A first parameter without a value becomes an empty text, which is not "0" and therefore
        // selects the friend tab.
        const bool invite = uiParam<QString>(uiParams, 0).value_or(QString()) == QStringLiteral("0");
        ToggleState& tab = invite ? m_InviteTab : m_FriendTab;
        const QString& key = invite ? InviteKey : FriendKey;
        tab.setChecked(true);
        if (m_HorizontalScrollSnap.CurrentTab() != key)
            m_HorizontalScrollSnap.MoveToKey(key);
    } catch (...) {
        // A failure while choosing the tab is logged and goes no further, so the screen event
        // below is still sent.
        AppLogger::LogException(LogLevel::CRITICAL, std::current_exception());
    }
    FirebaseManager::LogEvent(FirebaseConst::Event_App_Screen, FirebaseConst::Paremeter_Page,
                              FirebaseConst::Value_FriendListPanel);
}

QList<QObject*> UIFriendListPanel::friendRows() const
{
    return asObjects(m_FriendRows);
}

QList<QObject*> UIFriendListPanel::inviteRows() const
{
    return asObjects(m_InviteRows);
}

void UIFriendListPanel::OnFriendContentClick(UIFriendContent* cell)
{
    logFriends(FirebaseConst::Value_FriendListPanel_FriendAvatar);
    engine::forget(m_UIFriendAvatarList.Open(false, {cell->Data}));
}

void UIFriendListPanel::OnInviteFriendContentClick(UIInviteFriendContent* cell)
{
    logFriends(FirebaseConst::Value_FriendListPanel_AgreeDialog);
    // The record is copied because the dialog is answered later, when a Refresh may already have
    // destroyed the cell.
    const BaseFriendData inviter = cell->Data;
    UIDialog::DialogData d;
    d.title = TextConst::Dialog_FriendInvite_Title();
    d.description = TextConst::Format(TextConst::Dialog_FriendInvite_Description(), {inviter.name});
    d.buttonYesText = TextConst::Dialog_FriendInvite_Confirm();
    d.onYes = [this, inviter] { ConfirmAgreeInvited(inviter); };
    app()->OpenDialog(d);
}

// A user with neither kind of avatar has nothing to choose, so the acceptance goes out at once
// with nullopt. One kind is enough to open the picker, whose confirmation continues in
// OnAuthAvatarConfirmClick.
void UIFriendListPanel::ConfirmAgreeInvited(const BaseFriendData& inviter)
{
    UserDataSO& user = app()->UserData();
    if (!user.HasAuthAvatar() && !user.HasPrivateAvatar()) {
        engine::forget(SendAgreeInvite(inviter, std::nullopt));
        return;
    }
    engine::forget(m_UISharedAvatarPicker.Open(false, {inviter}));
}

void UIFriendListPanel::OnAuthAvatarConfirmClick(const BaseFriendData& inviter,
                                                 const std::vector<std::shared_ptr<AvatarData>>& chosen)
{
    logFriends(FirebaseConst::Value_FriendListPanel_ShareAvatar_Confirm);
    // An empty choice gives an empty list here, which SendAgreeInvite can tell apart from the
    // nullopt of a user without avatars.
    QStringList ids;
    for (const auto& a : chosen)
        ids.push_back(a->id);
    engine::forget(SendAgreeInvite(inviter, ids));
}

QCoro::Task<> UIFriendListPanel::SendAgreeInvite(BaseFriendData inviter, std::optional<QStringList> avatarIds)
{
    // The app pointer is fetched before the wait, and the code after it uses only locals and the
    // copied inviter, not the panel.
    QuibixApp* a = app();
    a->EnableLoadingMask(true);
    QString answer;
    try {
        answer = co_await a->UserData().AgreeFriendInvite(inviter.memberId, std::move(avatarIds));
    } catch (...) {
        AppLogger::LogException(LogLevel::ERROR, std::current_exception());
        // An exception becomes an ordinary failure text, so both kinds of failure share the branch
        // below and the loading mask is lifted either way.
        answer = TextConst::Error_NetworkNotReachable();
    }
    a->EnableLoadingMask(false);
    // An empty answer means success; any other text is the reason shown to the user.
    if (answer.isEmpty()) {
        a->ShowToast(TextConst::Format(TextConst::Toast_AgreeFriendInviteSuccess(), {inviter.name}), 3.0);
    } else {
        // A refused or unanswered acceptance says so; the invitation stays to be tried again.
        UIDialog::DialogData d = UIDialog::Failure(answer);
        a->OpenDialog(d);
    }
    logFriends(FirebaseConst::Value_FriendListPanel_AgreeInvite);
}
