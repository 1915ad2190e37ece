#pragma once
// The card payment provider's page in the in-app web view. The provider's last page, on the
// payment address's own origin, names the outcome after "url="; success completes the order,
// failure leads to the payment result.
#include "app/records/Commerce.h"
#include "app/records/StickerOrders.h"
#include "screens/home/web/UIWebViewPanel.h"

#include <memory>

class UICreditWebviewPanel : public UIWebViewPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
public:
    struct CreditWebviewData {
        QString url;     ///< the payment page
        QString orderNo; ///< the card order number
    };
    /// What the provider's last page says.
    enum class Outcome { None, Success, Fail };

    explicit UICreditWebviewPanel(QObject* parent = nullptr);
    QString PanelTitle() const override;
    /// [`LocalTempAvatarOrderData`, `CreditWebviewData`, `InvoiceBuyType`]; without them the
    /// page keeps its payment.
    void OnOpen(const UIParams& uiParams) override;

    /// The outcome that `html` names after its first "url=", up to a double quote; none when
    /// it holds no such text.
    static std::optional<Outcome> ReadOutcome(const QString& html);

    std::shared_ptr<LocalTempAvatarOrderData> mTempAvatarOrderData;
    CreditWebviewData mCreditWebviewData;
    InvoiceBuyType fromBuyType = InvoiceBuyType::IpStoreStickerBuy;
    std::shared_ptr<LocalTempStickerOrderData> m_CurrentOrder;

private:
    void htmlContentHandler(const QString& content);
    QCoro::Task<> WebSuccess();
    void WebFail();
    bool m_OutcomeTaken = false;
};
