/*
 * Shows one sticker package and starts or resumes its order. UpdateOptionBtn binds the package,
 * checks whether a stored order is still usable, then fills in the texts and the price; while a
 * free product is locked, the app's update event keeps recomputing its countdown. A tap first asks
 * for a scanned avatar, then makes a new order or offers to continue the stored one. The
 * visibility of the order tag doubles as state: binding writes the result of its check there, and
 * the tap handler reads it back.
 */
#include "screens/sticker/package/UIStickerOptionButton.h"

#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/store/AppDataSO.h"
#include "app/store/UserDataSO.h"
#include "app/ui/LocaleUtility.h"
#include "app/ui/TextConst.h"
#include "app/ui/overlays/UIDialog.h"
#include "engine/loop/Calendar.h"

#include <QDateTime>

#include <cmath>

namespace {
// The price of a paid package, by type and size; sizes not listed show none.
QString packagePrice(StickerType type, int credit)
{
    // Type and size form the key together: {GIF, 4} gives NT$60, while {GIF, 8} is not listed and
    // gives an empty text.
    static const std::map<std::pair<StickerType, int>, int> prices = {{{StickerType::LINE, 8}, 90},
                                                                      {{StickerType::LINE, 16}, 150},
                                                                      {{StickerType::LINE, 24}, 210},
                                                                      {{StickerType::GIF, 4}, 60}};
    const auto it = prices.find({type, credit});
    return it == prices.end() ? QString() : QStringLiteral("NT$%1").arg(it->second);
}

qint64 nowUtc()
{
    // The countdown and the expiry check both take their time from the engine's calendar, so they
    // go by one clock.
    return engine::calendar().secsSinceEpoch();
}
} // namespace

UIStickerOptionButton::UIStickerOptionButton(QObject* parent) : UIBase(parent) {}

UIStickerOptionButton::~UIStickerOptionButton()
{
    // OnUpdate is static and can outlive the button, and its callback captures `this`. An id of 0
    // means that Init never registered one.
    if (m_UpdateListener)
        QuibixApp::OnUpdate.remove(m_UpdateListener);
}

void UIStickerOptionButton::Init(QuibixApp* app)
{
    InitBase(app);
    m_FreeTagText.setText(TextConst::StickerCredit_FreeTag());
    m_HasTempOrderText.setText(TextConst::StickerCredit_TempOrderTag());
    m_Button.onClick([this] { OnStickerCreditOptionClick(); });
    // The listener stays registered while the button is pooled; without a running countdown it
    // costs one flag test per update.
    m_UpdateListener = QuibixApp::OnUpdate.add([this] {
        if (isFreeCountDown)
            UpdatePrice(true);
    });
}

QString UIStickerOptionButton::name() const
{
    const QString type = stickerType == StickerType::LINE ? QStringLiteral("line") : QStringLiteral("gif");
    const bool free = creditData && creditData->IsFree;
    // A paid GIF product of 4 becomes option_gif_4, and a free one option_gif_free whatever its
    // amount.
    return QStringLiteral("option_%1_%2").arg(type, free ? QStringLiteral("free") : QString::number(creditType));
}

QCoro::Task<> UIStickerOptionButton::UpdateOptionBtn(std::optional<AvatarIpData> ipData, StickerType type, int credit,
                                                     int style, std::optional<StickerCreditData> credits)
{
    IpData = std::move(ipData);
    stickerType = type;
    creditType = credit;
    styleIdx = style;
    creditData = std::move(credits);
    // Taps are blocked before the await, when the fields already name the new package but the
    // order tag may still belong to the previous one. UpdatePrice decides at the end whether the
    // button may be tapped.
    m_Button.SetInteractable(false);
    emit stateChanged();

    UserDataSO& user = app()->UserData();
    // Orders with a licensed character are kept apart from those without. The flag has to match
    // the one that CreateNewStickerOrder stores under, `IpId > 0`.
    const std::shared_ptr<LocalTempStickerOrderData> stored =
        user.GetTempStickerOrder(type, credit, IpData.has_value());
    // A stored order is usable if it has avatars, if they pass the check and, on a character's
    // page, if the user's list still holds that character. An order without avatars is not worth
    // the check and counts as none.
    bool usable = false;
    if (stored && !stored->avatarIds.isEmpty()) {
        usable = co_await app()->IsAvatarValid(stored->avatarIds, stored->stickerType, true);
        if (usable && IpData)
            usable = stored->GetAvatarIpData(user.IpAvatars(stored->stickerType)) != nullptr;
    }
    setHasTempOrder(usable);
    // Reverses the disabling by ClearAllCreditBtns; it is reached only when the check above did
    // not throw.
    setEnabled(true);

    const bool isFree = creditData && creditData->IsFree;
    // The order matters: UpdateUIText writes a provisional detail text, which UpdatePrice then
    // replaces with the remaining count, the free text or the countdown.
    UpdateUIText(styleIdx, isFree);
    UpdatePrice(isFree);
}

