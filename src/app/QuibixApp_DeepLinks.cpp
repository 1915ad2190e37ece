// Links that open the app: read from their last segment, and opened once the screens are quiet.
#include "app/AppLogger.h"
#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/GameConst.h"
#include "app/PlayerPrefs.h"
#include "app/QuibixApp.h"
#include "app/net/API.h"
#include "app/net/API_Events.h"
#include "app/records/ModelInterfaces.h"
#include "app/records/Social.h"
#include "app/store/AppDataSO.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/UIManager.h"
#include "app/ui/UIPanelBase.h"
#include "app/ui/overlays/NoAvatarDialog.h"
#include "app/ui/overlays/UIDialog.h"
#include "app/ui/overlays/UILoadingMask.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"
#include "platform/Transport.h"

#include <QRegularExpression>
#include <QUrl>

// Turns a link into an open panel. OnDeepLinkActivated starts handleDeepLink as a detached task,
// which waits, splits the link and tries the segments from last to first. Store and avatar links
// pass through openLinkTarget, which may ask the user before leaving the current screen, while a
// campaign link fetches its state and jumps directly. When nobody is signed in, the link is kept
// in m_TempDeeplinkURL and the login panel opens; LinkToTempPage later replays it.
QStringList QuibixApp::deepLinkSegments(const QString& encodedUrl)
{
    // A link cut inside an escape ("%" or "%4" at the very end) would not decode.
    static const QRegularExpression brokenTail(QStringLiteral("%[0-9A-Fa-f]?$"));
    QString link = encodedUrl;
    // Only an incomplete escape at the very end is cut: "shop%2" becomes "shop", while "shop%2F"
    // is complete and stays whole.
    link.remove(brokenTail);
    // Decoding comes before splitting, so an escaped slash separates too: "a%2Fb" gives "a" and
    // "b". A query is not removed and stays in its segment, so callers must match by part or
    // prefix, not by equality.
    return QUrl::fromPercentEncoding(link.toUtf8()).split(QLatin1Char('/'));
}

void QuibixApp::OnDeepLinkActivated(QString encodedUrl, bool showTip)
{
    // The task can outlive this call, so it owns its copy of the link.
    engine::forget(handleDeepLink(std::move(encodedUrl), showTip));
}

void QuibixApp::LinkToTempPage()
{
    // The by-value parameter takes a copy, so clearing the member does not change the link being
    // handled. With showTip false no question is asked, and an empty stored link ends at the
    // handler's first check.
    OnDeepLinkActivated(m_TempDeeplinkURL, false);
    m_TempDeeplinkURL.clear();
}

QCoro::Task<> QuibixApp::handleDeepLink(QString encodedUrl, bool showTip)
{
    // These links end before the wait. The match is case-sensitive and runs on the link as it
    // arrived, still encoded.
    if (encodedUrl.isEmpty() || encodedUrl.contains(QLatin1String("match_message")))
        co_return;
    UIManager& ui = *m_UiManager;
    // The mask pointer is tested before use: while there is no mask the condition stays false and
    // the link keeps waiting.
    co_await m_Loop->until(
        [&ui] { return !ui.IsLoadingPage() && ui.loadingMask() && !ui.loadingMask()->IsScreenMaskAvtive(); }, this);
    // The must-upgrade dialog is the only way on: no link may open a screen behind it.
    if (m_MustUpgrade)
        co_return;
    try {
        const QStringList segments = deepLinkSegments(encodedUrl);
        // The last segment wins: "delete_avatar/page_sticker_store" opens the store. Lower-casing
        // serves the matching only; the helpers get the untouched link, so a stored one can be
        // decoded again on replay.
        for (qsizetype i = segments.size() - 1; i >= 0; --i) {
            const QString segment = segments.at(i).toLower();
            if (segment.contains(QLatin1String("page_sticker_store"))) {
                openStoreLink(showTip, encodedUrl);
                co_return;
            }
            if (segment.contains(QLatin1String("delete_avatar"))) {
                openAvatarLink(showTip, encodedUrl);
                co_return;
            }
            // The campaign is awaited only when the prefix matches. A false result does not end
            // the search, and the segments before this one are still tried.
            if (segment.startsWith(QLatin1String("campaign")) && co_await openCampaignLink(encodedUrl))
                co_return;
        }
    } catch (...) {
        // The link's query may carry personal values: only its path goes to the log.
        const QString path = platform::loggedAddress(QUrl(encodedUrl));
        AppLogger::LogError(QStringLiteral("onDeepLinkActivated fail: ") + path + QStringLiteral(" -> error : ") +
                                AppLogger::describe(std::current_exception()),
                            true);
    }
}

void QuibixApp::linkSignedOut(const QString& encodedUrl)
{
    // There is room for one link: a newer one replaces it.
    m_TempDeeplinkURL = encodedUrl;
    openPanel(UIPanelType::UILoginPanel, false, {});
}

