#pragma once
// The e-invoice form of a store order: how the invoice is issued and where it goes, checked
// before the order moves on to payment. In points-only mode it asks only for a contact.
#include "app/records/Commerce.h"
#include "app/records/StickerOrders.h"
#include "app/ui/UIAnimatedPanel.h"

#include <memory>
#include <optional>

class UIInvoiceInfoPanel : public UIAnimatedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    UI_CONTROL(ControlState, m_InvoiceTypeRoot)
    UI_CONTROL(LabelState, m_InvoiceTitle)
    UI_CONTROL(ButtonState, m_InvoiceTypeBtn)
    UI_CONTROL(ControlState, m_CarrierRoot)
    UI_CONTROL(ButtonState, m_CarrierTypeBtn)
    UI_CONTROL(InputState, m_CarrierIdInput)
    UI_CONTROL(LabelState, m_ContactTitle)
    UI_CONTROL(LabelState, m_TipText)
    UI_CONTROL(InputState, m_BuyerIdInput)
    UI_CONTROL(InputState, m_BuyerNameInput)
    UI_CONTROL(InputState, m_EmailInput)
    UI_CONTROL(ControlState, m_AddressRoot)
    UI_CONTROL(LabelState, m_AddressTitle)
    UI_CONTROL(ButtonState, m_CountyBtn)
    UI_CONTROL(ButtonState, m_DistrictBtn)
    UI_CONTROL(InputState, m_AddressInput)
    UI_CONTROL(ControlState, m_DonationRoot)
    UI_CONTROL(LabelState, m_DonationAgencyText)
    UI_CONTROL(LabelState, m_RuleText)
    UI_CONTROL(ButtonState, m_RuleBtn)
    UI_CONTROL(LabelState, m_ZeroTip)
    UI_CONTROL(ButtonState, m_NextBtn)
    UI_CONTROL(ButtonState, m_PasteBtn)
    /// The input that the offered paste goes into (its control name), empty when none is offered.
    Q_PROPERTY(QString pasteTarget READ pasteTarget NOTIFY stateChanged)
public:
    using UIAnimatedPanel::UIAnimatedPanel;
    void Init(QuibixApp* app) override;
    QString PanelTitle() const override;
    /// [`LocalTempAvatarOrderData`, `InvoiceBuyType`, order number]; without them the form
    /// keeps what it shows.
    QCoro::Task<> Refresh(UIParams uiParams) override;
    void OnOpen(const UIParams&) override {}
    void OnClose() override;

    void OnInvoiceTypeChosen(InvoiceType type);
    void OnCarrierTypeChosen(CarrierType type);
    /// Index into the county list, or into the chosen county's district list.
    void OnCountyChosen(int index);
    void OnDistrictChosen(int index);
    void OnNextBtnClick();
    /// A finger held on an input: the clipboard's other text is offered in its place.
    Q_INVOKABLE void OnInputFieldOld();
    /// A tap elsewhere on the form withdraws the offer.
    Q_INVOKABLE void OnPanelTap();
    void OnPasteBtnClick();
    QString pasteTarget() const { return m_PasteTarget ? m_PasteTarget->objectName() : QString(); }

    bool IsElectronic() const { return mInvoiceType == InvoiceType::Electronic; }
    bool IsCompany() const { return mInvoiceType == InvoiceType::Company; }
    bool IsDonation() const { return mInvoiceType == InvoiceType::Donation; }
    bool IsQuibixCarrier() const { return mCarrierType == CarrierType::A; }
    bool IsPointsOnly() const { return fromBuyType == InvoiceBuyType::IpStoreStickerBuyZero; }

    InvoiceBuyType fromBuyType = InvoiceBuyType::IpStoreStickerBuy;
    QString m_OrderNo;
    std::shared_ptr<LocalTempStickerOrderData> m_CurrentOrder;
    std::shared_ptr<LocalTempAvatarOrderData> mLocalTempAvatarOrderData;
    InvoiceType mInvoiceType = InvoiceType::Electronic;
    CarrierType mCarrierType = CarrierType::A;
    std::optional<CountyRawData> mSelectCountyData, mSelectDistrictData;

private:
    /// The points-only confirmation's title is counted as a click on it.
    void logPointsOnlyTitle() const;
    void prefill(const LocalTempAvatarOrderData& record);
    void UpdateView();
    /// Runs the checks that apply and shows their errors; true when all pass.
    bool checkFields();
    void fillRecord(LocalTempAvatarOrderData& record) const;
    QCoro::Task<> SendInvoiceData(std::shared_ptr<LocalTempAvatarOrderData> record);
    QCoro::Task<> completePaidOrder(std::shared_ptr<LocalTempAvatarOrderData> record);
    std::vector<CountyRawData> districtsOfCounty() const;
    /// Forgets what the form holds; a signed-out user's data must not stay on screen.
    void clearForm();
    void withdrawPaste();
    bool m_Sending = false;
    InputState* m_PasteTarget = nullptr;
};
