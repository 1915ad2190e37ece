/*
 * Fills a panel with two pages of avatar rows and keeps the tabs and the pager on the same page.
 * Each opening drops the old rows and loads new ones from the user data in a coroutine, so the
 * panel is on screen before its rows are. Tapping a tab moves the pager, and releasing a swipe
 * checks the tab, which leads back through the same tab handler. The page last chosen lives in
 * currentType, which a later opening without a parameter reuses. Listeners registered in Init must
 * be removed again in Dispose.
 */
#include "screens/avatar/list/UIAvatarListPanel.h"

#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/records/Avatars.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/UIPanelType.h"
#include "engine/loop/Task.h"
#include "screens/shop/store/StoreThumbnails.h"

#include <QPointer>

namespace {
void logClick(const QString& value)
{
    // Tab changes and row taps share this one event and parameter, so only the value tells them
    // apart.
    FirebaseManager::LogEvent(QStringLiteral("我的分身授權_click"), QStringLiteral("content"), value);
}

/// The analytics value of an avatar's sharing state.
QString sharingValue(const AvatarData& avatar)
{
    // Checked before the status, because a restricted avatar still carries an authStatus that
    // would otherwise be logged.
    if (!sharingOffered(avatar))
        return QStringLiteral("無法分享");
    switch (avatar.authStatus) {
    case AvatarAuthStatus::Private:
        return QStringLiteral("不公開");
    case AvatarAuthStatus::Public:
        return QStringLiteral("公開");
    case AvatarAuthStatus::Authorization:
        return QStringLiteral("需授權");
    }
    return {};
}
} // namespace

bool sharingOffered(const AvatarData& avatar)
{
    // The comparison relies on the numeric order of AvatarStatus: ThumbnailUploaded and every
    // enumerator with a higher value pass, lower ones do not. A new status therefore has to be
    // placed by value with this test in mind.
    return avatar.restrict == AvatarRestrict::None && int(avatar.status) >= int(AvatarStatus::ThumbnailUploaded);
}

// ---- row ------------------------------------------------------------------------------------

QCoro::Task<> UIAvatarListContent::Init(QuibixApp* app, std::shared_ptr<AvatarData> avatarData,
                                        std::function<void(std::shared_ptr<AvatarData>)> onClick, AvatarType avatarTyoe)
{
    UIListContent::Init(app);
    mAvatarData = std::move(avatarData);
    const bool offered = sharingOffered(*mAvatarData);
    m_AuthText.setText(offered ? TextConst::GetAuthStatusText(int(mAvatarData->authStatus))
                               : TextConst::AvatarStatus_Restrict());
    m_Greyed = !offered;
    emit stateChanged();
    // A row without sharing opens the sharing screen all the same, which says why.
    m_Button.onClick([this, onClick = std::move(onClick)] { onClick(mAvatarData); });
    // Other avatar types finish here without loading a picture. For these two, the caller stays
    // suspended until LoadThumbnail completes.
    if (avatarTyoe == AvatarType::Vrc || avatarTyoe == AvatarType::MetaPerson)
        co_await LoadThumbnail(std::make_shared<shop::AvatarThumbnail>(mAvatarData));
}

// ---- panel ----------------------------------------------------------------------------------

void UIAvatarListPanel::Init(QuibixApp* app)
{
    UIAnimatedPanel::Init(app);
    // Both tabs join one group so that checking one unchecks the other; OnTabChange ignores the
    // unchecked side.
    m_MetaTab.setGroup(&m_TabGroup);
    m_VrcTab.setGroup(&m_TabGroup);
    m_VrcTab.setText(TextConst::AvatarList_Vrc_Tag());
    m_MetaTab.onChanged([this](bool on) { OnTabChange(on, true); });
    m_VrcTab.onChanged([this](bool on) { OnTabChange(on, false); });
    // The returned ids are kept because Dispose needs them to remove exactly these two listeners,
    // whose lambdas capture this panel.
    m_ReleaseListener = m_HorizontalScrollSnap.onRelease.add([this](const QString& key) { OnRelease(key); });
    m_AvatarUpdateListener = app->userAvatarUpdateEvent.add([this] { OnDataUpdated(); });
}

void UIAvatarListPanel::Dispose()
{
    UIAnimatedPanel::Dispose();
    m_HorizontalScrollSnap.onRelease.remove(m_ReleaseListener);
    app()->userAvatarUpdateEvent.remove(m_AvatarUpdateListener);
}

QString UIAvatarListPanel::PanelTitle() const
{
    return TextConst::Title_UIAvatarListPanel();
}

void UIAvatarListPanel::OnOpen(const UIParams& uiParams)
{
    // OnOpen cannot await, so the rebuild runs detached and this returns before the rows exist.
    engine::forget(rebuild(uiParams));
}