void UIStickerOptionButton::UpdateUIText(int style, bool isFree)
{
    m_Credit.setText(QString::number(creditType));
    m_Title.setText(isFree ? TextConst::StickerCredit_FreeOption()
                           : TextConst::Format(TextConst::StickersCreditTitle(), {QString::number(creditType)}));
    m_Detail.setText(TextConst::StickersCreditTip_Remaining1());
    m_Button.SetStyle(style);
}

QString UIStickerOptionButton::CountDownText(double remainingSeconds)
{
    // Rounding up keeps the display from showing zero while time is left: 0.2 seconds counts as 1.
    const qint64 total = qint64(std::ceil(remainingSeconds));
    const qint64 days = total / 86400, hours = total % 86400 / 3600, minutes = total % 3600 / 60, seconds = total % 60;
    // 90000 seconds give 1 day and 1 hour, with minutes and seconds dropped; 3725 seconds give
    // 1:2:5.
    if (days > 0)
        return TextConst::Format(TextConst::StickersCredit_CountDownDays(),
                                 {QString::number(days), QString::number(hours)});
    return QStringLiteral("%1:%2:%3").arg(total / 3600).arg(minutes).arg(seconds);
}

void UIStickerOptionButton::UpdatePrice(bool free)
{
    // The old flag and text are kept for the comparison at the end. While counting, this runs on
    // each app update, but the text changes only with the displayed second, so stateChanged is not
    // emitted for the updates between.
    const bool wasCounting = isFreeCountDown;
    const QString detail = m_Detail.text();
    if (!free) {
        isFreeCountDown = false;
        m_Button.SetInteractable(true);
        m_FreeTag.setVisible(false);
        const int count = app()->UserData().GetStickerCreditCount(stickerType, creditType);
        m_Detail.setText(TextConst::Format(TextConst::StickersCreditTip_Remaining2(), {QString::number(count)}));
        m_DetailSize = 15;
        m_Price.setText(packagePrice(stickerType, creditType));
    } else {
        m_Price.setText({});
        m_Count.setText({});
        const double remaining = creditData->GetReminingTime(nowUtc());
        m_DetailSize = 13;
        // The wait is over: the button opens, and clearing the flag stops the update listener from
        // calling here again. The free tag gives way to the order tag when a stored order is on
        // offer.
        if (remaining <= 0) {
            m_Button.SetInteractable(true);
            m_FreeTag.setVisible(!hasTempOrder());
            m_FreeTagColor = QStringLiteral("#FF0000");
            m_Detail.setText(TextConst::StickersCreditTip_Free());
            isFreeCountDown = false;
        } else {
            m_Button.SetInteractable(false);
            // While the product is locked its stored order is not offered, even if binding found
            // it usable.
            setHasTempOrder(false);
            isFreeCountDown = true;
            m_FreeTag.setVisible(true);
            m_FreeTagColor = QStringLiteral("#B1B1B1");
            m_Detail.setText(TextConst::StickersCreditTip_WeekRemaining() + CountDownText(remaining));
        }
    }
    if (wasCounting != isFreeCountDown || detail != m_Detail.text())
        emit stateChanged();
}

void UIStickerOptionButton::logAvatarStep(const QString& value) const
{
    FirebaseManager::LogEvent(stickerType == StickerType::LINE ? FirebaseConst::Event_StickerAvatar_Click
                                                               : FirebaseConst::Event_StickerAvatarGif_Click,
                              FirebaseConst::Paremeter_Content, value);
}

