#include "app/net/ApiVerbs.h"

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
