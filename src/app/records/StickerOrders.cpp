#include "app/records/StickerOrders.h"

#include "app/records/JsonCodec.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"

QUIBIX_JSON_RECORD(StickerOrderData);
QUIBIX_JSON_RECORD(LocalTempStickerOrderData);
QUIBIX_JSON_RECORD(StickerGroupBase);
QUIBIX_JSON_RECORD(StickerGroup);
QUIBIX_JSON_RECORD(TabData);
QUIBIX_JSON_RECORD(BannerData);
QUIBIX_JSON_RECORD(IPStoreCategoryData);
QUIBIX_JSON_RECORD(IPStoreEventData);
QUIBIX_JSON_RECORD(StickerCreditData);

namespace {
QString byLanguage(int language, const QString& zh, const QString& en, const QString& ja)
{
    return language == 2 ? ja : (language == 1 ? en : zh);
}

bool outside(qint64 now, qint64 start, qint64 end)
{
    return now > end || start > now;
}
} // namespace

QString StickerOrderData::StateName() const
{
    switch (state) {
    case StickerOrderState::Uncheck:
        return TextConst::StickerStatus0();
    case StickerOrderState::Checking:
        return TextConst::StickerStatus1();
    case StickerOrderState::Fail:
        return TextConst::StickerStatus2();
    case StickerOrderState::Launch:
        return TextConst::StickerStatus3();
    }
    return QStringLiteral("");
}

QString StickerOrderData::OrderMessage() const
{
    switch (state) {
    case StickerOrderState::Uncheck:
        return TextConst::StickerOrder_Uncheck();
    case StickerOrderState::Checking:
        return TextConst::StickerOrder_Checking();
    case StickerOrderState::Fail:
        return FailureMessage();
    default:
        return QStringLiteral("");
    }
}

QString StickerOrderData::FailureMessage() const
{
    if (!customFailureMessage.isEmpty())
        return customFailureMessage;
    switch (failure) {
    case StickerOrderFailureType::Title:
        return TextConst::StickerOrder_Failure_Title();
    case StickerOrderFailureType::IP:
        return TextConst::StickerOrder_Failure_IP();
    case StickerOrderFailureType::Cloth:
        return TextConst::StickerOrder_Failure_Cloth();
    case StickerOrderFailureType::Other:
        return TextConst::StickerOrder_Failure_Other();
    case StickerOrderFailureType::DuplicateSticker:
        return TextConst::StickerOrder_Failure_DuplicateSticker();
    case StickerOrderFailureType::RejectedSticker:
        return TextConst::StickerOrder_Failure_RejectedSticker();
    }
    return QStringLiteral("");
}

QString StickerOrderData::Key() const
{
    return orderType == static_cast<int>(OrderType::IpStoreSticker) ? orderNo : id;
}

const StickerOrderData::StickerRecord* StickerOrderData::GetSpcificRecord(const QString& stickerId) const
{
    if (multiRecords)
        for (const auto& r : *multiRecords)
            if (r.stickerId == stickerId)
                return &r;
    return nullptr;
}

bool StickerOrderData::operator==(const StickerOrderData& o) const
{
    return orderType == o.orderType && Key() == o.Key() && state == o.state;
}

const AvatarIpData* LocalTempStickerOrderData::GetAvatarIpData(const std::vector<AvatarIpData>* ipAvatars)
{
    if (IpId > 0 && avatarIpData && avatarIpData->id.toInt() == IpId)
        return &*avatarIpData;
    if (!ipAvatars)
        return nullptr;
    avatarIpData.reset();
    for (const auto& a : *ipAvatars)
        if (a.id.toInt() == IpId) {
            avatarIpData = a;
            break;
        }
    return avatarIpData ? &*avatarIpData : nullptr;
}

bool LocalTempStickerOrderData::AvatarIpDataExist(const std::vector<AvatarIpData>* ipAvatars)
{
    return IpId > 0 && GetAvatarIpData(ipAvatars) != nullptr;
}

void LocalTempStickerOrderData::ClearThumbnails(const QString& stickerId)
{
    if (stickerId.isEmpty())
        thumbnails.clear();
    else
        thumbnails.erase(stickerId);
}

QCoro::Task<std::pair<std::optional<StickerGroup>, bool>>
LocalTempStickerOrderData::GetStickerGroup(UserDataSO* userSo, std::shared_ptr<BaseApiCallback> callback) const
{
    if (sGroupId.isEmpty() || !userSo)
        co_return std::pair<std::optional<StickerGroup>, bool>{std::nullopt, false};
    co_return co_await userSo->GetIPStoreSingleGroupsStickers(sGroupId, isIPStoreCoupon, true, std::move(callback));
}

QString StickerGroupBase::GetName(int language) const
{
    return byLanguage(language, groupName, groupNameEn, groupNameJp);
}

bool StickerGroupBase::IsExpire(qint64 nowUtc) const
{
    return isEvent ? outside(nowUtc, eventStartTime, eventEndTime) : outside(nowUtc, startTime, endTime);
}

QString StickerGroup::GetSubtitle(int language) const
{
    return byLanguage(language, subtitle, subtitleEn, subtitleJp);
}

StickerType TabData::GetStickerType() const
{
    return channel.toLower() == QLatin1String("gif") ? StickerType::GIF : StickerType::LINE;
}

BannerType BannerData::GetBannerType() const
{
    const QString c = channel.toLower();
    if (c == QLatin1String("line"))
        return BannerType::IPStore_Line;
    if (c == QLatin1String("gif"))
        return BannerType::IPStore_Gif;
    return BannerType::None;
}

bool BannerData::IsExpire(qint64 nowUtc) const
{
    return archive || outside(nowUtc, startTime, endTime);
}

QString IPStoreCategoryData::GetTitle(bool hasCount, int language) const
{
    const QString name = byLanguage(language, categoryName, categoryNameEn, categoryNameJp);
    if (!hasCount)
        return name;
    return QStringLiteral("%1 (%2)").arg(name).arg(sGroups ? sGroups->size() : 0);
}

QString IPStoreEventData::GetTitle(int language) const
{
    return byLanguage(language, categoryName, categoryNameEn, categoryNameJp);
}

const std::vector<StickerGroupBase>& IPStoreEventData::AllGroup()
{
    if (!allGroup) {
        std::vector<StickerGroupBase> all = couponList.value_or(std::vector<StickerGroupBase>{});
        if (sGroups)
            all.insert(all.end(), sGroups->begin(), sGroups->end());
        allGroup = std::move(all);
    }
    return *allGroup;
}

void StickerCreditData::SetRecordTime(qint64 utcTime, double countDownTime, bool isFree)
{
    recordTime = utcTime;
    CountDownTime = countDownTime;
    IsFree = isFree;
}

double StickerCreditData::GetReminingTime(qint64 utcNow) const
{
    const double left = CountDownTime - static_cast<double>(utcNow - recordTime);
    return left > 0 ? left : 0;
}
