// The avatar issue's screens as a user meets them: a new member makes a selfie avatar by taps
// alone, refuses the camera, meets a failed production and retakes, and opens the studio code.
#include "app/PhoneServices.h"
#include "app/QuibixApp.h"
#include "app/records/Avatars.h"
#include "app/store/UserDataSO.h"
#include "app/ui/UIManager.h"
#include "app/ui/UIPanelBase.h"
#include "platform/desktop/DesktopCamera.h"
#include "screens/avatar/create/UICameraPanel.h"
#include "screens/avatar/create/UIConfirmPhotoPanel.h"
#include "screens/avatar/create/UIMetaAvatarResultPanel.h"
#include "screens/avatar/edit/UIMetaEditPanel.h"
#include "screens/avatar/list/UIAvatarListPanel.h"
#include "screens/home/UIMainPanel.h"
#include "support/Journey.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <ZXing/ReadBarcode.h>
#include <gtest/gtest.h>

namespace {
void signInAsNewMember(Journey& j)
{
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    j.tap(QStringLiteral("m_LoginBtn"));
    ASSERT_TRUE(j.waitForPanel("UILoginPanel"));
    j.tap(QStringLiteral("m_GoogleBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_NewMemberBtn")));
    j.tap(QStringLiteral("m_NewMemberBtn"));
    ASSERT_TRUE(j.waitUntil([&] { return j.app().UserData().IsLogin(); }));
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
}

