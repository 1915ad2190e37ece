#include "journeys/Sweeps.h"

#include "app/PhoneServices.h"
#include "app/net/API.h"
#include "app/records/AES.h"
#include "app/store/UserDataSO.h"
#include "app/ui/overlays/UIPhoneSheets.h"
#include "journeys/StoreOrders.h"
#include "platform/desktop/DesktopGallery.h"
#include "support/Journey.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

void useAlbumIn(Journey& j, const QTemporaryDir& dir)
{
    // Picking still goes through the phone's own picker, as the app's album does.
    UIGalleryPicker* picker = j.app().phone().galleryPicker();
    j.app().phone().setGallery(std::make_unique<platform::desktop::DesktopGallery>(
        dir.filePath(QStringLiteral("album")), dir.filePath(QStringLiteral("picked")),
        [picker](platform::MediaKind kind, std::function<void(const QString&)> chosen) {
            picker->Show(kind == platform::MediaKind::Video, std::move(chosen));
        }));
}

bool expectSettles(Journey& j)
{
    const auto maskDown = [&] { return !j.isShown(QStringLiteral("UILoadingMask")); };
    bool settled = j.waitUntil(maskDown, StepFrames);
    EXPECT_TRUE(settled) << "the loading mask stays up";
    if (j.whyNotTappable(QStringLiteral("m_YesBtn")).isEmpty())
        j.tap(QStringLiteral("m_YesBtn"));
    const bool panel = j.waitUntil([&] { return j.settledPanel() != nullptr; }, StepFrames);
    EXPECT_TRUE(panel) << "no panel settles";
    // The screen that the answer uncovers may refresh under its mask first.
    const bool uncovered = j.waitUntil(maskDown, StepFrames);
    EXPECT_TRUE(uncovered) << "the loading mask stays up after the answer";
    const bool reachable = j.waitUntil([&] { return !j.reachableControls().empty(); }, StepFrames);
    EXPECT_TRUE(reachable) << "no control takes a tap: "
                           << j.whyNotTappable(QStringLiteral("CanvasNormal")).toStdString();
    return settled && panel && uncovered && reachable;
}

void expectNothingFalse(Journey& j, const AskedByTaps& asked)
{
    const UserDataSO& user = j.app().UserData();
    if (user.IsLogin()) {
        const QString token = AES::DecryptStringcbc(user.AccessToken(), user.MemberId());
        EXPECT_TRUE(j.sandbox()->call("GET", QStringLiteral("/control/state/tokens")).json().object().contains(token))
            << "signed in with a token the sandbox did not issue";
    }
    EXPECT_LE(bodiesPosted(j, API::Url_IPStore_StickerGroupOrder).size(), asked.orders)
        << "more orders posted than taps asked for";
    EXPECT_LE(bodiesPosted(j, API::Url_AvatarOrderPayment).size(), asked.payments)
        << "more payments posted than taps asked for";
}

int failuresSoFar()
{
    const ::testing::TestResult* result = ::testing::UnitTest::GetInstance()->current_test_info()->result();
    int n = 0;
    for (int i = 0; i < result->total_part_count(); ++i)
        n += result->GetTestPartResult(i).failed();
    return n;
}

std::pair<int, int> placedOrders(Journey& j)
{
    int free = 0, priced = 0;
    const QJsonObject orders = j.sandbox()->call("GET", QStringLiteral("/control/state/stickerOrders")).json().object();
    for (const QJsonValue& value : orders) {
        const QJsonObject order = value.toObject();
        if (!order.value(QStringLiteral("orderNo")).toString().startsWith(QLatin1String("IP")) ||
            !order.value(QStringLiteral("placed")).toBool())
            continue;
        ++(order.value(QStringLiteral("price")).toInt() == 0 ? free : priced);
    }
    return {free, priced};
}
