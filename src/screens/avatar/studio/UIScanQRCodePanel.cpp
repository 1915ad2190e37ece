/*
 * Shows a freshly generated scan code and keeps it current. Refresh fetches the code, and both a
 * pull on the screen and a failed load set m_NeedRefresh to request another fetch. Init subscribes
 * to the avatar update event and Dispose unsubscribes, so the two must stay paired; the remaining
 * handlers open links or the map and log clicks.
 */
#include "screens/avatar/studio/UIScanQRCodePanel.h"

#include "app/AppLogger.h"
#include "app/ExternalToolWrapper.h"
#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/GameConst.h"
#include "app/QuibixApp.h"
#include "app/ui/TextConst.h"
#include "app/ui/overlays/UIDialog.h"
#include "engine/loop/Task.h"
#include "screens/avatar/AvatarLinks.h"

namespace {
void logClick(const QString& value)
{
    FirebaseManager::LogEvent(FirebaseConst::Event_ScanQrCodePanel_Click, FirebaseConst::Paremeter_Content, value);
}
} // namespace

UIScanQRCodePanel::UIScanQRCodePanel(QObject* parent) : UIAnimatedPanel(parent)
{
    // The names equal the QML property names of the two sections.
    m_HowToBuild.setObjectName(QStringLiteral("m_HowToBuild"));
    m_Location.setObjectName(QStringLiteral("m_Location"));
}

void UIScanQRCodePanel::Init(QuibixApp* app)
{
    UIAnimatedPanel::Init(app);
    m_HowToBuild.Init(app, [this](bool isOn) { OnHowToBuildClick(isOn); });
    m_Location.Init(app, [this](bool isOn) { OnLocationClick(isOn); });
    m_HowToBuild.m_Title.setText(TextConst::AvatarScan_HowToBuild_Title());
    m_HowToBuildDetail.setText(TextConst::AvatarScan_HowToBuild_Detail());
    m_Location.m_Title.setText(TextConst::AvatarScan_Location_Title());
    m_LocationDetail.setText(TextConst::AvatarScan_Location_Detail());
    m_MapBtn.setText(TextConst::AvatarScan_MapBtn());
    m_MapBtn.onClick([this] { OnMapBtnClick(); });
    m_ScanTip.setText(TextConst::AvatarScan_Tip());
    m_HyperText.setMarkup(TextConst::AvatarLinks_TermsPrivacy());
    m_HyperText.Init([this](const QString& linkId) { OnClickHyperText(linkId); });
    // The listener captures this, and the id returned here is what Dispose needs to remove it.
    // Otherwise the app's event could call a panel that is gone.
    m_AvatarUpdateListener = app->userAvatarUpdateEvent.add([this] { OnDataUpdated(); });
    m_PullRefresh.addRefreshListener([this] { engine::forget(OnPullToRefresh()); });
}

void UIScanQRCodePanel::Dispose()
{
    UIAnimatedPanel::Dispose();
    app()->userAvatarUpdateEvent.remove(m_AvatarUpdateListener);
}

QString UIScanQRCodePanel::PanelTitle() const
{
    return TextConst::Title_UIScanQRCodePanel();
}

QCoro::Task<> UIScanQRCodePanel::Refresh(UIParams)
{
    // Cleared before the request, so neither the wait nor a failure leaves an old code on screen
    // to be scanned.
    m_QRCode.clear();
    try {
        m_QRCode.setTexture(co_await app()->GenerateScanQRCode());
    } catch (...) {
        AppLogger::LogException(LogLevel::CRITICAL, std::current_exception());
        // The same flag that OnPullToRefresh sets before Resume; a failed load is thus not taken
        // as done.
        m_NeedRefresh = true;
        UIDialog::DialogData dialog = UIDialog::Failure(TextConst::Error_LoadData());
        app()->OpenDialog(dialog);
    }
}

void UIScanQRCodePanel::OnOpen(const UIParams&)
{
    // Raises the event that asks for new avatar data, not the update event that Init listens to.
    app()->userAvatarNeedUpdateEvent.raise();
    FirebaseManager::LogEvent(FirebaseConst::Event_App_Screen, FirebaseConst::Paremeter_Page,
                              FirebaseConst::Value_ScanQrCodePanel);
}

void UIScanQRCodePanel::OnMapBtnClick()
{
    ExternalToolWrapper::OpenMap(GameConst::Url_Location_Vardune());
    logClick(FirebaseConst::Value_ScanQrCodePanel_OpenMap);
}

void UIScanQRCodePanel::OnClickHyperText(const QString& linkId)
{
    openAvatarLink(*app(), linkId);
}

void UIScanQRCodePanel::OnHowToBuildClick(bool)
{
    // The fold state is ignored, so opening and closing the section log the same click.
    logClick(FirebaseConst::Value_ScanQrCodePanel_HowToBuild);
}

void UIScanQRCodePanel::OnLocationClick(bool)
{
    logClick(FirebaseConst::Value_ScanQrCodePanel_Location);
}

QCoro::Task<> UIScanQRCodePanel::OnPullToRefresh()
{
    // The flag has to be set before Resume. The pull indicator ends after the wait, and since
    // Refresh catches its own load errors, a failed load doesn't keep it spinning.
    m_NeedRefresh = true;
    co_await Resume({});
    m_PullRefresh.EndRefreshing();
}