/// From the home screen through the kind chooser, the start screen and its two sheets to the
/// camera, whose permission prompt is then on screen.
void walkToTheCamera(Journey& j, bool screenshots)
{
    j.tap(QStringLiteral("m_SmallAddAvatarBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_MetaBtn")));
    if (screenshots)
        j.screenshot(QStringLiteral("UIAvatarCreateSelect"));
    j.tap(QStringLiteral("m_MetaBtn"));
    ASSERT_TRUE(j.waitForPanel("UIAvatarPreviewPanel"));
    if (screenshots)
        j.screenshot(QStringLiteral("UIAvatarPreviewPanel"));
    j.tap(QStringLiteral("createNewAvatarBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("useSelfPhotoToggle")));
    j.tap(QStringLiteral("useSelfPhotoToggle"));
    j.tap(QStringLiteral("confirmBtn"));
    j.frames(10);
    EXPECT_FALSE(j.isShown(QStringLiteral("femaleBtn"))) << "one consent is not enough";
    j.tap(QStringLiteral("agreeTermsToggle"));
    if (screenshots)
        j.screenshot(QStringLiteral("UIAgreePanel"));
    j.tap(QStringLiteral("confirmBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("femaleBtn")));
    j.tap(QStringLiteral("femaleBtn"));
    if (screenshots)
        j.screenshot(QStringLiteral("UISelectGender"));
    j.tap(QStringLiteral("genderConfirmBtn"));
    ASSERT_TRUE(j.waitForPanel("UICameraPanel"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_AllowBtn")));
}

/// Allows the camera, takes the photo (allowing the album on the first shot) and waits for the
/// confirmation.
void allow(Journey& j)
{
    j.tap(QStringLiteral("m_AllowBtn"));
    ASSERT_TRUE(j.waitUntil([&] { return !j.isShown(QStringLiteral("m_AllowBtn")); }));
}

void takeThePhoto(Journey& j, bool screenshots)
{
    allow(j);
    auto* camera = static_cast<UICameraPanel*>(j.settledPanel());
    ASSERT_TRUE(j.waitUntil([&] { return camera->cameraReady(); }));
    if (screenshots)
        j.screenshot(QStringLiteral("UICameraPanel"));
    j.tap(QStringLiteral("capturePhotoButton"));
    if (j.waitForControl(QStringLiteral("m_AllowBtn"), 30)) {
        allow(j);
        j.tap(QStringLiteral("capturePhotoButton"));
    }
    ASSERT_TRUE(j.waitForPanel("UIConfirmPhotoPanel"));
}

QString readQrCode(const QImage& screenshot)
{
    const QImage grey = screenshot.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                int(grey.bytesPerLine()));
    const ZXing::Result result =
        ZXing::ReadBarcode(view, ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode));
    return result.isValid() ? QString::fromStdWString(result.text()) : QString();
}
} // namespace

TEST(AvatarJourney, ANewMemberMakesASelfieAvatarByTapsAlone)
{
    Journey j;
    signInAsNewMember(j);
    walkToTheCamera(j, true);
    takeThePhoto(j, true);

    auto* confirm = static_cast<UIConfirmPhotoPanel*>(j.settledPanel());
    ASSERT_TRUE(j.isShown(QStringLiteral("m_InstructionKnowBtn"))) << "the filter is explained at first";
    j.screenshot(QStringLiteral("UIConfirmPhotoPanel_Instructions"));
    j.tap(QStringLiteral("m_InstructionKnowBtn"));
    const QImage smoothed = confirm->shownPhoto();
    j.tap(QStringLiteral("m_BeautyBtn"));
    EXPECT_FALSE(confirm->beautyOn());
    EXPECT_NE(confirm->shownPhoto(), smoothed) << "filter off shows the photo as taken";
    j.screenshot(QStringLiteral("UIConfirmPhotoPanel"));
    j.tap(QStringLiteral("m_BeautyBtn"));
    EXPECT_EQ(confirm->shownPhoto(), smoothed);

    j.tap(QStringLiteral("confirmButton"));
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    UserDataSO& user = j.app().UserData();
    ASSERT_EQ(user.MetaAvatars().size(), 1u);
    const QString avatarId = user.MetaAvatars().back()->id;
    EXPECT_EQ(user.DTempCreateMetaAvatarData.at(avatarId)->gender, AvatarGender::Female);

    j.sandbox()->call("POST", QStringLiteral("/control/force"), R"({"step":"production"})");
    ASSERT_TRUE(j.waitUntil(
        [&] {
            const auto metas = user.MetaAvatars();
            return !metas.empty() && int(metas.back()->status) == 1;
        },
        3000))
        << "the poll sees the avatar produced";
    EXPECT_TRUE(j.waitUntil([&] { return !j.isShown(QStringLiteral("m_UnknowIcon")); }, 600))
        << "home shows the new avatar";
    EXPECT_TRUE(j.waitUntil([&] { return j.isShown(QStringLiteral("m_AvatarThumbnail")); }, 600))
        << "with the face of its selfie as its picture";
    j.screenshot(QStringLiteral("UIMainPanel_SelfieAvatar"));

    // The editor, as the reminder that the look is not set opens it: clothes, hair, both
    // sliders, a turn, then the once-only confirmation.
    j.app().OpenPanel<UIMetaEditPanel>({user.MetaAvatars().back()});
    ASSERT_TRUE(j.waitForPanel("UIMetaEditPanel"));
    auto* editor = static_cast<UIMetaEditPanel*>(j.settledPanel());
    EXPECT_TRUE(editor->TagClothes.checked()) << "the editor opens on the clothes";
    // The sample content may offer nothing yet: then there is nothing to tap.
    if (!editor->clothesCells().isEmpty())
        j.tap(editor->clothesCells().back()->objectName());
    j.screenshot(QStringLiteral("UIMetaEditPanel"));
    if (j.isShown(QStringLiteral("TagHair"))) {
        j.tap(QStringLiteral("TagHair"));
        if (!editor->hairCells().isEmpty())
            j.tap(editor->hairCells().back()->objectName());
    }
    // A change of clothes or hair holds input until the avatar wears it.
    ASSERT_TRUE(j.waitUntil([&] { return j.whyNotTappable(QStringLiteral("m_TagFace")).isEmpty(); }, 3000));
    j.tap(QStringLiteral("m_TagFace"));
    j.drag(QStringLiteral("m_UISliderCheek"), {60, 0});
    j.drag(QStringLiteral("m_UISliderCheekbones"), {-60, 0});
    EXPECT_GT(editor->m_UISliderCheek.value(), 0);
    EXPECT_LT(editor->m_UISliderCheekbones.value(), 0);
    j.screenshot(QStringLiteral("UIMetaEditPanel_Face"));
    j.drag(QStringLiteral("m_MetaSelectable"), {-90, 0});
    j.tap(QStringLiteral("m_NextBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_YesBtn")));
    j.tap(QStringLiteral("m_YesBtn"));
    ASSERT_TRUE(j.waitForPanel("UIMainPanel", 3000));
    ASSERT_TRUE(j.waitUntil([&] {
        return !user.MetaAvatars().empty() && user.MetaAvatars().back()->status == AvatarStatus::ThumbnailUploaded;
    })) << "confirmed: the avatar may now be shared";

    // The avatar list shows it on the selfie page, with its sharing state.
    j.app().OpenPanel<UIAvatarListPanel>({AvatarType::MetaPerson});
    ASSERT_TRUE(j.waitForPanel("UIAvatarListPanel"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("id_") + avatarId));
    j.screenshot(QStringLiteral("UIAvatarListPanel"));

    // Each sharing right, then Save.
    j.tap(QStringLiteral("id_") + avatarId);
    ASSERT_TRUE(j.waitForPanel("UIAvatarPermissionPanel"));
    j.screenshot(QStringLiteral("UIAvatarPermissionPanel"));
    for (const char* right : {"m_PublicBtn", "m_AuthBtn", "m_PrivateBtn", "m_AuthBtn"}) {
        j.tap(QStringLiteral("m_SelectAuthBtn"));
        ASSERT_TRUE(j.waitForControl(QString::fromLatin1(right)));
        j.tap(QString::fromLatin1(right));
        if (QByteArray(right) == "m_AuthBtn") {
            ASSERT_TRUE(j.waitForControl(QStringLiteral("friendPickerSaveBtn")));
            j.screenshot(QStringLiteral("UIAvatarAuthFriendPicker"));
            j.tap(QStringLiteral("friendPickerSaveBtn"));
        }
        j.frames(30);
    }
    j.tap(QStringLiteral("m_SaveBtn"));
    ASSERT_TRUE(j.waitForPanel("UIAvatarListPanel"));
    ASSERT_TRUE(j.waitUntil([&] { return user.MetaAvatars().back()->authStatus == AvatarAuthStatus::Authorization; }));

    // Deleting it.
    ASSERT_TRUE(j.waitForControl(QStringLiteral("id_") + avatarId));
    j.tap(QStringLiteral("id_") + avatarId);
    ASSERT_TRUE(j.waitForPanel("UIAvatarPermissionPanel"));
    j.tap(QStringLiteral("m_DeleteAvatar"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_YesBtn")));
    j.tap(QStringLiteral("m_YesBtn"));
    ASSERT_TRUE(j.waitForPanel("UIAvatarListPanel"));
    EXPECT_TRUE(j.waitUntil([&] { return !j.find(QStringLiteral("id_") + avatarId); })) << "the list has lost it";
    expectNoQmlWarnings();
}

TEST(AvatarJourney, ARefusedCameraLeadsBackToTheStartScreen)
{
    Journey j;
    signInAsNewMember(j);
    walkToTheCamera(j, false);
    j.tap(QStringLiteral("m_DenyBtn"));
    ASSERT_TRUE(j.waitForPanel("UIAvatarPreviewPanel"));
    expectNoQmlWarnings();
}

TEST(AvatarJourney, ASelfieWithoutAFaceFailsAndTheFailurePageRetakesIt)
{
    Journey j;
    // A camera that sees only a wall: production finds no face.
    QTemporaryDir dir;
    const QString wall = dir.filePath(QStringLiteral("wall.png"));
    QImage flat(300, 600, QImage::Format_RGB32);
    flat.fill(QColor(0xd0, 0xd0, 0xc8));
    ASSERT_TRUE(flat.save(wall));
    j.app().phone().setCamera(std::make_unique<platform::desktop::DesktopCamera>(wall));

    signInAsNewMember(j);
    walkToTheCamera(j, false);
    takeThePhoto(j, false);
    j.tap(QStringLiteral("m_InstructionKnowBtn"));
    j.tap(QStringLiteral("confirmButton"));
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    UserDataSO& user = j.app().UserData();
    const QString avatarId = user.MetaAvatars().back()->id;
    j.sandbox()->call("POST", QStringLiteral("/control/force"), R"({"step":"production"})");
    ASSERT_TRUE(j.waitUntil(
        [&] { return user.DTempCreateMetaAvatarData.at(avatarId)->statusMeta == MetaAvatarStatus::Fail; }, 3000));

    // The failure notice leads here, as the notification centre jumps.
    j.app().JumpToPanel<UIMetaAvatarResultPanel>(true, {user.MetaAvatars().back()});
    ASSERT_TRUE(j.waitForPanel("UIMetaAvatarResultPanel"));
    j.screenshot(QStringLiteral("UIMetaAvatarResultPanel"));
    j.tap(QStringLiteral("m_TryAgainBtn"));
    ASSERT_TRUE(j.waitForPanel("UICameraPanel"));
    auto* camera = static_cast<UICameraPanel*>(j.settledPanel());
    EXPECT_EQ(camera->record(), user.DTempCreateMetaAvatarData.at(avatarId)) << "the same creation record";
    expectNoQmlWarnings();
}

TEST(AvatarJourney, TheStudioChoiceShowsACodeThatReadsBackFromTheScreen)
{
    Journey j;
    signInAsNewMember(j);
    j.tap(QStringLiteral("m_SmallAddAvatarBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_VRCBtn")));
    j.tap(QStringLiteral("m_VRCBtn"));
    ASSERT_TRUE(j.waitForPanel("UIScanQRCodePanel"));
    ASSERT_TRUE(
        j.waitUntil([&] { return !readQrCode(j.screenshot(QStringLiteral("UIScanQRCodePanel"))).isEmpty(); }, 300));
    expectNoQmlWarnings();
}
