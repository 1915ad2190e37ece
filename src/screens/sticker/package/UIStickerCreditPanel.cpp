/*
 * Builds the page on which a user picks a sticker package. Refresh settles the character and the
 * sticker type, then updates the data behind them; OnOpenTask turns the result into option buttons
 * that come from a pool and are bound one after another. Both values live in avatarIpData and
 * stickerType, which the title, the size filter, the tip, the previews and pull to refresh read,
 * so they have to be settled before the buttons are bound. The buttons carry the order logic
 * themselves; the panel chooses, colours and lists them.
 */
#include "screens/sticker/package/UIStickerCreditPanel.h"

#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/records/Avatars.h"
#include "app/store/AppDataSO.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/overlays/UIDialog.h"
#include "engine/loop/Task.h"

namespace {
// A type other than LINE reads as GIF; the result fills the placeholder in the title and in the
// detail text.
QString typeName(StickerType type)
{
    return type == StickerType::LINE ? QStringLiteral("LINE") : QStringLiteral("GIF");
}

// The background colours of a button's styles 0, 1 and 2 by the page's type.
QStringList styleColours(StickerType type)
{
    if (type == StickerType::LINE)
        return {QStringLiteral("#08D95F"), QStringLiteral("#06C755"), QStringLiteral("#06B24D")};
    return {QStringLiteral("#FFBD3B"), QStringLiteral("#FFA217"), QStringLiteral("#FF8F08")};
}
} // namespace

UIStickerCreditPanel::~UIStickerCreditPanel()
{
    // The listener captures `this`, so it has to leave the app's event before the panel is gone.
    if (app())
        app()->userStikcerCreditNeedUpdateEvent.remove(m_CreditListener);
}

void UIStickerCreditPanel::Init(QuibixApp* app)
{
    UIAnimatedPanel::Init(app);
    m_ReferralText.setText(TextConst::StickerCredit_ReferralBanner());
    m_ReferralBtn.setText(TextConst::StickerCredit_ReferralBtn());
    m_Referral2Text.setText(TextConst::StickerCredit_ReferralBanner2());
    m_Referral2Btn.setText(TextConst::StickerCredit_ReferralBtn());
    m_ReferralCloseBtn.setIcon(QStringLiteral("x-lg"));
    m_DetailBtn.setIcon(QStringLiteral("info-circle-fill"));
    m_PreviewAvatarBtn.setText(TextConst::Button_PreviewSticker_MyAvatar());
    m_ReferralBtn.onClick([this] {
        FirebaseManager::LogEvent(FirebaseConst::Event_StickerCreditPanel_Click, FirebaseConst::Paremeter_Content,
                                  FirebaseConst::Value_StickerCreditPanel_Referral);
        // The parameter `app` of Init hides the method of the same name and is not captured, so
        // the lambda reaches the method through `this`.
        this->app()->openPanel(UIPanelType::UIStickerReferralPanel, false, {});
    });
    m_Referral2Btn.onClick([this] {
        FirebaseManager::LogEvent(FirebaseConst::Event_StickerReferralPanel_Click, FirebaseConst::Paremeter_Content,
                                  FirebaseConst::Value_StickerReferralPanel_SharePush);
        this->app()->openPanel(UIPanelType::UIStickerReferralPanel, false, {});
        // Following the second banner counts as dismissing it, just like its close button.
        dismissBanner2();
    });
    m_ReferralCloseBtn.onClick([this] { dismissBanner2(); });
    m_DetailBtn.onClick([this] { openTip(); });
    m_PreviewDefaultBtn.onClick([this] { openPreview(false); });
    m_PreviewAvatarBtn.onClick([this] { openPreview(true); });
    m_CreditListener = app->userStikcerCreditNeedUpdateEvent.add([this] { OnDataUpdated(); });
    m_PullRefresh.addRefreshListener([this] { engine::forget(OnPullToRefresh()); });
}

QString UIStickerCreditPanel::PanelTitle() const
{
    return TitleOf(stickerType);
}