QCoro::Task<> UIAvatarListPanel::rebuild(UIParams uiParams)
{
    m_HorizontalScrollSnap.DestroyContents();
    // Rows are retired before the map lets go of them, and the signal after the clear makes the
    // layout read empty lists instead of pointers to old rows.
    for (auto& [key, rows] : m_DTabAvatarContent)
        retireRows(rows);
    m_DTabAvatarContent.clear();
    emit rowsChanged();
    const auto metas = app()->UserData().ScannedMetaAvatars();
    // With 3 selfie avatars the tab's format string receives "3" and "10".
    m_MetaTab.setText(TextConst::Format(TextConst::AvatarList_Meta_Tag(),
                                        {QString::number(metas.size()), QString::number(MaxMetaAvatars)}));
    co_await app()->loop().nextFrame(this);
    // Both pages are created even when there is nothing to list, so either key can be moved to; an
    // empty page carries its own notice.
    m_HorizontalScrollSnap.CreateContentElememt(MetaKey)->BackgroundText(metas.empty() ? TextConst::AvatarList_Empty()
                                                                                       : QString());
    const bool noScans = app()->UserData().ScannedVrcAvatars().empty();
    m_HorizontalScrollSnap.CreateContentElememt(VrcKey)->BackgroundText(noScans ? TextConst::AvatarList_Empty()
                                                                                : QString());
    // The selfie rows are published before the scans start loading, so the first page does not
    // wait for the second one's pictures.
    m_DTabAvatarContent[MetaKey] = co_await buildRows(false);
    emit rowsChanged();
    m_DTabAvatarContent[VrcKey] = co_await buildRows(true);
    emit rowsChanged();
    // Read after the loading, so without a parameter a tab chosen in the meantime is respected,
    // while a passed type overrides it.
    if (const auto type = uiParam<AvatarType>(uiParams, 0))
        currentType = *type;
    // Any type other than Vrc lands on the selfie page.
    const bool meta = currentType != AvatarType::Vrc;
    const QString key = meta ? MetaKey : VrcKey;
    (meta ? m_MetaTab : m_VrcTab).setChecked(true);
    // Checking the tab may already have moved the pager through OnTabChange; this covers the case
    // where it is still on another page.
    if (m_HorizontalScrollSnap.CurrentTab() != key)
        m_HorizontalScrollSnap.MoveToKey(key);
    FirebaseManager::LogEvent(QStringLiteral("app_screen"), QStringLiteral("page_title"),
                              QStringLiteral("進入我的分身授權頁"));
}

QCoro::Task<std::vector<std::unique_ptr<UIAvatarListContent>>> UIAvatarListPanel::buildRows(bool scanned)
{
    // The pointers are copied first because the loop below suspends, and the user data may change
    // between two rows.
    std::vector<std::shared_ptr<AvatarData>> avatars;
    if (scanned)
        for (auto& a : app()->UserData().ScannedVrcAvatars())
            avatars.push_back(a);
    else
        for (auto& a : app()->UserData().ScannedMetaAvatars())
            avatars.push_back(a);
    std::vector<std::unique_ptr<UIAvatarListContent>> rows;
    for (const std::shared_ptr<AvatarData>& avatar : avatars) {
        auto row = std::make_unique<UIAvatarListContent>(this);
        row->setObjectName(QStringLiteral("id_") + avatar->id);
        // The row is a QObject child of the panel, so the panel's destruction deletes it; QPointer
        // turns null then, which the unique_ptr cannot notice.
        const QPointer<UIAvatarListContent> held(row.get());
        try {
            // Rows load one after another, so the finished list keeps the order of the user data
            // and is returned only after the last picture.
            co_await row->Init(
                app(), avatar, [this](std::shared_ptr<AvatarData> a) { OnRowTap(a); },
                scanned ? AvatarType::Vrc : AvatarType::MetaPerson);
        } catch (const engine::TaskCancelled&) {
            // A row the panel took with it when it went is not deleted a second time.
            if (!held)
                (void)row.release();
            throw;
        }
        rows.push_back(std::move(row));
    }
    co_return rows;
}

void UIAvatarListPanel::OnTabChange(bool isOn, bool meta)
{
    if (!isOn)
        return; // the tab's look follows its toggle in the layout
    m_HorizontalScrollSnap.SnapToKey(meta ? MetaKey : VrcKey);
    // Remembered for the next rebuild. Swipes get here too, since OnRelease checks the tab.
    currentType = meta ? AvatarType::MetaPerson : AvatarType::Vrc;
    logClick(meta ? QStringLiteral("自拍創建") : QStringLiteral("3D 攝影棚掃描創建"));
}

void UIAvatarListPanel::OnRelease(const QString& key)
{
    if (key == MetaKey)
        m_MetaTab.setChecked(true);
    else if (key == VrcKey)
        m_VrcTab.setChecked(true);
}

void UIAvatarListPanel::OnRowTap(const std::shared_ptr<AvatarData>& avatar)
{
    // One event is logged per tap: before the sharing screen opens for a selfie avatar, after it
    // for a scan.
    const bool scanned = avatar->GetAvatarType() == AvatarType::Vrc;
    if (!scanned)
        logClick(sharingValue(*avatar));
    app()->openPanel(UIPanelType::UIAvatarPermissionPanel, false, {avatar});
    if (scanned)
        logClick(sharingValue(*avatar));
}

QList<QObject*> UIAvatarListPanel::rowsOf(const QString& key) const
{
    // The pointers are borrowed; the map keeps ownership, and they hold only until the next
    // rebuild retires the rows. A key without rows yet, as during a rebuild, gives an empty list.
    QList<QObject*> out;
    if (const auto found = m_DTabAvatarContent.find(key); found != m_DTabAvatarContent.end())
        for (const auto& row : found->second)
            out.append(row.get());
    return out;
}