void QuibixApp::openLinkTarget(bool showTip, std::function<void()> open)
{
    const UIPanelBase* current = m_UiManager->CurrentPanel();
    const bool onHome = current && current->PanelType() == UIPanelType::UIMainPanel;
    // The target opens at once if no question is wanted, or if the home panel is current and the
    // mask is off. Otherwise, as with a link arriving over UIAvatarListPanel, it opens only from
    // the dialog's yes. With no current panel, onHome is false.
    if (!showTip || (!m_UiManager->loadingMask()->Enabled() && onHome)) {
        open();
        return;
    }
    UIDialog::DialogData data;
    data.title = TextConst::Dialog_OperationInterrupted_Title();
    data.description = TextConst::Dialog_OperationInterrupted_Context();
    data.onYes = std::move(open);
    OpenDialog(data, false);
}

void QuibixApp::openStoreLink(bool showTip, const QString& encodedUrl)
{
    if (!m_UserData->IsLogin()) {
        linkSignedOut(encodedUrl);
        return;
    }
    if (m_UserData->HasValidAvatar()) {
        // The action may run much later, from the dialog, so it captures no local variables. The
        // event is logged when the store opens, not when the link arrives.
        openLinkTarget(showTip, [this] {
            FirebaseManager::LogEvent(FirebaseConst::Event_MainPanel_IPStore_Click, FirebaseConst::Paremeter_Content,
                                      FirebaseConst::Value_IPStoreType_GIF);
            jumpToPanel(UIPanelType::UIStickerIpStorePanel, true, false, {StickerType::GIF});
        });
        return;
    }
    // A signed-in user without a valid avatar gets this dialog whatever showTip says.
    OpenDialog(noAvatarDialog(*this, FirebaseConst::Event_MainPanel_IPStore_Click,
                              FirebaseConst::Value_IpStore_GoCreateAvatar,
                              FirebaseConst::Value_IpStore_CancelCreateAvatar),
               false);
}

void QuibixApp::openAvatarLink(bool showTip, const QString& encodedUrl)
{
    if (!m_UserData->IsLogin()) {
        linkSignedOut(encodedUrl);
        return;
    }
    openLinkTarget(showTip, [this] {
        FirebaseManager::LogEvent(FirebaseConst::Event_MetaAdd_Click, FirebaseConst::Paremeter_Content,
                                  FirebaseConst::Value_MetaCreate_GoAvatar);
        jumpToPanel(UIPanelType::UIAvatarListPanel, true, false, {AvatarType::MetaPerson});
    });
}

// The result tells handleDeepLink whether to stop searching; it does not report success. Opening
// UIAICardCampaignPanel gives false, as a failure does, while a sign-in request or an empty
// campaign code gives true.
QCoro::Task<bool> QuibixApp::openCampaignLink(QString encodedUrl)
{
    EnableLoadingMask(true);
    // Each way out after the mask goes up, the catch block included, must return through this
    // helper, or the loading mask would stay on.
    const auto done = [this](bool ends) {
        EnableLoadingMask(false);
        return ends;
    };
    try {
        if (!m_UserData->IsLogin()) {
            linkSignedOut(encodedUrl);
            co_return done(true);
        }
        co_await m_AppData->UpdateCampaignDuration();
        // Read after the update has finished, and copied, so a change to the field during the card
        // request does not affect this run.
        const QString campCode = m_AppData->aiCardCampCode;
        if (campCode.isEmpty())
            co_return done(true);
        // Past the downloadable status the campaign is over, whatever number the server gives it.
        if (m_AppData->aiCardCampStatus > CampaignStatus::Downloadable)
            co_return done(false);
        // A missing list is thrown to share the failure path below; an empty list is no failure
        // and leads to the campaign panel.
        const auto cards = co_await API::GetEventsAllCardStatus(campCode);
        if (!cards)
            throw std::runtime_error("no card list");
        for (const AICardProgressData& card : *cards) {
            const auto status = ProgressStatus(card.status);
            // The first free card that is uploaded or in production decides, and its loading panel
            // opens in place of the campaign panel.
            if (card.isFree == 1 && (status == ProgressStatus::UPLOADED || status == ProgressStatus::PRODUCING)) {
                jumpToPanel(UIPanelType::UIAICardLoadingPanel, true, false, {card.productCode});
                co_return done(true);
            }
        }
        jumpToPanel(UIPanelType::UIAICardCampaignPanel, true, false, {1, ProgressStatus::UNPRODUCED});
        m_Prefs->SetInt(GameConst::Key_ShowedAICampaignInstruction, 1);
        co_return done(false);
    } catch (...) {
        AppLogger::LogWarning(QStringLiteral("OnDeepLinkActivated to CampaignPanel Fail : ") +
                                  AppLogger::describe(std::current_exception()),
                              false);
        co_return done(false);
    }
}
