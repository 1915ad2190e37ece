#include "screens/shop/purchase/UICreditWebviewPanel.h"

#include "app/QuibixApp.h"
#include "app/store/StoreSupport.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "engine/loop/Task.h"
#include "screens/shop/purchase/UIIPStoreStickerSucceedPanel.h"
#include "screens/shop/purchase/UIPaymentResultPanel.h"

UICreditWebviewPanel::UICreditWebviewPanel(QObject* parent) : UIWebViewPanel(parent)
{
    m_CleanCacheOnClose = true;
}

QString UICreditWebviewPanel::PanelTitle() const
{
    return TextConst::Title_UICreditWebviewPanel();
}

void UICreditWebviewPanel::OnOpen(const UIParams& uiParams)
{
    const auto data = uiParam<CreditWebviewData>(uiParams, 1);
    if (!data)
        return; // a resume after a panel above closed: the payment goes on
    mTempAvatarOrderData = uiParam<std::shared_ptr<LocalTempAvatarOrderData>>(uiParams, 0).value_or(nullptr);
    mCreditWebviewData = *data;
    fromBuyType = uiParam<InvoiceBuyType>(uiParams, 2).value_or(InvoiceBuyType::IpStoreStickerBuy);
    m_CurrentOrder = app()->UserData().CurrentStickerOrder();
    m_OutcomeTaken = false;
    const QUrl payment(data->url);
    m_WebView.onPageFinished([this, payment](int status, const QUrl& url) {
        // Only the provider's own pages tell the outcome: a page elsewhere that a link led to
        // could name any.
        if (status != 200 || url.isEmpty() || !WebViewState::sameOrigin(url, payment))
            return;
        m_WebView.ReadHtml([this](const QString& html) { htmlContentHandler(html); });
    });
    openWebView(QUrl(data->url));
}

std::optional<UICreditWebviewPanel::Outcome> UICreditWebviewPanel::ReadOutcome(const QString& html)
{
    const QLatin1String marker("url=");
    const qsizetype start = html.indexOf(marker);
    if (start < 0)
        return std::nullopt;
    const qsizetype from = start + marker.size();
    const qsizetype next = html.indexOf(marker, from);
    const QString tail = html.mid(from, next < 0 ? -1 : next - from);
    const qsizetype quote = tail.indexOf(QLatin1Char('"'));
    if (quote < 0)
        return std::nullopt;
    const QString piece = tail.left(quote);
    if (piece.contains(QLatin1String("webSuccess")))
        return Outcome::Success;
    if (piece.contains(QLatin1String("webFail")))
        return Outcome::Fail;
    return Outcome::None;
}

void UICreditWebviewPanel::htmlContentHandler(const QString& content)
{
    const auto outcome = ReadOutcome(content);
    // Only a page that names an outcome ends the payment, and only once; any other page
    // stays in view so that the user is never left before a blank page.
    if (!outcome || *outcome == Outcome::None || m_OutcomeTaken)
        return;
    m_WebView.setVisible(false);
    m_OutcomeTaken = true;
    if (*outcome == Outcome::Success)
        engine::forget(WebSuccess());
    else
        WebFail();
}

QCoro::Task<> UICreditWebviewPanel::WebSuccess()
{
    const QString orderNo = mTempAvatarOrderData ? mTempAvatarOrderData->orderNo : QString();
    bool ok = false;
    try {
        ok = (co_await app()->UserData().StickerOrderPaySuccessUploadThumbnail(orderNo)).first;
    } catch (...) {
        // A completion that throws has not completed the order.
        store::log(LogLevel::CRITICAL, std::current_exception());
    }
    if (!ok) {
        WebFail();
        co_return;
    }
    const StickerType type = m_CurrentOrder ? m_CurrentOrder->stickerType : StickerType::LINE;
    app()->UserData().SetCurrentStickerOrder(nullptr);
    app()->JumpToPanel<UIIPStoreStickerSucceedPanel>(
        true, {std::any(type), std::any(orderNo), std::any(static_cast<int>(OrderType::IpStoreSticker))});
}

void UICreditWebviewPanel::WebFail()
{
    app()->JumpToPanel<UIPaymentResultPanel>(true,
                                             {std::any(mTempAvatarOrderData), std::any(false), std::any(fromBuyType)});
}