QString UIStickerCreditPanel::TitleOf(StickerType type)
{
    return TextConst::Format(TextConst::Title_UIStickerCreditPanel(), {typeName(type)});
}

void UIStickerCreditPanel::OpenForNewSet(QuibixApp* app, StickerType type)
{
    // The order in progress is dropped first, so that it cannot be taken for the new set.
    app->UserData().SetCurrentStickerOrder(nullptr);
    // The empty first value means no character. It still has to be there, because Refresh reads
    // the type at index 1.
    app->OpenPanel<UIStickerCreditPanel>({std::any(), std::any(type)});
}

QCoro::Task<> UIStickerCreditPanel::Refresh(UIParams uiParams)
{
    UserDataSO& user = app()->UserData();
    AppDataSO& appData = app()->AppData();
    // Parameters win over the order in progress, and the order wins over the type left in the user
    // data. The sources are not merged: an empty first value with GIF gives a page without a
    // character even while an order with one is in progress.
    if (!uiParams.empty()) {
        avatarIpData = uiParam<AvatarIpData>(uiParams, 0);
        stickerType = uiParam<StickerType>(uiParams, 1).value_or(StickerType::LINE);
    } else if (auto order = user.CurrentStickerOrder(); order && order->IpId > 0) {
        // The order holds only the character's id, so the record is looked up in the user's list
        // for that type. If it is not found, the page opens without a character but keeps the
        // order's type.
        const AvatarIpData* ip = order->GetAvatarIpData(user.IpAvatars(order->stickerType));
        avatarIpData = ip ? std::optional<AvatarIpData>(*ip) : std::nullopt;
        stickerType = order->stickerType;
    } else {
        // The stored type is consumed: a GIF value serves this refresh and is then reset, so a
        // later one that gets this far sees LINE unless the type was set again.
        stickerType = user.type;
        user.type = StickerType::LINE;
    }
    // Without a login the updates are skipped, and the page is built from the data at hand.
    if (user.IsLogin()) {
        co_await appData.UpdateStickerTags(false);
        co_await user.UpdateFriendInfos(true, false);
        co_await appData.UpdateStickerBlackUnits();
        if (stickerType == StickerType::LINE) {
            co_await user.UpdateStickerCredit();
            co_await appData.UpdateLineSticker(false);
            co_await user.UpdateStickerVerifyRecords(StickerType::LINE);
        } else {
            co_await user.UpdateStickerCreditGif();
            co_await appData.UpdateGifSticker(false);
            co_await user.UpdateStickerVerifyRecords(StickerType::GIF);
        }
    }
    // The title contains the type, which may have changed above, so it is set again after each
    // refresh, logged in or not.
    m_PanelTitle.setText(PanelTitle());
}

void UIStickerCreditPanel::OnOpen(const UIParams&)
{
    engine::forget(OnOpenTask(stickerType));
}

// Decides whether a package of this size is offered. Without a character every size passes; with
// one, the size must be in its list, and a missing list admits nothing. With the list {8, 24}, the
// LINE loop makes buttons for 8 and 24 and skips 16.
bool UIStickerCreditPanel::allows(int size) const
{
    if (!avatarIpData)
        return true;
    return avatarIpData->available &&
           std::ranges::find(*avatarIpData->available, size) != avatarIpData->available->end();
}

