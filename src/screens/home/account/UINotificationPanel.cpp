/*
 * Turns the user's notices into rows that can open, load a picture, mark themselves read and run
 * an action. Refresh updates the notices, drops the old rows and builds new ones over several
 * frames, and a pull reaches Resume through Reload. Each row shares its NotificationData by
 * pointer, so a read mark goes into the notice itself and not just the row.
 */
#include "screens/home/account/UINotificationPanel.h"

#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/Utility.h"
#include "app/files/FileManager.h"
#include "app/records/IThumbnailData.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/overlays/UIDialog.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"
#include "screens/home/account/NotificationRoutes.h"

namespace {
void logCentre(const QString& parameter, const QString& value)
{
    FirebaseManager::LogEvent(FirebaseConst::Event_NotificationPanel_Click, parameter, value);
}

/// A notice's picture, cached under its read-mark name.
class NotificationPicture : public IThumbnailData {
public:
    // Shares ownership of the notice, so it stays alive while the picture is still loading.
    explicit NotificationPicture(std::shared_ptr<NotificationData> n) : m_Notice(std::move(n)) {}
    QCoro::Task<QImage> LoadThumbnail() override
    {
        co_return co_await FileManager::LoadThumbnail(FileManager::ThumbnailType::Notification, m_Notice->Identifer(),
                                                      m_Notice->imageUrl, m_Notice->updatedTime, {}, true);
    }

private:
    std::shared_ptr<NotificationData> m_Notice;
};
} // namespace

// ---- a row ------------------------------------------------------------------------------------

void UINotificationContent::Init(QuibixApp* app, std::shared_ptr<NotificationData> data)
{
    UIDropDownContent::Init(app);
    Data = std::move(data);
    m_Toggle.onChanged([this](bool on) { OnExpand(on); });
    m_Title.setText(Data->title);
    m_Date.setText(Utility::GetDateTimeFromUnixTimeStamp(Data->createdTime).toString(QStringLiteral("yyyy.MM.dd")));
    m_IconRedDot.setVisible(!Data->IsRead());
    m_Body.setText(Data->body);
    m_Body.setVisible(!Data->body.isEmpty());
    m_Image.setVisible(false);
    // The login state is an input to the route, so a row keeps the label and action chosen for the
    // state at the time of Init.
    const notices::Route route = notices::routeFor(app, Data->type, Data->info, app->UserData().IsLogin());
    OnButtonClick = route.action;
    m_ActionButton.setVisible(!route.label.isEmpty());
    m_ActionButton.setText(route.label);
    // Clearing first keeps a second Init from stacking another click handler on the button. A
    // route without an action leaves the button with no handler.
    m_ActionButton.clearListeners();
    if (OnButtonClick)
        m_ActionButton.onClick([this] { OnButtonClick(Data->info); });
}

void UINotificationContent::SetNotifRead()
{
    m_IconRedDot.setVisible(false);
    Data->SetIsRead(true);
}

// Closing a row stops after the base call: it neither marks the notice read nor logs. Opening does
// both each time, and does not wait for the picture, which loads on its own.
void UINotificationContent::OnExpand(bool isOn)
{
    OnTitleToggleValueChange(isOn);
    if (!isOn)
        return;
    m_Image.setVisible(!Data->imageUrl.isEmpty());
    if (!Data->imageUrl.isEmpty())
        engine::forget(LoadImage());
    SetNotifRead();
    logCentre(FirebaseConst::Paremeter_Content, FirebaseConst::Value_Notification_OpenContent);
    if (Data->type == NotificationType::Normal)
        logCentre(FirebaseConst::Paremeter_ItemID, QStringLiteral("NORMAL"));
}

QCoro::Task<> UINotificationContent::LoadImage()
{
    co_await LoadThumbnail(std::make_shared<NotificationPicture>(Data));
    const QSize shown = m_Thumbnail.textureSize();
    // A picture of 800 x 400 gives a ratio of 2.0. With a height of 0 the division is skipped, the
    // previous ratio stays and no signal goes out.
    if (shown.height() > 0) {
        m_ImageRatio = double(shown.width()) / shown.height();
        emit stateChanged();
    }
}

// ---- the centre -------------------------------------------------------------------------------

UINotificationPanel::UINotificationPanel(QObject* parent) : UIAnimatedPanel(parent) {}

QString UINotificationPanel::PanelTitle() const
{
    return TextConst::Title_UINotificationPanel();
}

void UINotificationPanel::Init(QuibixApp* app)
{
    UIAnimatedPanel::Init(app);
    m_ReadAllBtn.setIcon(QStringLiteral("check2-all"));
    m_ReadAllBtn.setText(TextConst::NotificationPanel_ReadAll());
    m_ReadAllBtn.onClick([this] { OnReadAllClick(); });
    m_PullRefresh.addRefreshListener([this] { engine::forget(Reload()); });
}

void UINotificationPanel::Dispose()
{
    m_ReadAllBtn.clearListeners();
    UIAnimatedPanel::Dispose();
}

void UINotificationPanel::setEnabled(bool on)
{
    UIAnimatedPanel::setEnabled(on);
    if (on)
        return;
    // Hidden: the pictures go, and the next opening reloads.
    FileManager::ReleaseTexutureRes(FileManager::ThumbnailType::Notification);
    m_NeedRefresh = true;
}

void UINotificationPanel::OnOpen(const UIParams&)
{
    FirebaseManager::LogEvent(FirebaseConst::Event_App_Screen, FirebaseConst::Paremeter_Page,
                              FirebaseConst::Value_NotificationPanel);
}

QCoro::Task<> UINotificationPanel::Refresh(UIParams)
{
    UserDataSO& user = app()->UserData();
    // The old rows stay in place while this waits, so the list is not emptied before the update
    // has finished.
    co_await user.UpdateNotification();
    co_await app()->loop().nextFrame(this);
    {
        // The old rows outlive the signal, so that the layout lets go of them first.
        const auto old = std::exchange(m_NotifContents, {});
        emit rowsChanged();
    }
    co_await app()->loop().nextFrame(this);
    for (const auto& n : user.Notifications()) {
        auto row = std::make_unique<UINotificationContent>(this);
        row->setObjectName(n->Identifer());
        row->Init(app(), n);
        m_NotifContents.push_back(std::move(row));
    }
    // Set after the rows are built, so the empty message reflects the finished list.
    m_EmptyText.setText(m_NotifContents.empty() ? TextConst::NotificationPanel_Empty() : QString());
    emit rowsChanged();
}

// Raises the same flag that hiding the panel does, then waits for Resume before ending the pull
// indicator.
QCoro::Task<> UINotificationPanel::Reload()
{
    m_NeedRefresh = true;
    co_await Resume({});
    m_PullRefresh.EndRefreshing();
}

void UINotificationPanel::OnReadAllClick()
{
    UIDialog::DialogData d;
    d.title = TextConst::Dialog_ReadAll_Title();
    // Nothing is marked until the user confirms. The handler walks the rows present at that moment
    // and logs one event for the whole list, not one per row.
    d.onYes = [this] {
        for (const auto& row : m_NotifContents)
            row->SetNotifRead();
        logCentre(FirebaseConst::Paremeter_Content, FirebaseConst::Value_Notification_AllRead);
    };
    app()->OpenDialog(d);
}

// The pointers are borrowed: m_NotifContents owns the rows, and Refresh destroys them. A caller
// must fetch the list again after rowsChanged.
QList<QObject*> UINotificationPanel::rows() const
{
    QList<QObject*> out;
    for (const auto& r : m_NotifContents)
        out.push_back(r.get());
    return out;
}
