/*
 * Shows one placed order and offers the actions that fit its state. OnOpen stores the order, sets
 * buttons and message at once, then starts two independent tasks: one for the header and cover,
 * one that walks the sticker pictures in turn. A picture that does not load is rendered again, and
 * if it is the cover's, the header task is run once more. The button handlers live in two
 * replaceable members, so the listeners wired in Init stay the same while UpdateButton swaps what
 * they do. Waits for pictures go through whileOpen, whose cancellation ends the picture loop.
 */
#include "screens/sticker/orders/UIStickerOrderDetailPanel.h"

#include "app/AppLogger.h"
#include "app/ExternalToolWrapper.h"
#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/Utility.h"
#include "app/net/ApiCallback.h"
#include "app/records/Commerce.h"
#include "app/store/AppDataSO.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "engine/loop/Calendar.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"
#include "screens/shop/coupons/UICouponDetailPanel.h"
#include "screens/sticker/orders/OrderThumbnails.h"
#include "screens/sticker/orders/UIStickerOrderContent.h"
#include "screens/sticker/package/UIStickerCreditPanel.h"
#include "screens/sticker/wizard/UIStickerAvatarPanel.h"

#include <QDateTime>

#include <algorithm>

namespace {
void logClick(const QString& value)
{
    FirebaseManager::LogEvent(FirebaseConst::Event_StickerOrderDetailPanel_Click, FirebaseConst::Paremeter_Content,
                              value);
}

/// The title keeps to one line of the header: 23 characters, or 22 and "...". It is cut as plain
/// text, so that no markup is ever cut in half or shown.
constexpr int kTitleLength = 23;
} // namespace

UIStickerOrderDetailPanel::UIStickerOrderDetailPanel(QObject* parent) : UIAnimatedPanel(parent) {}

UIStickerOrderDetailPanel::~UIStickerOrderDetailPanel() = default;

QString UIStickerOrderDetailPanel::PanelTitle() const
{
    return TextConst::Title_UIStickerOrderDetailPanel();
}

void UIStickerOrderDetailPanel::Init(QuibixApp* app)
{
    UIAnimatedPanel::Init(app);
    // The listener looks up the member at the moment of the tap, so UpdateButton can change the
    // action without wiring the button again. An emptied member makes the tap do nothing.
    m_WhiteBtn.onClick([this] {
        if (OnWhiteBtnClick)
            OnWhiteBtnClick();
    });
    m_OrangeBtn.onClick([this] {
        if (OnOrangeBtnClick)
            OnOrangeBtnClick();
    });
}

void UIStickerOrderDetailPanel::Dispose()
{
    // The listeners capture this panel, so they are dropped before the base class is disposed.
    m_WhiteBtn.clearListeners();
    m_OrangeBtn.clearListeners();
    UIAnimatedPanel::Dispose();
}

QCoro::Task<> UIStickerOrderDetailPanel::Refresh(UIParams)
{
    // What restoring a missing picture needs: the catalogue, the friends' and default avatars.
    AppDataSO& data = app()->AppData();
    UserDataSO& user = app()->UserData();
    co_await data.UpdateStickerTags(false);
    co_await user.UpdateFriendInfos(true, true);
    co_await data.UpdateLineSticker(false);
    co_await user.UpdateStickerDefaultAvatars(false, std::make_shared<BaseApiCallback>());
    co_await app()->loop().nextFrame(this);
}

void UIStickerOrderDetailPanel::OnOpen(const UIParams& uiParams)
{
    // When no order is passed, the page goes on with the one it already holds; if it has never
    // held one, nothing below may run, because those methods dereference m_Data unchecked.
    if (const auto order = uiParam<StickerOrderData>(uiParams, 0))
        m_Data = *order;
    if (!m_Data)
        return;
    UpdateButton();
    UpdateMessage();
    emit stateChanged();
    engine::forget(UpdateStickerOrder());
    engine::forget(UpdateStickerOrderThumbnails());
}