// Rebuilds the buttons from an empty list, binding one package before the next is taken. The
// loading mask covers the whole run, and both ways out go through buildEnded, which lifts it.
QCoro::Task<> UIStickerCreditPanel::OnOpenTask(StickerType type)
{
    app()->EnableLoadingMask(true);
    try {
        ClearAllCreditBtns();
        UserDataSO& user = app()->UserData();
        const bool hasAvatar = user.HasScannedAvatar();
        m_ReferralBanner.setVisible(hasAvatar);
        m_PreviewDefaultBtn.setText(hasAvatar ? TextConst::Button_PreviewSticker()
                                              : TextConst::Button_PreviewSticker_DefaultModel());
        // The first banner depends on a scanned avatar alone; the second also needs that it was
        // not dismissed before.
        m_ReferralBanner2.setVisible(hasAvatar && !app()->GetReferralBtnRecord());
        m_DetailText.setText(TextConst::Format(TextConst::StickerCredit_PageDetail(), {typeName(type)}));
        if (type == StickerType::LINE) {
            FirebaseManager::LogEvent(FirebaseConst::Event_App_Screen, FirebaseConst::Paremeter_Page,
                                      FirebaseConst::Value_StickerCreditPanel);
            int style = 0;
            for (int size : {8, 16, 24}) {
                if (!allows(size))
                    continue;
                // The style advances only for sizes that are shown: with {8, 24} allowed, 8 gets
                // style 0 and 24 gets style 1. LINE sets have no product record, and the button
                // treats a missing record as a paid package.
                co_await getCreditButton()->UpdateOptionBtn(avatarIpData, StickerType::LINE, size, style++,
                                                            std::nullopt);
            }
        } else {
            FirebaseManager::LogEvent(FirebaseConst::Event_App_Screen, FirebaseConst::Paremeter_Page,
                                      FirebaseConst::Value_StickerCreditGifPanel);
            // A copy: a refresh may replace the list while a button awaits.
            const std::vector<StickerCreditData> credits = user.gifStickerCredit();
            for (const StickerCreditData& credit : credits) {
                if (!allows(credit.amount))
                    continue;
                // GIF buttons take their style from the price and not from their place: 0 when
                // free, 2 when paid. The record goes along because the button needs it for the
                // free state and the countdown.
                co_await getCreditButton()->UpdateOptionBtn(avatarIpData, credit.stickerType, credit.amount,
                                                            credit.IsFree ? 0 : 2, credit);
            }
        }
        const std::shared_ptr<AvatarData> main = user.MainMenuAvatar();
        // Avatar types ordered before MetaPerson qualify whatever their status; the others must
        // have reached ThumbnailUploaded. Without a main avatar the button stays hidden.
        m_PreviewAvatarBtn.setVisible(main && (main->GetAvatarType() < AvatarType::MetaPerson ||
                                               main->status == AvatarStatus::ThumbnailUploaded));
    } catch (...) {
        // After a failure the buttons taken so far are still published and the mask is lifted,
        // then the exception goes on to whoever awaits the task.
        buildEnded();
        throw;
    }
    buildEnded();
}

// The layout takes the buttons once they are all bound, so that it never keeps a card of a list
// that was replaced meanwhile.
void UIStickerCreditPanel::buildEnded()
{
    emit optionsChanged();
    app()->EnableLoadingMask(false);
}

// Returns the shown buttons to the back of the pool, from whose front getCreditButton takes them.
// They stay disabled until UpdateOptionBtn enables them, and the signal makes the view read an
// empty list before they are bound anew.
void UIStickerCreditPanel::ClearAllCreditBtns()
{
    for (UIStickerOptionButton* b : activeBtnLst) {
        b->setEnabled(false);
        buttonPool.push_back(b);
    }
    activeBtnLst.clear();
    emit optionsChanged();
}

UIStickerOptionButton* UIStickerCreditPanel::getCreditButton()
{
    UIStickerOptionButton* b = nullptr;
    if (!buttonPool.empty()) {
        b = buttonPool.front();
        buttonPool.pop_front();
    } else {
        // The panel is passed as parent and owns the button, so neither the pool nor the active
        // list deletes anything. After three LINE buttons, a page with two GIF products makes no
        // new one.
        b = new UIStickerOptionButton(this);
        b->Init(app());
        ++m_Made;
    }
    // Set at every handover, because a pooled button may have served the other type last.
    b->button()->m_BackgroundColor = styleColours(stickerType);
    activeBtnLst.push_back(b);
    return b;
}

QList<QObject*> UIStickerCreditPanel::options() const
{
    QList<QObject*> out;
    for (UIStickerOptionButton* b : activeBtnLst)
        out << b;
    return out;
}

