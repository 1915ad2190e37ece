#include "journeys/Sweeps.h"

#include "app/PhoneServices.h"
#include "app/net/API.h"
#include "app/records/AES.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/UIManager.h"
#include "app/ui/UIPanelBase.h"
#include "app/ui/overlays/UIDialog.h"
#include "app/ui/overlays/UIPhoneSheets.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Tween.h"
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

namespace {
bool dialogAsks(Journey& j)
{
    const UIDialog& dialog = *j.app().uiManager().dialog();
    return dialog.isShowing() && dialog.Interactable();
}

// What keeps the top panel from settling, for a failure to name.
std::string unsettled(Journey& j)
{
    UIManager& ui = j.app().uiManager();
    const UIPanelBase* top = ui.CurrentPanel();
    std::string why = top ? top->metaObject()->className() : "no panel";
    if (ui.IsLoadingPage())
        why += ", the panel manager is busy";
    if (top && !top->Interactable())
        why += ", it takes no input";
    if (top && j.app().loop().tweens().isRunning(top))
        why += ", it is still moving";
    if (ui.dialog()->isShowing())
        why += ", under a dialog";
    return why;
}

/// The phone's sheets that wait for an answer, each said as shown or unseen.
std::string sheetsAsking(Journey& j)
{
    PhoneServices& phone = j.app().phone();
    const std::pair<const char*, UIChoiceSheet*> sheets[] = {{"permission prompt", phone.permissionPrompt()},
                                                             {"share sheet", phone.shareSheetView()},
                                                             {"account chooser", phone.accountChooser()}};
    std::string asking;
    for (const auto& [name, sheet] : sheets)
        if (sheet->isAsking())
            asking += std::string("; the ") + name + (sheet->Enabled() ? " asks" : " asks unseen");
    return asking;
}
} // namespace

bool expectSettles(Journey& j, bool* retried)
{
    const auto maskDown = [&] { return !j.isShown(QStringLiteral("UILoadingMask")); };
    // A save that shares keeps its mask up under the share sheet until the user chooses, as a
    // request that offers a retry waits on its dialog: the sheet gets its cancel.
    const QString shareCancel = QStringLiteral("m_ShareCancelBtn");
    const auto shareAsks = [&] { return j.whyNotTappable(shareCancel).isEmpty(); };
    bool settled = j.waitUntil([&] { return maskDown() || shareAsks(); }, StepFrames);
    if (settled && !maskDown()) {
        j.tap(shareCancel);
        settled = j.waitUntil(maskDown, StepFrames);
    }
    EXPECT_TRUE(settled) << "the loading mask stays up" << sheetsAsking(j);
    if (j.whyNotTappable(QStringLiteral("m_YesBtn")).isEmpty()) {
        if (retried)
            *retried = j.app().uiManager().dialog()->m_YesBtn.text() == TextConst::Dialog_Default_Retry();
        j.tap(QStringLiteral("m_YesBtn"));
    }
    // A dialog that asks takes taps as a panel does; what it answers may wait for it, as a
    // retry does whose request fails again.
    const bool panel = j.waitUntil([&] { return j.settledPanel() != nullptr || dialogAsks(j); }, StepFrames);
    EXPECT_TRUE(panel) << "no panel settles: " << unsettled(j);
    // The screen that the answer uncovers may refresh under its mask first.
    const bool uncovered = j.waitUntil(maskDown, StepFrames);
    EXPECT_TRUE(uncovered) << "the loading mask stays up after the answer" << sheetsAsking(j);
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