void UIStickerOrderDetailPanel::UpdateButton()
{
    // Both actions are emptied first because the visibility at the end is derived from them. A
    // state with no branch here, such as Checking, therefore hides both buttons and their root,
    // and no action of the order shown before survives.
    OnWhiteBtnClick = {};
    OnOrangeBtnClick = {};
    QString white, orange;
    using F = StickerOrderFailureType;
    if (m_Data->state == StickerOrderState::Launch) {
        white = TextConst::Button_StickerOrder_ShareSticker();
        OnWhiteBtnClick = [this] { ShareSticker(); };
        orange = TextConst::Button_StickerOrder_DownloadSticker();
        OnOrangeBtnClick = [this] { DownloadSticker(); };
    } else if (m_Data->state == StickerOrderState::Fail) {
        // The orange button carries the main way forward and the white one an extra. For example,
        // Title sets only orange, so white is hidden, while Cloth sets white to the support mail
        // and orange to the coupon.
        switch (m_Data->failure) {
        case F::Title:
            orange = TextConst::Button_StickerOrder_ContantServiceRename();
            OnOrangeBtnClick = [this] { ContactServiceProvideStickerName(); };
            break;
        case F::IP:
        case F::Cloth:
            white = TextConst::Button_StickerOrder_ContantService();
            OnWhiteBtnClick = [this] { ContactService(); };
            orange = TextConst::Button_StickerOrder_CheckCoupon();
            OnOrangeBtnClick = [this] { CheckCoupon(); };
            break;
        case F::Other:
            orange = TextConst::Button_StickerOrder_ContantService();
            OnOrangeBtnClick = [this] { ContactService(); };
            break;
        case F::DuplicateSticker:
        case F::RejectedSticker:
            white = TextConst::Button_StickerOrder_ContantService();
            OnWhiteBtnClick = [this] { ContactService(); };
            orange = TextConst::Button_StickerOrder_RemakeSticker();
            OnOrangeBtnClick = [this] { RemakeSticker(); };
            break;
        }
    }
    m_WhiteBtn.setText(white);
    m_OrangeBtn.setText(orange);
    m_WhiteBtn.setVisible(bool(OnWhiteBtnClick));
    m_OrangeBtn.setVisible(bool(OnOrangeBtnClick));
    m_ButtonRoot.setVisible(OnWhiteBtnClick || OnOrangeBtnClick);
}

void UIStickerOrderDetailPanel::UpdateMessage()
{
    m_Message.setText(m_Data->OrderMessage());
    m_Message.setColor(m_Data->state == StickerOrderState::Fail ? QStringLiteral("danger") : QString());
}

QString UIStickerOrderDetailPanel::stateTint() const
{
    if (!m_Data)
        return {};
    switch (m_Data->state) {
    case StickerOrderState::Checking:
        return QStringLiteral("orange");
    case StickerOrderState::Fail:
        return QStringLiteral("danger");
    case StickerOrderState::Launch:
        return QStringLiteral("success");
    case StickerOrderState::Uncheck:
        // An order not yet reviewed shares the white that is returned after the switch.
        break;
    }
    return QStringLiteral("white");
}

QCoro::Task<> UIStickerOrderDetailPanel::UpdateStickerOrder()
{
    // Works on a copy, since the panel may be given another order while the cover is loading.
    const StickerOrderData order = *m_Data;
    Utility::SetTextWithEllipsis(m_Title, order.title, kTitleLength);
    m_Id.setText(TextConst::Format(TextConst::StickersOrderNumber(), {order.id}));
    m_StateName.setText(order.StateName());
    m_StateName.setColor(order.IsUncheck() ? QString() : QStringLiteral("white"));
    m_StickerCoverThumbnail.clear();
    const StickerOrderData::StickerRecord* cover = order.GetSpcificRecord(order.coverSticker);
    // Text and state are already set here, so an order without a cover record only lacks its
    // picture.
    if (!cover)
        co_return;
    const QImage picture =
        co_await whileOpen(UIStickerOrderContent::LoadStickerThumbnail(order, *cover, StickerType::LINE));
    if (!picture.isNull())
        m_StickerCoverThumbnail.setTexture(picture);
}

