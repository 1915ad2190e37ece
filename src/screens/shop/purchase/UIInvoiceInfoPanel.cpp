/*
 * Collects the invoice data of a store sticker order and sends it to start the payment. Refresh
 * takes over the record, buy type and order number; prefill then runs stored values through the
 * same handlers as the dropdowns, and these end in UpdateView, which derives the visible fields
 * from the current choices. Next runs checkFields, fillRecord and SendInvoiceData in that order,
 * and the answer leads to the credit card page or to completePaidOrder, which opens the success or
 * failure page. Titles, checks and the record depend on fromBuyType, so it has to be set before
 * they are used.
 */
#include "screens/shop/purchase/UIInvoiceInfoPanel.h"

#include "app/AppLogger.h"
#include "app/ExternalToolWrapper.h"
#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/GameConst.h"
#include "app/PhoneServices.h"
#include "app/QuibixApp.h"
#include "app/net/API_Coupons.h"
#include "app/store/AppDataSO.h"
#include "app/store/StoreSupport.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "engine/loop/Task.h"
#include "platform/Clipboard.h"
#include "screens/shop/purchase/InvoiceChecks.h"
#include "screens/shop/purchase/UICreditWebviewPanel.h"
#include "screens/shop/purchase/UIIPStoreStickerSucceedPanel.h"
#include "screens/shop/purchase/UIPaymentResultPanel.h"

namespace {

QString invoiceTypeLabel(InvoiceType type)
{
    switch (type) {
    case InvoiceType::Company:
        return TextConst::InvoiceType_Company();
    case InvoiceType::Donation:
        return TextConst::InvoiceType_Donation();
    case InvoiceType::Electronic:
        break;
    }
    // Stands outside the switch so that a value without a case of its own also gets a label, the
    // electronic one.
    return TextConst::InvoiceType_Electronic();
}

QString carrierTypeLabel(CarrierType type)
{
    // CarrierType::None falls to the label of A as well, which is also the form's starting choice.
    return type == CarrierType::B ? TextConst::CarrierType_B() : TextConst::CarrierType_A();
}

/// An empty text still travels; only a field left unset stays out of the post.
QString sent(const QString& text)
{
    // A null QString means "unset" in the record, while an empty one is a value, so null input
    // text is turned into an empty string here.
    return text.isNull() ? QStringLiteral("") : text;
}

/// Shows `error` under `input`.
bool passes(InputState& input, const QString& error)
{
    input.setError(error);
    return error.isEmpty();
}

} // namespace

