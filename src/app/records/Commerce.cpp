#include "app/records/Commerce.h"

#include "app/GameConst.h"
#include "app/QuibixApp.h"
#include "app/Utility.h"
#include "app/records/AES.h"
#include "app/records/JsonCodec.h"
#include "app/ui/TextConst.h"

#include <boost/describe/enum_from_string.hpp>
#include <stdexcept>

QUIBIX_JSON_RECORD(CouponData);
QUIBIX_JSON_RECORD(TransactionData);

QString CouponData::TypeName() const
{
    switch (type) {
    case CouponType::Exclusive:
    case CouponType::Compensation:
        return TextConst::CouponType_Name1();
    case CouponType::Shared:
        return TextConst::CouponType_Name2();
    default:
        return TextConst::CouponType_Name3();
    }
}

QColor CouponData::BackgroundColor(qint64 nowUtc) const
{
    if (!IsValid(nowUtc))
        return GameConst::Gray_CF;
    switch (type) {
    case CouponType::Exclusive:
    case CouponType::Compensation:
        return GameConst::Purple;
    case CouponType::Shared:
        return GameConst::Orange_Light;
    default:
        return GameConst::Orange_Dark;
    }
}

QString CouponData::FormatedEndTime() const
{
    // A coupon without an end says so in these words whatever the language.
    return endTime ? Utility::GetDateStringFromUnixTimeStamp(*endTime) : QStringLiteral("無");
}

QString TransactionData::FormatedBuyDate() const
{
    return buyDate > 0 ? Utility::GetDateStringFromUnixSlashTimeStamp(buyDate) : TextConst::Date_None();
}

int CouponData::CompareTo(const CouponData& other, qint64 nowUtc) const
{
    const auto newerFirst = [&] {
        return createdTime == other.createdTime ? 0 : (createdTime > other.createdTime ? -1 : 1);
    };
    if (IsValid(nowUtc))
        return other.IsValid(nowUtc) ? newerFirst() : -1;
    if (IsUsed() && other.IsUsed())
        return newerFirst();
    if (!endTime || !other.endTime)
        return endTime.has_value() == other.endTime.has_value() ? 0 : (endTime ? -1 : 1);
    return *endTime == *other.endTime ? 0 : (*endTime < *other.endTime ? -1 : 1);
}

// An insertion sort needs no strict weak order: it only moves an entry past neighbours that
// compare before it, so it ends and gives a defined result even where the order is cyclic.
void CouponData::sortWallet(std::vector<CouponData>& coupons, qint64 nowUtc)
{
    for (std::size_t i = 1; i < coupons.size(); ++i)
        for (std::size_t j = i; j > 0 && coupons[j].CompareTo(coupons[j - 1], nowUtc) < 0; --j)
            std::swap(coupons[j], coupons[j - 1]);
}

QString InvoiceData::BuyerNameDecrypt()
{
    return buyerName.isNull() ? QString()
                              : AES::DecryptOnce(buyerNameDecrypt, buyerName, QuibixApp::instance()->Key_Invoice());
}

QString InvoiceData::AddressDecrypt()
{
    return address.isNull() ? QString()
                            : AES::DecryptOnce(addressDecrypt, address, QuibixApp::instance()->Key_Invoice());
}

QString InvoiceData::EmailDecrypt()
{
    return email.isNull() ? QString() : AES::DecryptOnce(emailDecrypt, email, QuibixApp::instance()->Key_Invoice());
}

void InvoiceData::Clear()
{
    *this = InvoiceData();
}

void CountyDistrictsData::add(const CountyRawData& entry)
{
    allCountyRawDict[entry.Code].push_back(entry);
    if (entry.parentCode.isEmpty()) {
        countiesDict.insert(entry.Code, entry);
        countyList.push_back(entry);
    } else
        districtsDict[entry.parentCode].push_back(entry);
}

LocalTempAvatarOrderData::LocalTempAvatarOrderData(const QString& avatar, const QString& coupon, InvoiceData& invoice)
    : avatarId(avatar), couponId(coupon), issueType(invoice.issueType), printOutFlag(invoice.printOutFlag),
      donee(invoice.donee), buyerName(invoice.BuyerNameDecrypt()), buyerType(invoice.buyerType),
      buyerTitle(invoice.buyerTitle), buyerId(invoice.buyerId), address(invoice.AddressDecrypt()),
      zipCode(invoice.zipCode), email(invoice.EmailDecrypt()), carrierType(invoice.carrierType),
      carrierId(invoice.carrierId)
{}

InvoiceType LocalTempAvatarOrderData::GetInvoiceType() const
{
    if (donee)
        return InvoiceType::Donation;
    return buyerType == QLatin1String("B") ? InvoiceType::Company : InvoiceType::Electronic;
}

CarrierType LocalTempAvatarOrderData::GetCarrierType() const
{
    if (carrierType.isEmpty())
        return CarrierType::None;
    CarrierType v{};
    const std::string name = carrierType.toStdString();
    if (boost::describe::enum_from_string(name.c_str(), v))
        return v;
    bool ok = false;
    const int n = carrierType.toInt(&ok);
    if (ok)
        return static_cast<CarrierType>(n);
    throw std::invalid_argument("no carrier type is named " + name);
}

std::optional<CountyRawData> LocalTempAvatarOrderData::DistrictData(const CountyDistrictsData* table) const
{
    if (!table || address.isEmpty())
        return std::nullopt;
    const auto it = table->allCountyRawDict.find(zipCode);
    if (it == table->allCountyRawDict.end())
        return std::nullopt;
    for (const auto& e : *it)
        if (!e.Name.isEmpty() && address.contains(e.Name))
            return e;
    return std::nullopt;
}

QString LocalTempAvatarOrderData::District(const CountyDistrictsData* table) const
{
    const auto d = DistrictData(table);
    return d ? d->Name : QString();
}

std::optional<CountyRawData> LocalTempAvatarOrderData::CountyData(const CountyDistrictsData* table) const
{
    const auto d = DistrictData(table);
    if (!d)
        return std::nullopt;
    const auto it = table->allCountyRawDict.find(d->parentCode);
    if (it == table->allCountyRawDict.end() || it->empty())
        return std::nullopt;
    return it->front();
}

QString LocalTempAvatarOrderData::County(const CountyDistrictsData* table) const
{
    const auto c = CountyData(table);
    return c ? c->Name : QString();
}

QString LocalTempAvatarOrderData::SecondHalfAddress(const CountyDistrictsData* table) const
{
    const auto d = DistrictData(table);
    if (!d)
        return QString();
    return address.mid(address.indexOf(d->Name) + d->Name.size());
}
