#pragma once
// The coupon wallet, the stored e-invoice data, a store payment being prepared, the purchase
// history and the county and district table of the invoice form.
#include <QColor>
#include <QHash>
#include <QString>
#include <QStringList>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <optional>
#include <vector>

enum class CouponType {
    Exclusive = 0,
    Shared = 1,
    Promotion = 2,
    Compensation = 3,
    Credit = 4,
    IPStoreSetLine = 5,
    IPStoreSetGif = 6
};
enum class CouponStatus { Normal = 0, Used = 1, Invalid = 2 };
enum class InvoiceBuyType { IpStoreStickerBuy = 1, IpStoreStickerBuyZero = 2 };
enum class InvoiceType { Electronic = 0, Company = 1, Donation = 2 };
enum class BuyerType { B = 0, C = 1 };
enum class BuyerTitle { M = 0, F = 1, B = 2 };
enum class CarrierType { A = 0, B = 1, C = 2, None = 99 };
enum class WillPayReturnType { CreditCard = 1, AllPelko = 2 };
BOOST_DESCRIBE_ENUM(CouponType, Exclusive, Shared, Promotion, Compensation, Credit, IPStoreSetLine, IPStoreSetGif)
BOOST_DESCRIBE_ENUM(CouponStatus, Normal, Used, Invalid)
BOOST_DESCRIBE_ENUM(InvoiceBuyType, IpStoreStickerBuy, IpStoreStickerBuyZero)
BOOST_DESCRIBE_ENUM(InvoiceType, Electronic, Company, Donation)
BOOST_DESCRIBE_ENUM(BuyerType, B, C)
BOOST_DESCRIBE_ENUM(BuyerTitle, M, F, B)
BOOST_DESCRIBE_ENUM(CarrierType, A, B, C, None)
BOOST_DESCRIBE_ENUM(WillPayReturnType, CreditCard, AllPelko)

class CouponData {
public:
    QString id;
    CouponType type = CouponType::Exclusive;
    CouponStatus status = CouponStatus::Normal;
    int price = 0;
    int creditType = 0;
    QString code;
    QString title, description, rule;
    qint64 createdTime = 0;
    std::optional<qint64> startTime, endTime;
    QString channel;
    int amount = 0;
    static inline const QString CouponTypeCreditLine = QStringLiteral("line");
    static inline const QString CouponTypeCreditGif = QStringLiteral("gif");

    bool IsExpire(qint64 nowUtc) const { return endTime && nowUtc > *endTime; }
    bool IsValid(qint64 nowUtc) const { return status == CouponStatus::Normal && !IsExpire(nowUtc); }
    bool IsUsed() const { return status == CouponStatus::Used; }
    bool IsExpireInSevenDays(qint64 nowUtc) const { return endTime && *endTime < nowUtc + 7 * 24 * 3600; }
    QString TypeName() const;
    /// The band of the coupon's cell: grey once it can no longer be used, else by its kind.
    QColor BackgroundColor(qint64 nowUtc) const;
    /// The last day as "yyyy.MM.dd", or the text for none.
    QString FormatedEndTime() const;
    /// The wallet's order: valid coupons first and newest first; used ones newest first;
    /// otherwise by end, open-ended last. It is not a strict weak order over mixed used and
    /// expired coupons, so sort only with CouponData::sortWallet.
    int CompareTo(const CouponData& other, qint64 nowUtc) const;
    /// Sorts a list with the wallet's order, in a way that stays well defined whatever the mix.
    static void sortWallet(std::vector<CouponData>& coupons, qint64 nowUtc);
    bool operator==(const CouponData& o) const { return id == o.id && status == o.status; }

    BOOST_DESCRIBE_CLASS(CouponData, (),
                         (id, type, status, price, creditType, code, title, description, rule, createdTime, startTime,
                          endTime, channel, amount),
                         (), ())
};

template <> struct std::hash<CouponData> {
    std::size_t operator()(const CouponData& c) const noexcept
    {
        return qHash(c.id) ^ (std::hash<int>()(static_cast<int>(c.status)) << 1);
    }
};

/// The e-invoice data stored on the back end; three fields arrive enciphered.
class InvoiceData {
public:
    QString issueType;
    bool printOutFlag = false;
    bool donee = false;
    QString buyerName;
    QString buyerType;
    QString buyerTitle;
    QString buyerId;
    QString address;
    QString zipCode;
    QString email;
    QString carrierType;
    QString carrierId;

    /// Deciphered with the invoice passphrase on first read; nothing, retried later, on failure.
    QString BuyerNameDecrypt();
    QString AddressDecrypt();
    QString EmailDecrypt();
    void Clear();

private:
    QString buyerNameDecrypt, addressDecrypt, emailDecrypt; ///< never written
};

class CountyRawData {
public:
    CountyRawData(QString code, QString name, QString parent)
        : Code(std::move(code)), Name(std::move(name)), parentCode(std::move(parent))
    {}
    QString Code;
    QString Name;
    QString parentCode;
};

class CountyDistrictsData {
public:
    QHash<QString, std::vector<CountyRawData>> allCountyRawDict;
    QHash<QString, CountyRawData> countiesDict;
    QHash<QString, std::vector<CountyRawData>> districtsDict;
    std::vector<CountyRawData> countyList; ///< the county rows in table order
    /// Files one entry of the table.
    void add(const CountyRawData& entry);
};

class LocalTempAvatarOrderData {
public:
    QString avatarId, couponId, issueType;
    bool printOutFlag = false;
    bool donee = false;
    QString buyerName, buyerType, buyerTitle, buyerId, address, zipCode, email, carrierType, carrierId;
    int orderType = 0;
    QString orderNo;

    LocalTempAvatarOrderData() = default;
    LocalTempAvatarOrderData(const QString& avatarId, const QString& couponId, InvoiceData& invoice);

    InvoiceType GetInvoiceType() const;
    /// None for an empty text; throws std::invalid_argument for a text that names no member.
    CarrierType GetCarrierType() const;
    std::optional<CountyRawData> DistrictData(const CountyDistrictsData* table) const;
    QString District(const CountyDistrictsData* table) const;
    std::optional<CountyRawData> CountyData(const CountyDistrictsData* table) const;
    QString County(const CountyDistrictsData* table) const;
    /// All that follows the district's first occurrence in the address.
    QString SecondHalfAddress(const CountyDistrictsData* table) const;
};

class TransactionData {
public:
    QString productName;
    int price = 0;
    qint64 buyDate = 0;
    QString channel;
    int amount = 0;
    static inline const QString CHANNEL_LINE = QStringLiteral("line");
    static inline const QString CHANNEL_GIF = QStringLiteral("gif");
    static inline const QString CHANNEL_IPSTORE = QStringLiteral("ipstore");
    /// Newest first.
    static bool newestFirst(const TransactionData& a, const TransactionData& b) { return a.buyDate > b.buyDate; }
    /// The day bought as "yyyy/MM/dd" (UTC), or the text for none when `buyDate` is not set.
    QString FormatedBuyDate() const;
    BOOST_DESCRIBE_CLASS(TransactionData, (), (productName, price, buyDate, channel, amount), (), ())
};