void UIInvoiceInfoPanel::Init(QuibixApp* app)
{
    UIAnimatedPanel::Init(app);
    m_InvoiceTitle.setText(TextConst::InvoiceTitle());
    m_AddressInput.setPlaceholder(TextConst::AddressInputTip());
    m_BuyerIdInput.setPlaceholder(TextConst::BuyerIdInputTip());
    m_EmailInput.setPlaceholder(TextConst::EmailInputTip());
    m_CarrierIdInput.setPlaceholder(TextConst::CarrierIdInputTip());
    m_AddressInput.setLabel(TextConst::InvoiceLabel_Address());
    m_BuyerIdInput.setLabel(TextConst::InvoiceLabel_TaxId());
    m_EmailInput.setLabel(TextConst::InvoiceLabel_Email());
    m_CarrierIdInput.setLabel(TextConst::InvoiceLabel_Carrier());
    m_DonationAgencyText.setText(TextConst::DonationAgencyText());
    m_RuleText.setText(TextConst::InvoiceRuleText());
    m_CountyBtn.setText(TextConst::CountiesOptionDefault());
    m_DistrictBtn.setText(TextConst::DistrictsOptionDefault());
    m_NextBtn.setText(TextConst::Button_UIStickerSelectNextBtn());
    m_DistrictBtn.setInteractable(false);
    m_PasteBtn.setText(TextConst::IpStore_PasteBtn());
    m_PasteBtn.setVisible(false);
    m_PasteBtn.onClick([this] { OnPasteBtnClick(); });

    // The picked index is cast straight to InvoiceType, so the order of the labels is tied to the
    // enumerator values; moving a label without its enumerator would select the wrong type.
    m_InvoiceTypeBtn.onClick([this] {
        const QStringList labels{invoiceTypeLabel(InvoiceType::Electronic), invoiceTypeLabel(InvoiceType::Company),
                                 invoiceTypeLabel(InvoiceType::Donation)};
        this->app()->OpenDropDownOptions([this](int i) { OnInvoiceTypeChosen(static_cast<InvoiceType>(i)); },
                                         TextConst::InvoiceTypeOptionTitle(), 0, labels, {}, QString(), 0, {});
    });
    // The index is cast to CarrierType here too, so the same tie between label order and
    // enumerator values holds.
    m_CarrierTypeBtn.onClick([this] {
        const QStringList labels{carrierTypeLabel(CarrierType::A), carrierTypeLabel(CarrierType::B)};
        this->app()->OpenDropDownOptions([this](int i) { OnCarrierTypeChosen(static_cast<CarrierType>(i)); },
                                         TextConst::CarrierTypeOptionTitle(), 0, labels, {},
                                         carrierTypeLabel(mCarrierType), 0, {});
    });
    // The names are listed in countyList order without skipping an entry, because OnCountyChosen
    // uses the index on that same list.
    m_CountyBtn.onClick([this] {
        QStringList names;
        for (const CountyRawData& county : this->app()->AppData().CountyDistrictsData().countyList)
            names << county.Name;
        this->app()->OpenDropDownOptions([this](int i) { OnCountyChosen(i); }, TextConst::CountiesOption(), 0, names,
                                         {}, mSelectCountyData ? mSelectCountyData->Name : QString(), 0, {});
    });
    // Before a county is chosen the list would be empty; UpdateView keeps this button disabled
    // until then.
    m_DistrictBtn.onClick([this] {
        QStringList names;
        for (const CountyRawData& district : districtsOfCounty())
            names << district.Name;
        this->app()->OpenDropDownOptions([this](int i) { OnDistrictChosen(i); }, TextConst::DistrictsOption(), 0, names,
                                         {}, mSelectDistrictData ? mSelectDistrictData->Name : QString(), 0, {});
    });
    // A field's message judged what it held at the last Next; once the user changes the field the
    // message no longer applies, and the next check judges it again.
    for (InputState* input : {&m_CarrierIdInput, &m_BuyerIdInput, &m_BuyerNameInput, &m_EmailInput, &m_AddressInput})
        input->onChanged([input](const QString&) { input->setError(QString()); });
    m_NextBtn.onClick([this] { OnNextBtnClick(); });
    m_RuleBtn.onClick([] { ExternalToolWrapper::OpenUrl(GameConst::Url_eInvoice()); });
    // The event's own flag is not used: the handler asks UserData, and the form is cleared when
    // nobody is logged in.
    app->userLoginStateUpdateEvent.add([this](bool) {
        if (!this->app()->UserData().IsLogin())
            clearForm();
    });
}

QString UIInvoiceInfoPanel::PanelTitle() const
{
    return IsPointsOnly() ? TextConst::IpStorePay_ZeroInvoiceTitle() : TextConst::Title_UIInvoiceInfoPanel();
}

void UIInvoiceInfoPanel::logPointsOnlyTitle() const
{
    // Without a current order the title is logged as a Line one.
    const bool gif = m_CurrentOrder && m_CurrentOrder->stickerType == StickerType::GIF;
    FirebaseManager::LogEvent(
        gif ? QStringLiteral("主題商店_click_Gif折抵交易確認") : QStringLiteral("主題商店_click_Line折抵交易確認"),
        FirebaseConst::Paremeter_Content, FirebaseConst::Value_IpStore_DiscountTransactionConfirmation);
}

