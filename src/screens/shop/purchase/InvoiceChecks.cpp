#include "screens/shop/purchase/InvoiceChecks.h"

#include "app/GameConst.h"
#include "app/Utility.h"
#include "app/ui/TextConst.h"

namespace InvoiceChecks {

QString BuyerName(const QString& name, bool companyTitle)
{
    if (name.isEmpty())
        return TextConst::InvoiceInfo_Mismatch_3();
    if (companyTitle && !Utility::IsMatchChinese(name))
        return TextConst::InvoiceInfo_Mismatch_4();
    if (Utility::GetStrLength(name) > GameConst::Max_BuyerName_Count)
        return TextConst::InvoiceInfo_Mismatch_5();
    return {};
}

QString Email(const QString& email)
{
    if (!Utility::IsMatchEmail(email))
        return TextConst::InvoiceInfo_Mismatch_4();
    if (Utility::GetStrLength(email) > GameConst::Max_Email_Count)
        return TextConst::InvoiceInfo_Mismatch_5();
    return {};
}

QString Address(const QString& address, bool placeChosen)
{
    if (!placeChosen)
        return TextConst::InvoiceInfo_Mismatch_7();
    const int length = Utility::GetStrLength(address);
    if (length < GameConst::Min_AddressName_Count)
        return TextConst::InvoiceInfo_Mismatch_6();
    if (length > GameConst::Max_AddressName_Count)
        return TextConst::InvoiceInfo_Mismatch_5();
    return {};
}

QString BuyerId(const QString& buyerId)
{
    if (Utility::GetStrLength(buyerId) != GameConst::BuyerId_Count)
        return TextConst::InvoiceInfo_Mismatch_6();
    if (!Utility::IsMatchNumber(buyerId) || !Utility::IsMatchTaxId(buyerId))
        return TextConst::InvoiceInfo_Mismatch_4();
    return {};
}

QString CarrierId(const QString& carrierId)
{
    if (!carrierId.isEmpty() && !carrierId.startsWith(QLatin1Char('/')))
        return TextConst::InvoiceInfo_Mismatch_1();
    if (!Utility::IsMatchCarrier(carrierId))
        return TextConst::InvoiceInfo_Mismatch_2();
    return {};
}

} // namespace InvoiceChecks
