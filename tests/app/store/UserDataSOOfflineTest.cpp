// With the network gone, every operation that changes something answers failure: no answer is
// never taken for success.
#include "app/store/StoreFixture.h"
#include "app/ui/TextConst.h"

#include <functional>

namespace {
QCoro::Task<bool> textFailure(QCoro::Task<QString> task)
{
    co_return !(co_await std::move(task)).isEmpty();
}

QCoro::Task<bool> boolFailure(QCoro::Task<bool> task)
{
    co_return !co_await std::move(task);
}

QCoro::Task<bool> pairFailure(QCoro::Task<std::pair<bool, QString>> task)
{
    const auto [ok, text] = co_await std::move(task);
    co_return !ok && !text.isEmpty();
}

template <typename T> QCoro::Task<bool> throws(QCoro::Task<T> task)
{
    try {
        co_await std::move(task);
    } catch (...) {
        co_return true;
    }
    co_return false;
}

std::shared_ptr<LocalTempStickerOrderData> anOrder()
{
    auto o = std::make_shared<LocalTempStickerOrderData>();
    o->avatarIds = {QStringLiteral("1")};
    o->stickerRecords.insert_or_assign(QStringLiteral("7"), QStringLiteral("1"));
    return o;
}

QCoro::Task<bool> storeOrderFailure(QCoro::Task<std::pair<int, QString>> task)
{
    const auto [kind, text] = co_await std::move(task);
    co_return kind == -1 && text == TextConst::Error_SendStickerOrderFailed();
}

QCoro::Task<bool> redeemFailure(QCoro::Task<UserDataSO::RedeemResult> task)
{
    co_return !(co_await std::move(task)).ok;
}

template <typename T> QCoro::Task<bool> nothing(QCoro::Task<std::optional<T>> task)
{
    co_return !(co_await std::move(task)).has_value();
}

QCoro::Task<bool> storeCouponFailure(QCoro::Task<std::pair<QString, std::optional<PostIPStoreCouponResponse>>> task)
{
    const auto [text, res] = co_await std::move(task);
    co_return !res && !text.isEmpty();
}
} // namespace