QCoro::Task<> UIInvoiceInfoPanel::Refresh(UIParams uiParams)
{
    // The shared data events only mark the form: it redraws when opened with its parameters.
    auto record = uiParam<std::shared_ptr<LocalTempAvatarOrderData>>(uiParams, 0);
    // Tests whether the parameter was given, not the pointer in it. A null pointer passes: prefill
    // is skipped below and OnNextBtnClick creates the record when it is needed.
    if (!record)
        co_return;
    fromBuyType = uiParam<InvoiceBuyType>(uiParams, 1).value_or(InvoiceBuyType::IpStoreStickerBuy);
    m_OrderNo = uiParam<QString>(uiParams, 2).value_or(QString());
    m_CurrentOrder = app()->UserData().CurrentStickerOrder();
    mLocalTempAvatarOrderData = *record;
    m_PanelTitle.setText(PanelTitle());
    // Once for each points-only opening: the panel base also reads the title, before this
    // opening's mode is known.
    if (IsPointsOnly())
        logPointsOnlyTitle();
    // The neutral texts go in before prefill, whose handlers then overwrite those for which the
    // record has a value.
    for (ButtonState* option : {&m_InvoiceTypeBtn, &m_CarrierTypeBtn, &m_CountyBtn, &m_DistrictBtn})
        option->setText(TextConst::ARSelete());
    mSelectCountyData.reset();
    mSelectDistrictData.reset();
    for (InputState* input : {&m_CarrierIdInput, &m_BuyerIdInput, &m_BuyerNameInput, &m_EmailInput, &m_AddressInput})
        input->setError(QString());
    m_InvoiceTypeRoot.setVisible(false);
    m_ZeroTip.setVisible(false);
    try {
        if (*record)
            prefill(**record);
        UpdateView();
    } catch (...) {
        AppLogger::LogException(LogLevel::CRITICAL, std::current_exception());
    }
    co_return;
}

// Replays a stored record through the handlers of the dropdowns, so that labels, choices and
// visibility change together. The order matters for the address: the county has to be chosen
// before the district, because OnCountyChosen drops the district and decides which list the next
// index refers to.
void UIInvoiceInfoPanel::prefill(const LocalTempAvatarOrderData& record)
{
    OnInvoiceTypeChosen(record.GetInvoiceType());
    // A record without a carrier leaves the current mCarrierType in place.
    if (const CarrierType carrier = record.GetCarrierType(); carrier != CarrierType::None)
        OnCarrierTypeChosen(carrier);
    m_CarrierIdInput.setText(record.carrierId);
    m_BuyerNameInput.setText(record.buyerName);
    m_BuyerIdInput.setText(record.buyerId);
    m_EmailInput.setText(record.email);
    if (record.address.isEmpty())
        return;
    const CountyDistrictsData& table = app()->AppData().CountyDistrictsData();
    // The stored address is a single text of county, district and street, as fillRecord joins it;
    // the street part goes into the input and the other two are looked up by name below.
    m_AddressInput.setText(record.SecondHalfAddress(&table));
    const auto& counties = table.countyList;
    const auto county = std::ranges::find(counties, record.County(&table), &CountyRawData::Name);
    // A county name that is not in the table leaves both places unchosen, and the user has to pick
    // them again.
    if (county == counties.end())
        return;
    OnCountyChosen(static_cast<int>(county - counties.begin()));
    // districtsOfCounty returns its list by value, so it is held in a local for the iterators
    // below to stay valid.
    const auto districts = districtsOfCounty();
    const auto district = std::ranges::find(districts, record.District(&table), &CountyRawData::Name);
    if (district != districts.end())
        OnDistrictChosen(static_cast<int>(district - districts.begin()));
}

std::vector<CountyRawData> UIInvoiceInfoPanel::districtsOfCounty() const
{
    if (!mSelectCountyData)
        return {};
    // Districts are keyed by the county's code, not by its name.
    return app()->AppData().CountyDistrictsData().districtsDict.value(mSelectCountyData->Code);
}

void UIInvoiceInfoPanel::OnInvoiceTypeChosen(InvoiceType type)
{
    // A company title is held to other rules than a person's name.
    if (type != mInvoiceType)
        m_BuyerNameInput.setError(QString());
    mInvoiceType = type;
    m_InvoiceTypeBtn.setText(invoiceTypeLabel(type));
    // Writes the carrier button's label again, which Refresh may have replaced with the neutral
    // text.
    if (IsElectronic())
        OnCarrierTypeChosen(mCarrierType);
    UpdateView();
}

void UIInvoiceInfoPanel::OnCarrierTypeChosen(CarrierType type)
{
    mCarrierType = type;
    m_CarrierTypeBtn.setText(carrierTypeLabel(type));
    UpdateView();
}

void UIInvoiceInfoPanel::OnCountyChosen(int index)
{
    const auto& counties = app()->AppData().CountyDistrictsData().countyList;
    // An index outside the list changes nothing, so the earlier choice stays.
    if (index < 0 || index >= static_cast<int>(counties.size()))
        return;
    mSelectCountyData = counties[static_cast<std::size_t>(index)];
    m_CountyBtn.setText(mSelectCountyData->Name);
    // A district belongs to one county, so a new county drops it. If it stayed, fillRecord could
    // join one county's name with another's district and zip code.
    mSelectDistrictData.reset();
    m_DistrictBtn.setText(TextConst::DistrictsOptionDefault());
    // The address check also judges whether county and district are chosen, so its message is out
    // of date after either changes.
    m_AddressInput.setError(QString());
    UpdateView();
}

