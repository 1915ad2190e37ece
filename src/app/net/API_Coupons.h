#pragma once
// The request bodies and answers of the coupon, invoice, payment and points routes (API_Coupons.cpp).
#include "app/net/CommonResponse.h"
#include "app/records/Commerce.h"

struct PostAvatarOrderCCBody {
    QString avatarId, couponId, issueType, printOutFlag, donee, buyerName, buyerType, buyerId, buyerTitle, address,
        zipCode, email, carrierType, carrierId;
    int orderType = 0;
    QString orderNo;
    PostAvatarOrderCCBody() = default;
    explicit PostAvatarOrderCCBody(const LocalTempAvatarOrderData& order);
};
BOOST_DESCRIBE_STRUCT(PostAvatarOrderCCBody, (),
                      (avatarId, couponId, issueType, printOutFlag, donee, buyerName, buyerType, buyerId, buyerTitle,
                       address, zipCode, email, carrierType, carrierId, orderType, orderNo))

struct GetCouponResponse {
    List<CouponData> coupons;
};
BOOST_DESCRIBE_STRUCT(GetCouponResponse, (), (coupons))

class GetCouponCodeValidatedResponse : public CommonResponse {
public:
    int cType = 0;
    QUIBIX_COMMON(GetCouponCodeValidatedResponse, cType)
};

struct GetTransactionResponse {
    List<TransactionData> shoppingList;
};
BOOST_DESCRIBE_STRUCT(GetTransactionResponse, (), (shoppingList))

struct GetInvoiceInfoResponse {
    QString issueType, printOutFlag, donee, buyerName, buyerId, buyerType, buyerTitle, address, zipCode, email,
        carrierType, carrierId;
};
BOOST_DESCRIBE_STRUCT(GetInvoiceInfoResponse, (),
                      (issueType, printOutFlag, donee, buyerName, buyerId, buyerType, buyerTitle, address, zipCode,
                       email, carrierType, carrierId))

struct PostAvatarOrderPaymentResponse {
    int returnType = 0;
    QString creditCardUrl, orderNoCC;
};
BOOST_DESCRIBE_STRUCT(PostAvatarOrderPaymentResponse, (), (returnType, creditCardUrl, orderNoCC))

struct GetAvatarOrderGetVexBalanceResponse {
    int isPelko = 0;
    int coin = 0;
};
BOOST_DESCRIBE_STRUCT(GetAvatarOrderGetVexBalanceResponse, (), (isPelko, coin))