TEST_F(StoreTest, WithoutANetworkNoOperationThatChangesSomethingReportsSuccess)
{
    signIn();
    user().vrcEmail = QStringLiteral("a@b.c");
    user().remoteAvatars.push_back(avatar(QStringLiteral("5"), QStringLiteral("meta"), AvatarStatus::Scaned));
    user().remoteAvatars.push_back(avatar(QStringLiteral("6"), QStringLiteral("vrc"), AvatarStatus::Scaned));
    auto meta = user().MetaAvatars().front();
    auto vrc = user().VrcAvatars().front();
    auto creation = std::make_shared<TempCreateMetaAvatarData>(*meta);
    const QString mainBefore = user().MainMenuAvatarId();

    using Op = std::function<QCoro::Task<bool>(UserDataSO&)>;
    const std::vector<std::pair<const char*, Op>> ops = {
        {"SaveMemberData",
         [](UserDataSO& u) { return textFailure(u.SaveMemberData(QStringLiteral("n"), {}, false, {})); }},
        {"DeleteMemberData",
         [](UserDataSO& u) { return textFailure(u.DeleteMemberData(QStringLiteral("1"), {}, true)); }},
        {"InviteFriend", [](UserDataSO& u) { return textFailure(u.InviteFriend(QStringLiteral("uid"))); }},
        {"AgreeFriendInvite", [](UserDataSO& u) { return textFailure(u.AgreeFriendInvite(QStringLiteral("9"), {})); }},
        {"DeleteMetaAvatar", [](UserDataSO& u) { return textFailure(u.DeleteMetaAvatar(QStringLiteral("5"))); }},
        {"SaveAvatarAuth",
         [](UserDataSO& u) {
             return boolFailure(u.SaveAvatarAuth(QStringLiteral("5"), AvatarAuthStatus::Public, {}));
         }},
        {"SaveAvatarsAuth",
         [](UserDataSO& u) {
             OrderedMap<TempAvatarAuthData> auth;
             auth.insert_or_assign(QStringLiteral("5"), TempAvatarAuthData{});
             return boolFailure(u.SaveAvatarsAuth(auth));
         }},
        {"UpdateAvatarFromId", [](UserDataSO& u) { return boolFailure(u.UpdateAvatarFromId(QStringLiteral("5"))); }},
        {"AddStickerOrder", [](UserDataSO& u) { return pairFailure(u.AddStickerOrder(anOrder())); }},
        {"PostIPStoreStickerGroupOrder",
         [](UserDataSO& u) { return storeOrderFailure(u.PostIPStoreStickerGroupOrder(anOrder(), 30)); }},
        {"RedeemCoupon", [](UserDataSO& u) { return redeemFailure(u.RedeemCoupon(QStringLiteral("C"), false)); }},
        {"RedeemIpstoreCoupon",
         [](UserDataSO& u) { return storeCouponFailure(u.RedeemIpstoreCoupon(QStringLiteral("C"))); }},
        {"SendPaymentInvoiceData",
         [](UserDataSO& u) {
             LocalTempAvatarOrderData order;
             order.avatarId = QStringLiteral("5");
             return nothing(u.SendPaymentInvoiceData(order));
         }},
        {"AddCampaignOrder",
         [](UserDataSO& u) { return pairFailure(u.AddCampaignOrder(QStringLiteral("c1"), QStringLiteral("p1"))); }},
        {"UploadMetaAvatarPicture",
         [creation](UserDataSO& u) { return boolFailure(u.UploadMetaAvatarPicture(creation)); }},
        {"UploadAiCardAndMetaPicture",
         [creation](UserDataSO& u) { return boolFailure(u.UploadAiCardAndMetaPicture(creation)); }},
        {"MetaAvatarPicUploadConfirm",
         [](UserDataSO& u) { return throws(u.MetaAvatarPicUploadConfirm(QStringLiteral("50"), QStringLiteral("5"))); }},
        {"CampaignPicUploadConfirm",
         [](UserDataSO& u) {
             return throws(u.CampaignPicUploadConfirm(QStringLiteral("c1"), QStringLiteral("5"), QStringLiteral("50")));
         }},
        {"UploadMetaAvatarThumbnail",
         [meta](UserDataSO& u) { return throws(u.UploadMetaAvatarThumbnail(meta, QImage(), QImage())); }},
        {"ConfirmAvatarAppearance",
         [meta](UserDataSO& u) { return throws(u.ConfirmAvatarAppearance(meta, 1, 2, {3})); }},
        {"CreratMetaAvatar", [](UserDataSO& u) { return throws(u.CreratMetaAvatar()); }},
        {"UpdateVrcData", [](UserDataSO& u) { return throws(u.UpdateVrcData()); }},
        {"AddAvatar",
         [](UserDataSO& u) { return throws(u.AddAvatar(false, QStringLiteral("r"), QStringLiteral("q"))); }},
        {"UploadAvatarThumbnail",
         [vrc](UserDataSO& u) { return throws(u.UploadAvatarThumbnail(vrc, QImage(), QImage())); }},
    };
    for (const auto& [name, op] : ops)
        EXPECT_TRUE(awaitDeclining(op(user()))) << name << " reported success without an answer";

    // Nothing changed either.
    EXPECT_EQ(user().remoteAvatars.size(), 2u);
    EXPECT_EQ(user().remoteAvatars.front().status, AvatarStatus::Scaned);
    EXPECT_TRUE(user().coupons.empty());
    EXPECT_TRUE(user().DIpStoreTempStickerOrder.empty());
    EXPECT_FALSE(app().mStartCheckMetaStatus);
    EXPECT_EQ(user().MainMenuAvatarId(), mainBefore);
}