QCoro::Task<> UIStickerOrderDetailPanel::UpdateStickerOrderThumbnails()
{
    const StickerOrderData order = *m_Data;
    // The old cells go back to the pool with their pictures cleared, so a cell taken again below
    // does not start with another sticker's image.
    m_Pool.giveBack(m_StickerThumbnails, [](UIThumbnail& t) { t.m_Thumbnail.clear(); });
    emit thumbnailsChanged();
    QuibixApp* a = app();
    for (const StickerOrderData::StickerRecord& record :
         order.multiRecords.value_or(std::vector<StickerOrderData::StickerRecord>{})) {
        // Raised anew for each sticker, as it is lowered at the end of every pass. The pictures
        // load strictly one after another: with three records, the third cell appears only when
        // the second has its picture or has failed.
        a->EnableLoadingMask(true);
        auto image = m_Pool.take(this);
        image->setObjectName(QStringLiteral("thumb_") + record.stickerId);
        // The plain pointer stays good when the vector grows, because the vector moves the owning
        // pointers and not the cells themselves.
        UIThumbnail* shownImage = image.get();
        m_StickerThumbnails.push_back(std::move(image));
        emit thumbnailsChanged();
        try {
            co_await LoadStickerOrderThumbnail(order, record, shownImage);
        } catch (const engine::TaskCancelled&) {
            // The panel was closed or shows another order: the rest of the pictures are not for it.
            a->EnableLoadingMask(false);
            // Rethrown to leave the loop; the handler below would log it and go on to the next
            // sticker.
            throw;
        } catch (...) {
            // This sticker keeps its placeholder; the ones after it still get their pictures.
            AppLogger::LogException(LogLevel::WARNING, std::current_exception());
        }
        a->EnableLoadingMask(false);
    }
    a->EnableLoadingMask(false);
}

// Tries three sources in order: the stored picture, then the default art as a stand-by, then a new
// render that replaces that art. A null render leaves the art in place, and an exception from the
// render goes up to the loop, which logs it and moves on.
QCoro::Task<> UIStickerOrderDetailPanel::LoadStickerOrderThumbnail(StickerOrderData order,
                                                                   StickerOrderData::StickerRecord record,
                                                                   UIThumbnail* image)
{
    PictureState& picture = image->m_Thumbnail;
    const QImage loaded =
        co_await whileOpen(UIStickerOrderContent::LoadStickerThumbnail(order, record, StickerType::LINE));
    if (!loaded.isNull()) {
        picture.setTexture(loaded);
        co_return;
    }
    picture.setArt(image->m_DefaultThumbnail);
    // Without the details there is no record of the avatars, so a render could not be attempted.
    if (!order.recordsDetail)
        co_return;
    const QImage rendered =
        co_await whileOpen(restoreOrderThumbnail(app(), order, record.stickerId, StickerType::LINE));
    if (rendered.isNull())
        co_return;
    picture.setTexture(rendered);
    // The header shows the same sticker, so its task is repeated to ask for the cover again now
    // that the render has succeeded.
    if (record.stickerId == order.coverSticker)
        engine::forget(UpdateStickerOrder());
}

void UIStickerOrderDetailPanel::DownloadSticker()
{
    ExternalToolWrapper::OpenUrl(m_Data->lineStickerUrl);
    logClick(FirebaseConst::Value_StickerOrderDetailPanel_DownloadSticker);
}

void UIStickerOrderDetailPanel::ShareSticker()
{
    QuibixApp* a = app();
    // The callback holds the app and not the panel, so it does not depend on this page still being
    // there when sharing ends.
    ExternalToolWrapper::ShareString(m_Data->lineStickerUrl,
                                     [a] { a->ShowToast(TextConst::Share_StickerSucceed(), 3.0); }, {});
    logClick(FirebaseConst::Value_StickerOrderDetailPanel_ShareSticker);
}

void UIStickerOrderDetailPanel::ContactService()
{
    // The order id goes in twice: formatted into the mail's title and as a separate argument.
    ExternalToolWrapper::SendStickerOrderEmail(TextConst::Format(TextConst::Mail_Title_StickerOrder(), {m_Data->id}),
                                               TextConst::Mail_Content_StickerOrder(), m_Data->id);
    logClick(FirebaseConst::Value_StickerOrderDetailPanel_ContactService);
}