void UIStickerOptionButton::OnStickerCreditOptionClick()
{
    UserDataSO& user = app()->UserData();
    // Without a scanned avatar the tap ends here: the dialog leads to the avatar page, and no
    // package selection is logged.
    if (!user.HasScannedAvatar()) {
        UIDialog::DialogData dialog;
        dialog.title = TextConst::Dialog_Error_CreditOption_Title();
        dialog.description = TextConst::Dialog_Error_CreditOption_Description();
        dialog.onYes = [this] {
            app()->openPanel(UIPanelType::UIAvatarPreviewPanel, false, {});
            FirebaseManager::LogEvent(FirebaseConst::Event_MainPanel_IPStore_Click, FirebaseConst::Paremeter_Content,
                                      FirebaseConst::Value_IpStore_GoCreateAvatar);
        };
        dialog.onNo = [] {
            FirebaseManager::LogEvent(FirebaseConst::Event_MainPanel_IPStore_Click, FirebaseConst::Paremeter_Content,
                                      FirebaseConst::Value_IpStore_CancelCreateAvatar);
        };
        app()->OpenDialog(dialog);
        logAvatarStep(FirebaseConst::Value_StickerAvatar_NoAvatar);
        return;
    }
    FirebaseManager::LogEvent(stickerType == StickerType::LINE ? FirebaseConst::Event_StickerCreditPanel_Select
                                                               : FirebaseConst::Event_StickerCreditGifPanel_Select,
                              FirebaseConst::Paremeter_ItemID, QString::number(creditType));
    const std::shared_ptr<LocalTempStickerOrderData> stored =
        user.GetTempStickerOrder(stickerType, creditType, IpData.has_value());
    // The order is fetched again, as the store may have changed since binding. A new order is made
    // if none is stored, if it has no avatars, if its character is gone from the user's list or if
    // the tag is off. The tag stands for the avatar check made at binding, which is not repeated
    // here.
    if (!stored || stored->avatarIds.isEmpty() ||
        (stored->IpId > 0 && !stored->GetAvatarIpData(user.IpAvatars(stored->stickerType))) || !hasTempOrder()) {
        CreateNewStickerOrder();
        return;
    }
    UIDialog::DialogData dialog;
    const int table = int(LocalizedTable::StringTable);
    dialog.title = app()->GetStringTableValue(QStringLiteral("Dialog_StickerOrderContinue_Title"), table);
    dialog.description =
        TextConst::Format(app()->GetStringTableValue(QStringLiteral("Dialog_StickerOrderContinue_Description"), table),
                          {QString::number(creditType)});
    dialog.buttonYesText = TextConst::Dialog_StickerOrderContinue_Yes();
    // The callback shares ownership of the order, so it stays alive until the user has answered.
    dialog.onYes = [this, stored] { ContinueStickerOrder(stored); };
    dialog.buttonNoText = TextConst::Dialog_StickerOrderContinue_No();
    dialog.onNo = [this] { RemakeStickerOrder(); };
    app()->OpenDialog(dialog);
}

void UIStickerOptionButton::CreateNewStickerOrder()
{
    auto order = std::make_shared<LocalTempStickerOrderData>();
    order->stickerType = stickerType;
    order->credit = creditType;
    order->IpId = IpData ? IpData->IpId() : 0;
    order->isGifFree = creditData && creditData->IsFree;
    UserDataSO& user = app()->UserData();
    // Both setters get the same order: as the one the wizard works on, and as the one that a later
    // visit looks up by type, size and character flag.
    user.SetCurrentStickerOrder(order);
    user.SetTempStickerOrder(stickerType, creditType, order, order->IpId > 0);
    app()->openPanel(UIPanelType::UIStickerAvatarPanel, false, {});
}

void UIStickerOptionButton::RemakeStickerOrder()
{
    CreateNewStickerOrder();
    logAvatarStep(FirebaseConst::Value_StickerAvatar_RemakeSticker);
}

// Resumes a stored order at the first step that still lacks input, after dropping stickers that
// can no longer be used. If one of 8 chosen stickers has expired, 7 remain and the user returns to
// the selection; if all 8 remain, the cover, the names or the confirmation follows.
void UIStickerOptionButton::ContinueStickerOrder(std::shared_ptr<LocalTempStickerOrderData> tempOrder)
{
    UserDataSO& user = app()->UserData();
    user.SetCurrentStickerOrder(tempOrder);
    user.type = tempOrder->stickerType;
    const std::vector<StickerData>& catalogue =
        tempOrder->stickerType == StickerType::LINE ? app()->AppData().stickers : app()->AppData().gifStickers;
    // The ids are collected first and erased in a second loop, because erasing an entry inside the
    // range-for would invalidate the iterator it stands on.
    QStringList going;
    for (const auto& [id, combination] : tempOrder->stickerRecords) {
        const auto it = std::ranges::find(catalogue, id, &StickerData::id);
        if (it == catalogue.end() || it->IsExpire(nowUtc()) ||
            app()->CheckStickIsLocked(stickerType, creditType, it->GetBundleId(false)))
            going << id;
    }
    for (const QString& id : going) {
        tempOrder->stickerRecords.erase(id);
        // The records and the sticker list describe the same choice, so an id leaves both.
        std::erase_if(tempOrder->stickerDatas, [&](const StickerData& s) { return s.id == id; });
    }
    logAvatarStep(FirebaseConst::Value_StickerAvatar_ContinueOrder);

    UIPanelType step = UIPanelType::UIStickerSelectPanel;
    if (int(tempOrder->stickerRecords.size()) == tempOrder->credit) {
        // GIF sets skip the cover and the names. A LINE set needs both titles before it can be
        // confirmed; otherwise the cover comes first, then the names.
        const bool named = !tempOrder->title.isEmpty() && !tempOrder->englishTitle.isEmpty();
        if (tempOrder->stickerType == StickerType::GIF || named)
            step = UIPanelType::UIStickerConfirmPanel;
        else
            step =
                tempOrder->coverSticker.isEmpty() ? UIPanelType::UIStickerCoverPanel : UIPanelType::UIStickerNamePanel;
    }
    app()->jumpToPanel(step, true, false, {});
}