void UIInvoiceInfoPanel::OnDistrictChosen(int index)
{
    // Reads the same list that the dropdown showed, so the index means the same entry in both
    // places.
    const auto districts = districtsOfCounty();
    if (index < 0 || index >= static_cast<int>(districts.size()))
        return;
    mSelectDistrictData = districts[static_cast<std::size_t>(index)];
    m_DistrictBtn.setText(mSelectDistrictData->Name);
    m_AddressInput.setError(QString());
    UpdateView();
}

// Derives visibility, labels and hints from fromBuyType, mInvoiceType, mCarrierType and the chosen
// county. It reads that state without changing it, so it can run again after any change, and the
// handlers call it once their new value is stored.
void UIInvoiceInfoPanel::UpdateView()
{
    const bool zero = IsPointsOnly();
    m_InvoiceTypeRoot.setVisible(!zero);
    m_ZeroTip.setVisible(zero);
    m_ZeroTip.setText(TextConst::IpStorePay_ZeroTipText());
    m_AddressRoot.setVisible(!zero && !IsDonation());
    m_DonationRoot.setVisible(!zero && IsDonation());
    if (!zero)
        m_CarrierRoot.setVisible(IsElectronic());
    // Depends on the carrier and not on the invoice type. With Company chosen while carrier B is
    // remembered, this flag stays true and m_CarrierRoot is the one set to hidden; checkFields and
    // fillRecord therefore test the invoice type too.
    m_CarrierIdInput.setVisible(!zero && mCarrierType == CarrierType::B);
    m_BuyerIdInput.setVisible(!zero && IsCompany());
    m_AddressTitle.setText(IsCompany() ? TextConst::AddressTitle_Company() : TextConst::AddressTitle_Person());
    m_RuleText.setVisible(!zero);
    m_RuleBtn.setVisible(!zero);
    m_DistrictBtn.setInteractable(mSelectCountyData.has_value());
    // Points-only goes first because mInvoiceType still holds some type in that mode, which must
    // not decide the texts.
    if (zero) {
        m_ContactTitle.setText(TextConst::ContactInfoTitle());
        m_TipText.setText(TextConst::IpStorePay_ZeroTipText());
        m_BuyerNameInput.setPlaceholder(TextConst::NameInputTip());
        m_BuyerNameInput.setLabel(TextConst::InvoiceLabel_Name());
    } else if (IsCompany()) {
        m_ContactTitle.setText(TextConst::ContactTitle_Company());
        m_TipText.setText(TextConst::CompanyTipText());
        m_BuyerNameInput.setPlaceholder(TextConst::CompanyInputTip());
        m_BuyerNameInput.setLabel(TextConst::InvoiceLabel_Company());
    } else if (IsDonation()) {
        m_ContactTitle.setText(TextConst::ContactTitle_Donee());
        m_TipText.setText(QString());
        m_BuyerNameInput.setPlaceholder(TextConst::DonorInputTip());
        m_BuyerNameInput.setLabel(TextConst::InvoiceLabel_DonationCode());
    } else {
        m_ContactTitle.setText(TextConst::ContactTitle_Person());
        m_TipText.setText(TextConst::ElectronicTipText());
        m_BuyerNameInput.setPlaceholder(TextConst::ContactInputTip());
        m_BuyerNameInput.setLabel(TextConst::InvoiceLabel_Name());
    }
    // The donation branch sets an empty tip, and the label is then hidden.
    m_TipText.setVisible(!m_TipText.text().isEmpty());
}