void UIStickerCreditPanel::dismissBanner2()
{
    // The record keeps the banner hidden in later runs of OnOpenTask, while the next line hides it
    // at once.
    app()->SetReferralBtnRecord(true);
    m_ReferralBanner2.setVisible(false);
}

void UIStickerCreditPanel::openTip()
{
    const QString& event = stickerType == StickerType::LINE ? FirebaseConst::Event_StickerCreditPanel_Tip
                                                            : FirebaseConst::Event_StickerCreditGifPanel_Tip;
    FirebaseManager::LogEvent(event, FirebaseConst::Paremeter_Content,
                              FirebaseConst::Value_StickerCreditPanel_TipClick);
    UIDialog::DialogData dialog;
    dialog.title = TextConst::Dialog_LoginAlert_Title();
    dialog.description =
        stickerType == StickerType::LINE ? TextConst::StickersCreditTip_Line() : TextConst::StickersCreditTip_Gif();
    dialog.buttonYesText = TextConst::DialogBtn_Confirm();
    // The callbacks run after this function has returned, so they hold a copy of the event name;
    // they do not use the panel.
    dialog.onYes = [event] {
        FirebaseManager::LogEvent(event, FirebaseConst::Paremeter_Content,
                                  FirebaseConst::Value_StickerCreditPanel_TipConfirm);
    };
    dialog.onExist = [event] {
        FirebaseManager::LogEvent(event, FirebaseConst::Paremeter_Content,
                                  FirebaseConst::Value_StickerCreditPanel_TipClose);
    };
    app()->OpenDialog(dialog);
}

void UIStickerCreditPanel::openPreview(bool ownAvatar)
{
    const bool line = stickerType == StickerType::LINE;
    if (ownAvatar)
        FirebaseManager::LogEvent(line ? FirebaseConst::Event_StickerCreditPanel_Click2
                                       : FirebaseConst::Event_StickerCreditGifPanel_Click2,
                                  FirebaseConst::Paremeter_Content, FirebaseConst::Value_StickerCreditPanel_Preview);
    else
        FirebaseManager::LogEvent(
            line ? FirebaseConst::Event_StickerCreditPanel_Click : FirebaseConst::Event_StickerCreditGifPanel_Click,
            FirebaseConst::Paremeter_Content, FirebaseConst::Value_StickerCreditPanel_PreviewDefaultAvatar);
    auto order = std::make_shared<LocalTempStickerOrderData>();
    // The id 0 stands for no character, and Refresh tests for it with `IpId > 0`.
    order->IpId = avatarIpData ? avatarIpData->IpId() : 0;
    UserDataSO& user = app()->UserData();
    user.SetCurrentStickerOrder(order);
    const std::any avatar = ownAvatar ? std::any(user.MainMenuAvatar()) : std::any();
    const std::any frame = avatarIpData ? std::any(*avatarIpData) : std::any();
    // The preview panel reads these by position: avatar, sticker id, character, type. An empty
    // avatar makes it use the sample character, and an empty sticker id makes it start at the
    // first tab.
    app()->openPanel(UIPanelType::UIStickerPreviewPanel, false, {avatar, std::any(), frame, std::any(stickerType)});
}

QCoro::Task<> UIStickerCreditPanel::OnPullToRefresh()
{
    m_NeedRefresh = true;
    // The page hands its own character and type back in the order that Refresh reads, so pulling
    // keeps the same page instead of falling back to the order in progress or the stored type.
    const std::any frame = avatarIpData ? std::any(*avatarIpData) : std::any();
    co_await Resume({frame, std::any(stickerType)});
    m_PullRefresh.EndRefreshing();
}

void UIStickerCreditPanel::Dispose()
{
    m_ReferralBtn.clearListeners();
    m_PreviewDefaultBtn.clearListeners();
    m_PreviewAvatarBtn.clearListeners();
    UIAnimatedPanel::Dispose();
}
