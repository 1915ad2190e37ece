#include "app/net/API_Coupons.h"

#include "app/net/ApiVerbs.h"
#include "app/records/JsonCodec.h"

QUIBIX_JSON_RECORD(PostAvatarOrderCCBody);
QUIBIX_JSON_RECORD(GetCouponResponse);
QUIBIX_JSON_RECORD(GetCouponCodeValidatedResponse);
QUIBIX_JSON_RECORD(GetTransactionResponse);
QUIBIX_JSON_RECORD(GetInvoiceInfoResponse);
QUIBIX_JSON_RECORD(PostAvatarOrderPaymentResponse);
QUIBIX_JSON_RECORD(GetAvatarOrderGetVexBalanceResponse);

namespace {
QString flagText(bool v)
{
    return v ? QStringLiteral("Y") : QStringLiteral("N");
}
} // namespace

PostAvatarOrderCCBody::PostAvatarOrderCCBody(const LocalTempAvatarOrderData& o)
    : avatarId(o.avatarId), couponId(o.couponId), issueType(o.issueType), printOutFlag(flagText(o.printOutFlag)),
      donee(flagText(o.donee)), buyerName(o.buyerName), buyerType(o.buyerType), buyerId(o.buyerId),
      buyerTitle(o.buyerTitle), address(o.address), zipCode(o.zipCode), email(o.email), carrierType(o.carrierType),
      carrierId(o.carrierId), orderType(o.orderType), orderNo(o.orderNo)
{}

QCoro::Task<Maybe<std::vector<CouponData>>> API::GetCoupons()
{
    auto response = co_await api::userGet<GetCouponResponse>(Url_Coupon);
    co_return response ? response->coupons : std::nullopt;
}

QCoro::Task<Maybe<CouponData>> API::PostCoupon(QString code)
{
    co_return co_await api::userPost<CouponData>(Url_Coupon, Form().add("code", code));
}

QCoro::Task<CouponType> API::GetCouponCodeValidate(QString code)
{
    auto response = api::required(
        co_await api::userGet<GetCouponCodeValidatedResponse>(api::fillPath(Url_Coupon_Code_Validate, {code})),
        "GetCouponCodeValidate");
    co_return static_cast<CouponType>(response.cType);
}

QCoro::Task<Maybe<std::vector<TransactionData>>> API::GetShoppingList()
{
    auto response =
        co_await api::userGet<GetTransactionResponse>(api::fillPath(Url_ShoppingList, {api::languageNumber()}));
    co_return response ? response->shoppingList : std::nullopt;
}

QCoro::Task<Maybe<GetInvoiceInfoResponse>> API::GetInvoiceInfo()
{
    co_return co_await api::userGet<GetInvoiceInfoResponse>(Url_InvoiceInfo, api::fresh());
}

QCoro::Task<Maybe<PostAvatarOrderPaymentResponse>> API::PostAvatarOrderPayment(LocalTempAvatarOrderData order)
{
    co_return co_await api::userPost<PostAvatarOrderPaymentResponse>(Url_AvatarOrderPayment,
                                                                     PostAvatarOrderCCBody(order), api::fresh());
}

QCoro::Task<Maybe<GetAvatarOrderGetVexBalanceResponse>> API::GetAvatarOrderGetVexBalance()
{
    co_return co_await api::userGet<GetAvatarOrderGetVexBalanceResponse>(Url_AvatarOrderGetVexBalance);
}