bool UIInvoiceInfoPanel::checkFields()
{
    // mInvoiceType may still say Company in points-only mode, where the name is that of a contact,
    // so the company rule is switched off.
    const bool companyTitle = !IsPointsOnly() && IsCompany();
    bool ok = passes(m_BuyerNameInput, InvoiceChecks::BuyerName(m_BuyerNameInput.text(), companyTitle));
    // passes stands to the left of && on purpose: it has to run even when ok is already false, so
    // that all faulty fields show their message after one press. With a bad name and a bad email,
    // both are marked.
    ok = passes(m_EmailInput, InvoiceChecks::Email(m_EmailInput.text())) && ok;
    if (IsPointsOnly())
        return ok;
    if (!IsDonation()) {
        const bool placeChosen = mSelectCountyData && mSelectDistrictData;
        ok = passes(m_AddressInput, InvoiceChecks::Address(m_AddressInput.text(), placeChosen)) && ok;
    }
    if (IsCompany())
        ok = passes(m_BuyerIdInput, InvoiceChecks::BuyerId(m_BuyerIdInput.text())) && ok;
    // The carrier number is asked for in this one combination; carrier A needs no input of its
    // own.
    if (IsElectronic() && mCarrierType == CarrierType::B)
        ok = passes(m_CarrierIdInput, InvoiceChecks::CarrierId(m_CarrierIdInput.text())) && ok;
    return ok;
}

// Turns the form into the fields to be posted. It must run after checkFields has passed: the
// county and district are dereferenced here without a test, and it is the address check that is
// told whether both are chosen.
void UIInvoiceInfoPanel::fillRecord(LocalTempAvatarOrderData& record) const
{
    record.buyerName = sent(m_BuyerNameInput.text());
    record.email = sent(m_EmailInput.text());
    // The record may carry values from an earlier attempt. Everything that depends on the invoice
    // type is unset first, so a change from Company to Donation, for instance, leaves no tax id or
    // address behind.
    for (QString* unset : {&record.address, &record.buyerId, &record.zipCode, &record.issueType, &record.carrierType,
                           &record.carrierId, &record.buyerType, &record.buyerTitle})
        *unset = QString();
    record.printOutFlag = false;
    record.donee = true;
    if (IsPointsOnly()) {
        record.issueType = QStringLiteral("1");
        return;
    }
    // A donation keeps the defaults set above: donee true, no printout, and no issue type, address
    // or carrier.
    if (IsDonation())
        return;
    const bool company = IsCompany();
    // Name, name and street are joined without a separator, the form that prefill takes apart
    // again through the record's own methods.
    record.address = mSelectCountyData->Name + mSelectDistrictData->Name + m_AddressInput.text();
    record.buyerId = sent(m_BuyerIdInput.text());
    record.zipCode = mSelectDistrictData->Code;
    // Company gives issue type "3", a printout, buyer type "B" and title "B". Electronic with
    // carrier B gives "2", no printout, carrier "B" with its number, buyer type "C" and title "M".
    record.issueType = company ? QStringLiteral("3") : QStringLiteral("2");
    if (!company)
        record.carrierType = mCarrierType == CarrierType::B ? QStringLiteral("B") : QStringLiteral("A");
    if (!company && mCarrierType == CarrierType::B)
        record.carrierId = sent(m_CarrierIdInput.text());
    record.donee = false;
    record.printOutFlag = company;
    record.buyerType = company ? QStringLiteral("B") : QStringLiteral("C");
    record.buyerTitle = company ? QStringLiteral("B") : QStringLiteral("M");
}

void UIInvoiceInfoPanel::OnNextBtnClick()
{
    // One payment at a time: a second press while one is under way would pay twice.
    if (m_Sending)
        return;
    app()->EnableLoadingMask(true);
    // The form may have been opened with a null record, or cleared since.
    if (!mLocalTempAvatarOrderData)
        mLocalTempAvatarOrderData = std::make_shared<LocalTempAvatarOrderData>();
    if (!checkFields()) {
        app()->EnableLoadingMask(false);
        return;
    }
    fillRecord(*mLocalTempAvatarOrderData);
    // Set before the task starts, because the task itself resets it at its end.
    m_Sending = true;
    engine::forget(SendInvoiceData(mLocalTempAvatarOrderData));
    // In points-only mode the mask stays up until the order is completed, and SendInvoiceData
    // lifts it. In the other modes m_Sending alone holds off a second press.
    if (!IsPointsOnly())
        app()->EnableLoadingMask(false);
}

