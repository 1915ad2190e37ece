// The account pages with two members on one back end, as users meet them: each sets a name,
// a UID and (one of them) a framed photo; one invites the other by UID, who is told of it at
// sign-in and accepts; the acceptance's notice waits in the inviter's notification centre; the
// inviter lets the friend use an avatar and takes it back, as the friend sees it.
#include "app/AppWindow.h"
#include "app/QuibixApp.h"
#include "app/Utility.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "platform/desktop/DesktopCamera.h"
#include "screens/home/account/FriendAvatarSheets.h"
#include "screens/home/account/UIFriendListPanel.h"
#include "screens/home/account/UINotificationPanel.h"
#include "screens/home/account/UIPersonalInfoPanel.h"
#include "screens/home/account/UISettingPanel.h"
#include "support/Journey.h"

#include <QImage>
#include <QPainter>
#include <QQuickItem>

#include <gtest/gtest.h>
#include <utility>

namespace {

/// Signs in from the home screen with the provider's furnished account, which stays the same
/// member between sign-ins.
void signIn(Journey& j, const char* providerButton)
{
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_LoginBtn")));
    j.tap(QStringLiteral("m_LoginBtn"));
    ASSERT_TRUE(j.waitForPanel("UILoginPanel"));
    ASSERT_TRUE(j.waitUntil([&] { return j.whyNotTappable(QLatin1String(providerButton)).isEmpty(); }));
    j.tap(QLatin1String(providerButton));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_FurnishedMemberBtn")));
    j.tap(QStringLiteral("m_FurnishedMemberBtn"));
    ASSERT_TRUE(j.waitUntil([&] { return j.app().UserData().IsLogin(); }));
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
}

void signOut(Journey& j)
{
    j.app().JumpToPanel<UISettingPanel>(true);
    ASSERT_TRUE(j.waitForPanel("UISettingPanel"));
    ASSERT_TRUE(j.waitUntil([&] { return j.whyNotTappable(QStringLiteral("m_LogoutBtn")).isEmpty(); }));
    j.tap(QStringLiteral("m_LogoutBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_YesBtn")));