void UIStickerOrderDetailPanel::ContactServiceProvideStickerName()
{
    ExternalToolWrapper::SendStickerOrderEmail(TextConst::Format(TextConst::Mail_Title_StickerName(), {m_Data->id}),
                                               TextConst::Mail_Content_StickerName(), m_Data->id);
    logClick(FirebaseConst::Value_StickerOrderDetailPanel_ContactServiceProvideSticker);
}

void UIStickerOrderDetailPanel::CheckCoupon()
{
    // The coupon request is not waited for, so the click is logged whatever comes of it.
    engine::forget(OpenCoupon());
    logClick(FirebaseConst::Value_StickerOrderDetailPanel_CheckCoupon);
}

QCoro::Task<> UIStickerOrderDetailPanel::OpenCoupon()
{
    // The coupon granted for the rejection may be newer than the stored list.
    QuibixApp* a = app();
    a->EnableLoadingMask(true);
    co_await a->UserData().UpdateCoupons();
    a->EnableLoadingMask(false);
    const std::vector<CouponData> coupons = a->UserData().ValidCoupons();
    // The search runs over the local list, so the iterator stays valid until the coupon is copied
    // into the page's parameters.
    const auto coupon = std::ranges::find(coupons, m_Data->couponId, &CouponData::id);
    // Without a matching coupon the page opens empty rather than on another coupon.
    a->JumpToPanel<UICouponDetailPanel>(true, coupon == coupons.end() ? UIParams{} : UIParams{*coupon});
}

void UIStickerOrderDetailPanel::RemakeSticker()
{
    // The current draft is dropped first, so the new set does not start from it. A positive ipId
    // then leads to that character's flow, and zero or less to the credit page for LINE stickers.
    app()->UserData().SetCurrentStickerOrder(nullptr);
    if (m_Data->ipId > 0)
        engine::forget(OnOpenIPStickerSelect(m_Data->ipId));
    else
        app()->JumpToPanel<UIStickerCreditPanel>(true, {std::any(), std::any(StickerType::LINE)});
    logClick(FirebaseConst::Value_StickerOrderDetailPanel_RemakeSticker);
}

QCoro::Task<> UIStickerOrderDetailPanel::OnOpenIPStickerSelect(int ipId)
{
    QuibixApp* a = app();
    UserDataSO& user = a->UserData();
    // The new set gets as many credits as the old order has records: 16 records give 16, and an
    // order without a record list gives 0. It is read before the first wait, while m_Data is still
    // the order that was tapped.
    const int credit = int(m_Data->multiRecords.value_or(std::vector<StickerOrderData::StickerRecord>{}).size());
    if (user.IsLogin())
        co_await user.GetIpAvatars();
    co_await a->loop().nextFrame(this);
    const std::vector<AvatarIpData>* characters = user.IpAvatars(StickerType::LINE);
    const qint64 now = engine::calendar().secsSinceEpoch();
    const auto live =
        characters ? std::ranges::find_if(*characters,
                                          [&](const AvatarIpData& c) { return c.IpId() == ipId && !c.IsExpire(now); })
                   : std::vector<AvatarIpData>::const_iterator();
    // The character may be gone from the list or expired since the order was placed. Then no draft
    // is made and the user is sent to the character page. The null test comes first because the
    // iterator means nothing without a list.
    if (!characters || live == characters->end()) {
        a->jumpToPanel(UIPanelType::UIStickerAvatarIPPanel, true, false, {});
        co_return;
    }
    auto order = std::make_shared<LocalTempStickerOrderData>();
    order->credit = credit;
    order->IpId = live->IpId();
    // One shared draft is registered both as the current order and as the stored LINE draft, so a
    // change made through either is seen by both. This happens before the jump, so the draft is in
    // place when the avatar page opens.
    user.SetCurrentStickerOrder(order);
    user.SetTempStickerOrder(StickerType::LINE, credit, order, true);
    a->JumpToPanel<UIStickerAvatarPanel>(false);
}