// Takes the shared pointer by value, so the record outlives the await even if clearForm drops the
// panel's own reference meanwhile.
QCoro::Task<> UIInvoiceInfoPanel::SendInvoiceData(std::shared_ptr<LocalTempAvatarOrderData> record)
{
    record->orderType = static_cast<int>(OrderType::IpStoreSticker);
    record->orderNo = m_OrderNo;
    std::optional<PostAvatarOrderPaymentResponse> res;
    try {
        res = co_await app()->UserData().SendPaymentInvoiceData(*record);
    } catch (...) {
        // A request that throws leaves res empty; neither branch below runs, and the form stays
        // open for another press.
        store::log(LogLevel::CRITICAL, std::current_exception());
    }
    // Nothing is left to pay by card here, so the order is completed at once instead of passing
    // through the credit card page.
    if (res && res->returnType == static_cast<int>(WillPayReturnType::AllPelko)) {
        co_await completePaidOrder(record);
    } else if (res && res->returnType == static_cast<int>(WillPayReturnType::CreditCard)) {
        app()->OpenPanel<UICreditWebviewPanel>(
            {std::any(record), std::any(UICreditWebviewPanel::CreditWebviewData{res->creditCardUrl, res->orderNoCC}),
             std::any(fromBuyType)});
    }
    // Reached after a failed request too, since the exception is caught above; otherwise Next
    // would stay blocked.
    m_Sending = false;
    app()->EnableLoadingMask(false);
}

QCoro::Task<> UIInvoiceInfoPanel::completePaidOrder(std::shared_ptr<LocalTempAvatarOrderData> record)
{
    bool ok = false;
    try {
        // The first member of the returned pair tells whether the completion succeeded.
        ok = (co_await app()->UserData().StickerOrderPaySuccessUploadThumbnail(m_OrderNo)).first;
    } catch (...) {
        // A completion that throws has not completed the order.
        store::log(LogLevel::CRITICAL, std::current_exception());
    }
    app()->EnableLoadingMask(false);
    if (!ok) {
        // Leaves before the current order is cleared, because paying again from the result page
        // still reads it from UserData.
        app()->OpenPanel<UIPaymentResultPanel>({std::any(record), std::any(false), std::any(fromBuyType)});
        co_return;
    }
    // The type comes from the panel's own reference, and a missing order counts as Line.
    const StickerType type = m_CurrentOrder ? m_CurrentOrder->stickerType : StickerType::LINE;
    app()->UserData().SetCurrentStickerOrder(nullptr);
    app()->OpenPanel<UIIPStoreStickerSucceedPanel>(
        {std::any(type), std::any(m_OrderNo), std::any(static_cast<int>(OrderType::IpStoreSticker))});
}

void UIInvoiceInfoPanel::OnInputFieldOld()
{
    InputState* input = nullptr;
    for (InputState* i : {&m_CarrierIdInput, &m_BuyerIdInput, &m_BuyerNameInput, &m_EmailInput, &m_AddressInput})
        if (i->focused()) {
            input = i;
            break;
        }
    const QString clip = app()->phone().clipboard().text();
    // Nothing is offered when no input has the focus or when pasting would change nothing.
    if (!input || clip.isEmpty() || clip == input->text())
        return;
    m_PasteTarget = input;
    input->setText({});
    m_PasteBtn.setVisible(true);
    // pasteTarget is computed from m_PasteTarget and notifies through this signal, so QML has to
    // be told by hand.
    emit stateChanged();
}

void UIInvoiceInfoPanel::OnPasteBtnClick()
{
    if (m_PasteTarget)
        m_PasteTarget->setText(app()->phone().clipboard().text());
    withdrawPaste();
}

void UIInvoiceInfoPanel::OnPanelTap()
{
    withdrawPaste();
}

// Shared end of an offer, whether it was taken, tapped away or cut off by closing the panel.
void UIInvoiceInfoPanel::withdrawPaste()
{
    m_PasteTarget = nullptr;
    m_PasteBtn.setVisible(false);
    emit stateChanged();
}

void UIInvoiceInfoPanel::clearForm()
{
    // Drops the panel's reference alone; a payment under way keeps the record through its own
    // pointer.
    mLocalTempAvatarOrderData.reset();
    m_CurrentOrder.reset();
    m_OrderNo.clear();
    mCarrierType = CarrierType::A;
    mSelectCountyData.reset();
    mSelectDistrictData.reset();
    for (InputState* input : {&m_CarrierIdInput, &m_BuyerIdInput, &m_BuyerNameInput, &m_EmailInput, &m_AddressInput}) {
        input->setText(QString());
        input->setError(QString());
    }
    m_NeedRefresh = true;
}

void UIInvoiceInfoPanel::OnClose()
{
    withdrawPaste();
    m_NeedRefresh = true;
}