    j.tap(QStringLiteral("m_YesBtn"));
    ASSERT_TRUE(j.waitUntil([&] { return !j.app().UserData().IsLogin(); }));
    // The confirmation slides away over the page before its back button takes taps again.
    const bool free = j.waitUntil([&] { return j.whyNotTappable(QStringLiteral("m_CloseBtn")).isEmpty(); });
    ASSERT_TRUE(free) << j.whyNotTappable(QStringLiteral("m_CloseBtn")).toStdString();
    j.tap(QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
}

/// A picture on disk, as the phone's gallery would offer it: the desktop camera's painted portrait
/// in a wide picture, which still fills the round window once the journey has moved it.
QString samplePhoto(Journey& j)
{
    const QImage portrait = platform::desktop::DesktopCamera::samplePortrait(QSize(480, 640));
    QImage photo(900, 640, QImage::Format_RGB32);
    photo.fill(portrait.pixelColor(0, 0));
    QPainter(&photo).drawImage((photo.width() - portrait.width()) / 2, 0, portrait);
    const QString path = j.dataDir() + QStringLiteral("/gallery-photo.png");
    photo.save(path);
    return path;
}

/// Name, UID and, when asked, a photo framed on the edit page, then saved.
void editProfile(Journey& j, const QString& name, const QString& uid, bool withPhoto)
{
    j.tap(QStringLiteral("m_PersonalInfoBtn"));
    ASSERT_TRUE(j.waitForPanel("UIMyPanel"));
    ASSERT_TRUE(j.waitUntil([&] { return j.whyNotTappable(QStringLiteral("m_EditBtn")).isEmpty(); }));
    j.tap(QStringLiteral("m_EditBtn"));
    ASSERT_TRUE(j.waitForPanel("UIPersonalInfoPanel"));
    auto* page = j.app().GetCachedPanel<UIPersonalInfoPanel>();
    EXPECT_FALSE(page->m_SaveButton.interactable()) << "nothing changed yet";
    page->m_NameInput.setText(QString());
    j.type(QStringLiteral("m_NameInput"), name);
    j.type(QStringLiteral("m_IdInput"), uid);
    if (withPhoto) {
        // The first tap asks for the gallery; the next one opens it.
        j.tap(QStringLiteral("m_ChoosePhoto"));
        if (j.waitForControl(QStringLiteral("m_AllowBtn"), 30)) {
            j.tap(QStringLiteral("m_AllowBtn"));
            j.frames(20);
            j.tap(QStringLiteral("m_ChoosePhoto"));
        }
        ASSERT_TRUE(j.pick(samplePhoto(j)));
        ASSERT_TRUE(j.waitForPanel("UIProfilePhotoEditPanel"));
        EXPECT_FALSE(StatusBarUtility::darkIcons()) << "light icons over the framing backdrop";
        const bool free = j.waitUntil([&] { return j.whyNotTappable(QStringLiteral("m_Selectable")).isEmpty(); }, 60);
        ASSERT_TRUE(free) << j.whyNotTappable(QStringLiteral("m_Selectable")).toStdString();
        j.drag(QStringLiteral("m_Selectable"), QPointF(12, 6));
        j.screenshot();
        j.tap(QStringLiteral("m_SaveBtn"));
        ASSERT_TRUE(j.waitForPanel("UIPersonalInfoPanel"));
        EXPECT_TRUE(page->NeedUpdateThumbnail());
        EXPECT_TRUE(StatusBarUtility::darkIcons()) << "dark icons again on the light page";
    }
    j.screenshot();
    ASSERT_TRUE(j.waitUntil([&] { return page->m_SaveButton.interactable(); }));
    j.tap(QStringLiteral("m_SaveButton"));
    ASSERT_TRUE(j.waitUntil([&] { return j.app().UserData().UID() == uid; }));
    ASSERT_TRUE(j.waitForPanel("UIMyPanel"));
    j.tap(QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    EXPECT_EQ(j.app().UserData().UserName(), name);
}

/// Opens the notification centre from the home bell and waits for a notice whose title has
/// `words`; returns its card's name.
QString openNotice(Journey& j, const QString& words)
{
    j.waitUntil([&] { return j.whyNotTappable(QStringLiteral("m_NotificationBtn")).isEmpty(); });
    j.tap(QStringLiteral("m_NotificationBtn"));
    if (!j.waitForPanel("UINotificationPanel"))
        return {};
    auto* centre = j.app().GetCachedPanel<UINotificationPanel>();
    QString card;
    j.waitUntil([&] {
        for (const auto& row : centre->NotifContents())
            if (row->Data->title.contains(words))
                card = QStringLiteral("notice_") + row->objectName();
        return !card.isEmpty();
    });
    if (card.isEmpty())
        return {};
    j.waitForControl(card + QStringLiteral("_head"));
    j.waitUntil([&] { return j.whyNotTappable(card + QStringLiteral("_head")).isEmpty(); });
    j.tap(card + QStringLiteral("_head"));
    j.frames(5);
    return card;
}

/// The friends page, opened as the account menu would.
UIFriendListPanel* openFriends(Journey& j)
{
    j.app().OpenPanel<UIFriendListPanel>();
    if (!j.waitForPanel("UIFriendListPanel"))
        return nullptr;
    auto* page = j.app().GetCachedPanel<UIFriendListPanel>();
    j.waitUntil([&] { return !page->IsRefreshing(); });
    j.frames(10);
    return page;
}

/// Waits until every friend row has its photo and, where it shows one, its avatar picture, and
/// the layout has had the frames to load them.
void waitForRowPictures(Journey& j, UIFriendListPanel* page)
{
    const auto set = [](const PictureState& p) { return !p.source().isEmpty() || !p.art().isEmpty(); };
    ASSERT_TRUE(j.waitUntil([&] {
        for (QObject* o : page->friendRows()) {
            auto* row = static_cast<UIFriendContent*>(o);
            UIThumbnail* avatar = row->avatarThumbnail();
            if (!set(row->m_Thumbnail) || (avatar->Enabled() && !set(avatar->m_Thumbnail)))
                return false;
        }
        return true;
    }));
    j.frames(30);
}

/// Taps `name` once it takes taps, after the pause a user makes between taps.
void tapWhenFree(Journey& j, const QString& name)
{
    ASSERT_TRUE(j.waitForControl(name)) << j.whyNotTappable(name).toStdString();
    j.frames(20);
    j.tap(name);
}

/// The friends page with the sheet of the friend called `name` open on it.
UIFriendAvatarList* openFriendSheet(Journey& j, const QString& name)
{
    UIFriendListPanel* page = openFriends(j);
    QString id;
    for (const auto& f : j.app().UserData().FriendInfos())
        if (f->name == name)
            id = f->memberId;
    EXPECT_FALSE(id.isEmpty()) << "no friend called " << name.toStdString();
    if (!page || id.isEmpty())
        return nullptr;
    // The page keeps the tab it was last left on.
    if (!page->m_FriendTab.checked()) {
        tapWhenFree(j, QStringLiteral("m_FriendTab"));
        j.waitUntil([&] { return page->m_FriendTab.checked() && !page->IsRefreshing(); });
    }
    tapWhenFree(j, QStringLiteral("row_") + id);
    if (!j.waitUntil([&] { return j.isShown(QStringLiteral("m_ShareBtn")); }))
        return nullptr;
    j.frames(20);
    return page->friendAvatarList();
}

/// Waits until every avatar tile shown on the friend's sheet shows its thumbnail.
void waitForSheetPictures(Journey& j, const UIFriendAvatarList& sheet)
{
    const std::pair<const char*, QList<QObject*>> rows[] = {
        {"shared_", sheet.friendAvatars()}, {"auth_", sheet.authCells()}, {"unauth_", sheet.unAuthCells()}};
    for (const auto& [prefix, cells] : rows)
        for (const QObject* cell : cells) {
            const QString tile = QString::fromLatin1(prefix) + cell->objectName();
            if (j.isShown(tile))
                ASSERT_TRUE(j.waitForPictures(tile)) << tile.toStdString();
        }
}

/// In the open sheet: edit, move my avatar from the `from` row to the `to` row, save.
void moveAndSave(Journey& j, const QString& avatarId, const char* from, const char* to)
{
    tapWhenFree(j, QStringLiteral("m_Button"));
    tapWhenFree(j, QLatin1String(from) + avatarId);
    ASSERT_TRUE(j.waitForControl(QLatin1String(to) + avatarId));
    tapWhenFree(j, QStringLiteral("m_Button"));
    // Saved: the sheet closes.
    ASSERT_TRUE(j.waitUntil([&] { return !j.isShown(QStringLiteral("m_ShareBtn")); }));
}

/// Whether the open sheet shows the friend's avatar `avatarId` among those the friend shares.
bool sharesAvatar(Journey& j, const QString& avatarId)
{
    j.frames(30);
    return j.isShown(QStringLiteral("shared_") + avatarId);
}

} // namespace

TEST(AccountJourney, TwoMembersBefriendReadTheNoticeShareAndWithdrawAnAvatar)
{
    Journey j;
    // Alex: a name, a UID and a framed photo; Bea: a name and a UID.
    signIn(j, "m_GoogleBtn");
    editProfile(j, QStringLiteral("Alex"), QStringLiteral("ALEX2026"), true);
    signOut(j);
    signIn(j, "m_FbBtn");
    editProfile(j, QStringLiteral("Bea"), QStringLiteral("BEA2026"), false);
    signOut(j);

    // Alex invites Bea by her UID and shares the invitation text.
    signIn(j, "m_GoogleBtn");
    UIFriendListPanel* friends = openFriends(j);
    ASSERT_TRUE(friends);
    ASSERT_NO_FATAL_FAILURE(waitForRowPictures(j, friends));
    j.screenshot(QStringLiteral("UIFriendListPanel"));
    // Nobody has invited Alex yet: the invitation tab is an empty list.
    tapWhenFree(j, QStringLiteral("m_InviteTab"));
    ASSERT_TRUE(j.waitUntil(
        [&] { return friends->m_InviteTab.checked() && !friends->IsRefreshing() && !friends->pager()->isLerping(); }));
    EXPECT_TRUE(friends->inviteRows().isEmpty());
    ASSERT_TRUE(j.waitForPictures(QStringLiteral("emptyList-Invite")));
    j.screenshot(QStringLiteral("UIFriendListPanel-empty"));
    j.tap(QStringLiteral("m_InviteButton"));
    ASSERT_TRUE(j.waitForPanel("UIInviteFriendPanel"));
    j.type(QStringLiteral("m_FriendIdInput"), QStringLiteral("BEA2026"));
    j.tap(QStringLiteral("m_SendInviteBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_YesBtn")));
    j.tap(QStringLiteral("m_YesBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_CopyBtn")));
    j.tap(QStringLiteral("m_CopyBtn"));
    j.frames(20);
    ASSERT_TRUE(j.tapBackHome());
    signOut(j);

    // Bea is told of the invitation when she signs in, and accepts it.
    signIn(j, "m_FbBtn");
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_YesBtn")));
    j.tap(QStringLiteral("m_YesBtn"));
    ASSERT_TRUE(j.waitForPanel("UIFriendListPanel"));
    friends = j.app().GetCachedPanel<UIFriendListPanel>();
    // Opening on the Invite tab reloads the lists once more; the rows are tapped after it.
    ASSERT_TRUE(j.waitUntil([&] { return friends->m_InviteTab.checked() && !friends->IsRefreshing(); }));
    j.frames(30);
    ASSERT_TRUE(j.waitUntil([&] { return !friends->IsRefreshing() && !friends->inviteRows().isEmpty(); }));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_AgreeBtn")));
    ASSERT_TRUE(j.waitUntil([&] { return j.whyNotTappable(QStringLiteral("m_AgreeBtn")).isEmpty(); }));
    j.screenshot(QStringLiteral("UIFriendListPanel-invites"));
    j.tap(QStringLiteral("m_AgreeBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_YesBtn")));
    j.tap(QStringLiteral("m_YesBtn"));
    // Bea has avatars of her own, so she chooses which one Alex may see before accepting.
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_ConfirmBtn")));
    const UISharedAvatarPicker* picker = friends->sharedAvatarPicker();
    for (QObject* cell : picker->authCells() + picker->privateCells())
        ASSERT_TRUE(j.waitForPictures(QStringLiteral("pick_") + cell->objectName()))
            << cell->objectName().toStdString();
    j.screenshot(QStringLiteral("UISharedAvatarPicker"));
    j.tap(QStringLiteral("m_ConfirmBtn"));
    ASSERT_TRUE(j.waitUntil([&] {
        for (const auto& f : j.app().UserData().FriendInfos())
            if (f->name == QStringLiteral("Alex"))
                return true;
        return false;
    }));
    signOut(j);

    // Alex reads Bea's acceptance in the notification centre.
    signIn(j, "m_GoogleBtn");
    const QString notice = openNotice(j, QStringLiteral("Bea"));
    ASSERT_FALSE(notice.isEmpty());
    EXPECT_TRUE(j.isShown(notice + QStringLiteral("_action")));
    j.screenshot(QStringLiteral("UINotificationPanel"));

    // Alex lets Bea use one more avatar; Bea sees it; Alex takes it back; Bea no longer does.
    UIFriendAvatarList* sheet = openFriendSheet(j, QStringLiteral("Bea"));
    ASSERT_TRUE(sheet);
    ASSERT_FALSE(sheet->MyUnAuthAvatars().empty());
    const QString avatarId = sheet->MyUnAuthAvatars().front()->id;
    ASSERT_NO_FATAL_FAILURE(waitForSheetPictures(j, *sheet));
    j.screenshot(QStringLiteral("UIFriendAvatarList"));
    ASSERT_NO_FATAL_FAILURE(moveAndSave(j, avatarId, "unauth_", "auth_"));
    signOut(j);
    signIn(j, "m_FbBtn");
    UIFriendAvatarList* shared = openFriendSheet(j, QStringLiteral("Alex"));
    ASSERT_TRUE(shared);
    EXPECT_TRUE(j.waitUntil([&] { return j.isShown(QStringLiteral("shared_") + avatarId); }));
    ASSERT_NO_FATAL_FAILURE(waitForSheetPictures(j, *shared));
    j.screenshot(QStringLiteral("UIFriendAvatarList-shared"));
    // On a small screen the avatars scroll under the sheet's button, which stays whole in view.
    const QQuickItem* edit = j.find(QStringLiteral("m_Button"));
    ASSERT_TRUE(edit);
    EXPECT_LE(edit->mapToScene(QPointF(0, edit->height())).y(), j.window().height());
    tapWhenFree(j, QStringLiteral("sheetBackdrop"));
    ASSERT_TRUE(j.waitUntil([&] { return !j.isShown(QStringLiteral("m_ShareBtn")); }));
    signOut(j);
    signIn(j, "m_GoogleBtn");
    ASSERT_TRUE(openFriendSheet(j, QStringLiteral("Bea")));
    ASSERT_NO_FATAL_FAILURE(moveAndSave(j, avatarId, "auth_", "unauth_"));
    signOut(j);
    signIn(j, "m_FbBtn");
    ASSERT_TRUE(openFriendSheet(j, QStringLiteral("Alex")));
    EXPECT_FALSE(sharesAvatar(j, avatarId));
    expectNoQmlWarnings();
}
