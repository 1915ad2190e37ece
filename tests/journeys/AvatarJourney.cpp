// The avatar issue's screens as a user meets them: a new member makes a selfie avatar by taps
// alone, refuses the camera, meets a failed production and retakes, has a studio scan and
// deletes it with five taps on the podium.
#include "app/AppWindow.h"
#include "app/PhoneServices.h"
#include "app/QuibixApp.h"
#include "app/net/API.h"
#include "app/records/Avatars.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/UIManager.h"
#include "app/ui/UIPanelBase.h"
#include "app/ui/overlays/UIDialog.h"
#include "engine/scene/Node.h"
#include "platform/Camera.h"
#include "platform/desktop/DesktopCamera.h"
#include "screens/avatar/create/UIAvatarCreationPanel.h"
#include "screens/avatar/create/UICameraPanel.h"
#include "screens/avatar/create/UIConfirmPhotoPanel.h"
#include "screens/avatar/edit/UIMetaEditPanel.h"
#include "screens/avatar/list/UIAvatarListPanel.h"
#include "screens/home/UIMainPanel.h"
#include "support/Journey.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QQuickItem>
#include <QTemporaryDir>

#include <ZXing/ReadBarcode.h>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

/// The names that the editor's `cells` show cut short under their pictures, one a line.
std::string cutNames(const Journey& j, const QList<QObject*>& cells)
{
    QStringList cut;
    for (QObject* cell : cells) {
        const QQuickItem* tile = j.find(cell->objectName());
        for (const QQuickItem* child : tile ? tile->childItems() : QList<QQuickItem*>())
            if (child->inherits("QQuickText") && child->property("truncated").toBool())
                cut << child->property("text").toString();
    }
    return cut.join(QLatin1Char('\n')).toStdString();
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
    if (screenshots) {
        j.screenshot(QStringLiteral("UICameraPanel"));
        // The photo tips, opened for information: a close button, pages that follow the finger.
        j.tap(QStringLiteral("infoButton"));
        ASSERT_TRUE(j.waitForControl(QStringLiteral("closeBtn")));
        EXPECT_FALSE(j.isShown(QStringLiteral("creataAvatarBtn")));
        j.drag(QStringLiteral("tipPage"), {-300, 0});
        EXPECT_TRUE(j.waitUntil([&] { return camera->tips()->selectedDot() == 1; })) << "the dots follow the page";
        j.frames(15); // the page snaps into place
        j.screenshot(QStringLiteral("UICapturePhotoTipPanel"));
        j.tap(QStringLiteral("closeBtn"));
        ASSERT_TRUE(j.waitUntil([&] { return j.whyNotTappable(QStringLiteral("capturePhotoButton")).isEmpty(); }));
    }
    j.tap(QStringLiteral("capturePhotoButton"));
    if (j.waitForControl(QStringLiteral("m_AllowBtn"), 30)) {
        allow(j);
        j.tap(QStringLiteral("capturePhotoButton"));
    }
    ASSERT_TRUE(j.waitForPanel("UIConfirmPhotoPanel"));
}

/// Points the camera at `picture`, saved in `dir`.
void filmPicture(Journey& j, const QImage& picture, const QTemporaryDir& dir)
{
    const QString file = dir.filePath(QStringLiteral("filmed.png"));
    ASSERT_TRUE(picture.save(file));
    j.app().phone().setCamera(std::make_unique<platform::desktop::DesktopCamera>(file));
}

/// A new member sends a selfie of what the camera films and is back home while it is made.
void sendASelfie(Journey& j)
{
    j.signInAsNewMember();
    walkToTheCamera(j, false);
    takeThePhoto(j, false);
    j.tap(QStringLiteral("m_InstructionKnowBtn"));
    j.tap(QStringLiteral("confirmButton"));
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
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
/// The deep brown skin of the portrait that the camera films: a person's tone that no sample
/// content wears, darker than the home stage's peach and orange and lighter than the hair.
const QColor PortraitSkin(0xA8, 0x6A, 0x42);

/// Pixels of `image` inside `area` whose colour is the portrait's skin, lit or in shade.
int skinPixels(const QImage& image, const QRect& area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += c.hsvHue() >= 12 && c.hsvHue() <= 34 && c.hsvSaturationF() > 0.45 && c.hsvSaturationF() < 0.8 &&
                 c.valueF() > 0.42 && c.valueF() < 0.8;
        }
    return n;
}

/// The next request of `method` to `path` fails as a server error.
void failNext(Journey& j, const char* method, const QString& path)
{
    const QJsonObject fault{{QStringLiteral("kind"), QStringLiteral("fail")},
                            {QStringLiteral("method"), QString::fromLatin1(method)},
                            {QStringLiteral("path"), path}};
    ASSERT_EQ(j.sandbox()->call("POST", QStringLiteral("/control/fault"), QJsonDocument(fault).toJson()).status, 200);
}

/// Requests of `method` to `path` that the sandbox has seen.
int requestsTo(Journey& j, const char* method, const QString& path)
{
    int n = 0;
    for (const QJsonValue& entry : j.sandbox()->call("GET", QStringLiteral("/control/log")).json().array())
        n += entry[QStringLiteral("method")] == QString::fromLatin1(method) && entry[QStringLiteral("path")] == path;
    return n;
}

/// The sandbox finishes making the newest avatar; whether the app's poll then sees it made.
bool producedSeen(Journey& j)
{
    j.sandbox()->call("POST", QStringLiteral("/control/force"), R"({"step":"production"})");
    UserDataSO& user = j.app().UserData();
    return j.waitUntil(
        [&] {
            const auto metas = user.MetaAvatars();
            return !metas.empty() && int(metas.back()->status) == 1;
        },
        3000);
}

/// From home, as the reminder that the look is not set opens it, to the editor.
UIMetaEditPanel* openTheEditor(Journey& j)
{
    // Home takes taps again once its avatar is on the stage.
    if (!j.waitUntil([&] { return j.whyNotTappable(QStringLiteral("m_ARBtn")).isEmpty(); }))
        return nullptr;
    j.tap(QStringLiteral("m_ARBtn"));
    if (!j.waitForControl(QStringLiteral("m_YesBtn")))
        return nullptr;
    j.tap(QStringLiteral("m_YesBtn"));
    if (!j.waitForPanel("UIMetaEditPanel"))
        return nullptr;
    return static_cast<UIMetaEditPanel*>(j.settledPanel());
}

/// Waits until the editor's stage has drawn the avatar as it stands now.
void waitForEditorDrawn(Journey& j, UIMetaEditPanel* editor)
{
    ASSERT_TRUE(j.waitForStageDrawn(editor->stage(), [&] {
        const engine::Node* avatar = j.app().FindChild(QStringLiteral("ARMeta/MetaAvatarCache"));
        return avatar && !avatar->children().empty();
    }));
}

} // namespace

TEST(AvatarJourney, ANewMemberMakesASelfieAvatarByTapsAlone)
{
    Journey j;
    j.signInAsNewMember();
    EXPECT_TRUE(j.waitUntil([&] { return j.isShown(QStringLiteral("MochiTip")); }))
        << "with no avatar yet, Mochi says how to make one";
    // The sheet of ways to make one closes by the back gesture, over home.
    j.tap(QStringLiteral("m_SmallAddAvatarBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_MetaBtn")));
    j.key(Qt::Key_Escape);
    EXPECT_TRUE(j.waitUntil([&] { return !j.isShown(QStringLiteral("m_MetaBtn")); }));
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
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

    // The banner shows the avatar being made, and its page the selfie under the scan line.
    ASSERT_TRUE(j.waitUntil([&] { return j.whyNotTappable(QStringLiteral("m_ActionBtn")).isEmpty(); }, 600));
    EXPECT_FALSE(j.overlap(QStringLiteral("m_AddAvatarBtn"), QStringLiteral("m_UnlockBanner")))
        << "the banner leaves the avatar rail free";
    EXPECT_FALSE(j.isShown(QStringLiteral("MochiTip"))) << "Mochi does not say that there is no avatar";
    j.screenshot(QStringLiteral("UIMainPanel_SelfieInProduction"));
    j.tap(QStringLiteral("m_ActionBtn"));
    ASSERT_TRUE(j.waitForPanel("UIAvatarCreationPanel"));
    EXPECT_FALSE(static_cast<UIAvatarCreationPanel*>(j.settledPanel())->photoImage.textureSize().isEmpty())
        << "the selfie sent";
    j.screenshot(QStringLiteral("UIAvatarCreationPanel"));
    j.tap(QStringLiteral("returnHomepageButton"));
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));

    ASSERT_TRUE(producedSeen(j)) << "the poll sees the avatar produced";
    EXPECT_TRUE(j.waitUntil([&] { return !j.isShown(QStringLiteral("m_UnknowIcon")); }, 600))
        << "home shows the new avatar";
    EXPECT_TRUE(j.waitUntil([&] { return j.isShown(QStringLiteral("m_AvatarThumbnail")); }, 600))
        << "with the face of its selfie as its picture";
    EXPECT_TRUE(j.waitForHomeAvatarDrawn());
    // The camera stands the avatar over the middle three fifths of its view's height: above the
    // banner it stands tall and in the middle, a short screen's too.
    const QRectF view = j.sceneRect(QStringLiteral("m_AvatarStage"));
    EXPECT_GE(0.6 * view.height(), j.window().height() / 5.0) << "the avatar stands tall above the banner";
    EXPECT_NEAR(view.center().x(), j.window().width() / 2.0, j.window().width() / 10.0) << "in the middle of the stage";
    EXPECT_LE(view.bottom() - 0.2 * view.height(), j.sceneRect(QStringLiteral("m_UnlockBanner")).top())
        << "its feet clear of the banner";
    j.screenshot(QStringLiteral("UIMainPanel_SelfieAvatar"));

    // The editor: an outfit that fails to load leaves the earlier one chosen.
    UIMetaEditPanel* editor = openTheEditor(j);
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->TagClothes.checked()) << "the editor opens on the clothes";
    ASSERT_GT(editor->clothesCells().size(), 1) << "a female avatar is offered the female outfits";
    // Named in the screens' language, although the sign-in read them before it told the back
    // end that language: Chinese and Japanese names are written in CJK characters, English ones not.
    for (QObject* cell : editor->clothesCells()) {
        const QString name = static_cast<UIAvatarAppearanceContent*>(cell)->Data->desplayName;
        const bool cjk = std::any_of(name.begin(), name.end(), [](QChar c) { return c.unicode() >= 0x2E80; });
        EXPECT_EQ(cjk, j.app().GetLocale() != 1) << name.toStdString();
    }
    ASSERT_TRUE(j.waitUntil([&] { return !editor->chosenIds().empty(); }, 3000)) << "it starts with an outfit";
    const std::vector<int> starting = editor->chosenIds();
    const auto anotherOutfit = [&] {
        for (QObject* cell : editor->clothesCells())
            if (static_cast<UIAvatarAppearanceContent*>(cell)->Data->id != starting.front())
                return static_cast<UIAvatarAppearanceContent*>(cell);
        return static_cast<UIAvatarAppearanceContent*>(nullptr);
    };
    ASSERT_TRUE(anotherOutfit());
    failNext(j, "POST", API::Url_AvatarAppearanceDownloadUrl);
    j.tap(anotherOutfit()->objectName());
    ASSERT_TRUE(j.waitUntil([&] { return j.whyNotTappable(QStringLiteral("m_TagFace")).isEmpty(); }, 3000));
    EXPECT_EQ(editor->chosenIds(), starting) << "what is sent is what the avatar wears";

    // Left and opened again: clothes, hair, both sliders, a turn, then the once-only
    // confirmation.
    j.tap(QStringLiteral("m_ExitBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_YesBtn")));
    j.tap(QStringLiteral("m_YesBtn"));
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    editor = openTheEditor(j);
    ASSERT_TRUE(editor);
    UIAvatarAppearanceContent* outfit = anotherOutfit();
    const QString chosenOutfit = outfit->Data->code;
    j.tap(outfit->objectName());
    ASSERT_TRUE(j.waitUntil([&] { return j.whyNotTappable(QStringLiteral("m_TagFace")).isEmpty(); }, 3000));
    EXPECT_NE(editor->chosenIds(), starting);
    ASSERT_NO_FATAL_FAILURE(waitForEditorDrawn(j, editor));
    j.screenshot(QStringLiteral("UIMetaEditPanel"));
    EXPECT_EQ(cutNames(j, editor->clothesCells()), "") << "a long name takes two lines";
    QString changed = QStringLiteral("m_TagFace");
    if (j.isShown(QStringLiteral("TagHair"))) {
        // The outfits scrolled down, then the haircuts.
        const QRectF outfits = j.sceneRect(QStringLiteral("m_CellsView"));
        j.swipe({outfits.center().x(), outfits.bottom() - 8}, {outfits.center().x(), outfits.top() + 8});
        j.tap(QStringLiteral("TagHair"));
        if (!editor->hairCells().isEmpty()) {
            // The haircuts open on their first row, wherever the outfits were scrolled to.
            const QString first = editor->hairCells().front()->objectName();
            EXPECT_TRUE(j.sceneRect(QStringLiteral("m_CellsView")).contains(j.sceneRect(first)));
            // A haircut of that row: choosing it scrolls nothing away.
            for (QObject* cell : editor->hairCells())
                if (!static_cast<UIAvatarAppearanceContent*>(cell)->m_CheckmarkGO.visible()) {
                    changed = cell->objectName();
                    break;
                }
            j.tap(changed);
        }
    }
    // A change of clothes or hair holds input until the avatar wears it. The tapped cell is the
    // one to watch: on a small phone the list may have scrolled to it.
    ASSERT_TRUE(j.waitUntil([&] { return j.whyNotTappable(changed).isEmpty(); }, 3000));
    ASSERT_NO_FATAL_FAILURE(waitForEditorDrawn(j, editor));
    j.screenshot(QStringLiteral("UIMetaEditPanel_Hair"));
    EXPECT_EQ(cutNames(j, editor->hairCells()), "");
    j.tap(QStringLiteral("m_TagFace"));
    j.drag(QStringLiteral("m_UISliderCheek"), {60, 0});
    j.drag(QStringLiteral("m_UISliderCheekbones"), {-60, 0});
    EXPECT_GT(editor->m_UISliderCheek.value(), 0);
    EXPECT_LT(editor->m_UISliderCheekbones.value(), 0);
    ASSERT_NO_FATAL_FAILURE(waitForEditorDrawn(j, editor));
    j.screenshot(QStringLiteral("UIMetaEditPanel_Face"));
    j.drag(QStringLiteral("m_MetaSelectable"), {-90, 0});
    const engine::Node* turned = j.app().FindChild(QStringLiteral("ARMeta/MetaAvatarCache"));
    ASSERT_TRUE(turned);
    EXPECT_NEAR(turned->local().rotation.toEulerAngles().y(), 90, 1) << "a degree for each point dragged leftwards";
    const QString lookPath = QString(API::Url_AvatarAppearance_AvatarId).replace(QStringLiteral("{0}"), avatarId);
    // A confirmation that fails: closing the client's error (it offers a retry and the service
    // desk) gives the editor's own, and the editor is still there, mask down.
    const std::vector<int> worn = editor->chosenIds();
    failNext(j, "PUT", lookPath);
    j.tap(QStringLiteral("m_NextBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_YesBtn")));
    j.tap(QStringLiteral("m_YesBtn"));
    UIDialog* dialog = j.app().uiManager().dialog();
    const auto errorShown = [&](bool withServiceDesk) {
        return j.waitUntil(
            [&] {
                return dialog->Interactable() && dialog->m_Title.text() == TextConst::Dialog_Error_Title() &&
                       j.isShown(QStringLiteral("m_NoBtn")) == withServiceDesk &&
                       j.whyNotTappable(QStringLiteral("m_CloseBtn")).isEmpty();
            },
            3000);
    };
    ASSERT_TRUE(errorShown(true)) << "the client's error";
    j.tap(QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(errorShown(false)) << "the editor's error";
    EXPECT_FALSE(j.isShown(QStringLiteral("UILoadingMask")));
    j.tap(QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitUntil([&] { return j.whyNotTappable(QStringLiteral("m_NextBtn")).isEmpty(); }, 3000));
    EXPECT_EQ(editor->chosenIds(), worn) << "the edits are kept";
    j.tap(QStringLiteral("m_NextBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_YesBtn")));
    j.tap(QStringLiteral("m_YesBtn"));
    ASSERT_TRUE(j.waitForPanel("UIMainPanel", 3000));
    EXPECT_EQ(requestsTo(j, "PUT", lookPath), 2) << "the failed confirmation and the one after it; bound once";
    ASSERT_TRUE(j.waitUntil([&] {
        return !user.MetaAvatars().empty() && user.MetaAvatars().back()->status == AvatarStatus::ThumbnailUploaded;
    })) << "confirmed: the avatar may now be shared";
    EXPECT_EQ(user.MetaAvatars().back()->ClothId(), chosenOutfit) << "it wears the outfit tapped";

    // The avatar list, from the personal menu, shows it on the selfie page with its sharing state.
    j.tap(QStringLiteral("m_PersonalInfoBtn"));
    ASSERT_TRUE(j.waitForPanel("UIMyPanel"));
    j.tap(QStringLiteral("m_AvatarListBtn"));
    ASSERT_TRUE(j.waitForPanel("UIAvatarListPanel"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("id_") + avatarId));
    ASSERT_TRUE(j.waitUntil([&] {
        auto* list = qobject_cast<UIAvatarListPanel*>(j.settledPanel());
        return list && list->m_MetaTab.checked();
    })) << "on the selfie page";
    ASSERT_TRUE(j.waitForPictures(QStringLiteral("id_") + avatarId));
    j.screenshot(QStringLiteral("UIAvatarListPanel"));

    // Each sharing right, then Save.
    j.tap(QStringLiteral("id_") + avatarId);
    ASSERT_TRUE(j.waitForPanel("UIAvatarPermissionPanel"));
    ASSERT_TRUE(j.waitUntil([&] { return !j.isShown(QStringLiteral("m_AvatarLoading")); }));
    ASSERT_TRUE(j.waitForPictures(QStringLiteral("m_AvatarPicture")));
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
    EXPECT_TRUE(j.tapBackHome());
    expectNoQmlWarnings();
}

TEST(AvatarJourney, ARefusedCameraLeadsBackToTheStartScreen)
{
    Journey j;
    j.signInAsNewMember();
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
    QImage flat(300, 600, QImage::Format_RGB32);
    flat.fill(QColor(0xd0, 0xd0, 0xc8));
    filmPicture(j, flat, dir);
    sendASelfie(j);
    UserDataSO& user = j.app().UserData();
    const QString avatarId = user.MetaAvatars().back()->id;
    j.sandbox()->call("POST", QStringLiteral("/control/force"), R"({"step":"production"})");
    ASSERT_TRUE(j.waitUntil(
        [&] { return user.DTempCreateMetaAvatarData.at(avatarId)->statusMeta == MetaAvatarStatus::Fail; }, 3000));

    // The banner leads to the failure page.
    ASSERT_TRUE(j.waitUntil([&] { return j.whyNotTappable(QStringLiteral("m_ActionBtn")).isEmpty(); }, 600));
    j.tap(QStringLiteral("m_ActionBtn"));
    ASSERT_TRUE(j.waitForPanel("UIMetaAvatarResultPanel"));
    j.screenshot(QStringLiteral("UIMetaAvatarResultPanel"));
    // The retake, of the painted face this time, makes the avatar.
    j.app().phone().setCamera(std::make_unique<platform::desktop::DesktopCamera>(QString()));
    j.tap(QStringLiteral("m_TryAgainBtn"));
    ASSERT_TRUE(j.waitForPanel("UICameraPanel"));
    auto* camera = static_cast<UICameraPanel*>(j.settledPanel());
    EXPECT_EQ(camera->record(), user.DTempCreateMetaAvatarData.at(avatarId)) << "the same creation record";
    if (j.waitForControl(QStringLiteral("m_AllowBtn"), 30))
        allow(j);
    ASSERT_TRUE(j.waitUntil([&] { return camera->cameraReady(); }));
    j.tap(QStringLiteral("capturePhotoButton"));
    ASSERT_TRUE(j.waitForPanel("UIConfirmPhotoPanel"));
    j.tap(QStringLiteral("confirmButton"));
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    EXPECT_TRUE(producedSeen(j)) << "produced from the retake";
    expectNoQmlWarnings();
}

TEST(AvatarJourney, AStudioScanAndItsFiveTapDeleteBothReadBackFromTheScreen)
{
    Journey j;
    j.signInAsNewMember();
    j.tap(QStringLiteral("m_SmallAddAvatarBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_VRCBtn")));
    j.tap(QStringLiteral("m_VRCBtn"));
    ASSERT_TRUE(j.waitForPanel("UIScanQRCodePanel"));
    QString scanCode;
    ASSERT_TRUE(j.waitUntil(
        [&] { return !(scanCode = readQrCode(j.screenshot(QStringLiteral("UIScanQRCodePanel")))).isEmpty(); }, 300));
    UserDataSO& user = j.app().UserData();
    const auto scanSlots = user.VrcAvatars();
    ASSERT_EQ(scanSlots.size(), 1u);
    EXPECT_EQ(scanCode, scanSlots.front()->qrCodeString) << "the code on screen is the slot's";

    // The studio scans the person; home then shows the scanned avatar.
    j.sandbox()->call("POST", QStringLiteral("/control/force"), R"({"step":"scan"})");
    j.tap(QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    ASSERT_TRUE(j.waitUntil([&] { return !user.ScannedVrcAvatars().empty(); }, 3000));
    ASSERT_TRUE(j.waitUntil([&] { return j.whyNotTappable(QStringLiteral("m_DeleteArea")).isEmpty(); }, 3000));

    // Five quick taps on the podium ask for the delete code.
    j.tap(QStringLiteral("m_DeleteArea"), 4);
    EXPECT_FALSE(j.waitForPanel("UIDeleteQRCodePanel", 20)) << "four taps are not enough";
    j.tap(QStringLiteral("m_DeleteArea"), 5);
    ASSERT_TRUE(j.waitForPanel("UIDeleteQRCodePanel"));
    // The code names the main avatar. (The scan screen made a new slot once the first was used,
    // which the studio may have scanned as well by now.)
    const QString avatarId = user.MainMenuAvatar()->id;
    QString deleteCode;
    ASSERT_TRUE(j.waitUntil(
        [&] { return !(deleteCode = readQrCode(j.screenshot(QStringLiteral("UIDeleteQRCodePanel")))).isEmpty(); },
        300));
    EXPECT_EQ(deleteCode, QStringLiteral(R"({"action":"delete","id":"%1"})").arg(avatarId));

    // Confirmed before the studio has deleted it: the panel stays.
    j.tap(QStringLiteral("m_ConfirmBtn"));
    EXPECT_TRUE(j.waitUntil([&] { return j.isShown(QStringLiteral("UIToast")); }));
    EXPECT_EQ(j.settledPanel()->metaObject()->className(), QByteArray("UIDeleteQRCodePanel"));
    // The studio reads the code off the screen and deletes the avatar; now confirming goes home.
    const QJsonObject read{{QStringLiteral("code"), deleteCode}};
    ASSERT_EQ(j.sandbox()->call("POST", QStringLiteral("/control/studio/delete"), QJsonDocument(read).toJson()).status,
              200);
    j.tap(QStringLiteral("m_ConfirmBtn"));
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    EXPECT_TRUE(j.waitUntil(
        [&] { return std::ranges::none_of(user.VrcAvatars(), [&](const auto& a) { return a->id == avatarId; }); }));
    expectNoQmlWarnings();
}

TEST(AvatarJourney, APortraitOnTheCameraGivesTheAvatarDancingAtHomeItsFace)
{
    // What `scripts/run --camera FILE` does: the camera films a portrait, here of a person whose
    // face, inside the guide, has a skin that no sample content wears.
    Journey j;
    QTemporaryDir dir;
    QImage photo(300, 600, QImage::Format_RGB32);
    photo.fill(QColor(0xe8, 0xe4, 0xdc));
    {
        QPainter p(&photo);
        const QRectF guide = platform::faceGuide();
        const QRectF face(guide.x() * 300, guide.y() * 600, guide.width() * 300, guide.height() * 600);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(PortraitSkin);
        p.drawEllipse(face);
        const QColor hair(0x2A, 0x1A, 0x14);
        p.setBrush(hair);
        p.drawChord(face.adjusted(0, -face.height() * 0.06, 0, -face.height() * 0.6), 0, 180 * 16);
        // Eyes as a photo shows them: the white, a dark iris with its pupil and a glint, the lid
        // and a brow above.
        for (double x : {0.35, 0.65}) {
            const QPointF eye(face.x() + x * face.width(), face.y() + 0.42 * face.height());
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xF4, 0xEE, 0xE8));
            p.drawEllipse(eye, 13, 10);
            p.setBrush(QColor(0x3A, 0x24, 0x18));
            p.drawEllipse(eye, 8, 8.5);
            p.setBrush(QColor(0x10, 0x08, 0x06));
            p.drawEllipse(eye, 3.5, 3.5);
            p.setBrush(Qt::white);
            p.drawEllipse(eye + QPointF(-2.5, -2.5), 2, 2);
            p.setPen(QPen(hair, 2.5, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(eye.x() - 13, eye.y() - 10, 26, 20), 20 * 16, 140 * 16);
            p.setPen(QPen(hair, 3.5, Qt::SolidLine, Qt::RoundCap));
            p.drawArc(QRectF(eye.x() - 15, eye.y() - 27, 30, 16), 30 * 16, 120 * 16);
        }
        p.setPen(QPen(QColor(0x7A, 0x2A, 0x30), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(face.x() + 0.38 * face.width(), face.y() + 0.58 * face.height(), 0.24 * face.width(),
                         0.12 * face.height()),
                  200 * 16, 140 * 16);
    }
    filmPicture(j, photo, dir);
    sendASelfie(j);
    const QRect stage = j.sceneRect(QStringLiteral("m_AvatarStage")).toAlignedRect();
    const int before = skinPixels(j.screenshot(), stage);
    j.sandbox()->call("POST", QStringLiteral("/control/force"), R"({"step":"production"})");
    ASSERT_TRUE(j.waitUntil([&] { return j.isShown(QStringLiteral("m_AvatarThumbnail")); }, 3000));
    ASSERT_TRUE(j.waitUntil([&] { return j.isShown(QStringLiteral("m_AvatarStage")); }, 600));
    const QRect picture = j.sceneRect(QStringLiteral("m_AvatarThumbnail")).toAlignedRect();
    // The avatar comes on the stage once its look is put on, which is made beside the loop.
    QImage home;
    const auto faceOnStage = [&] { return skinPixels(home, stage) - skinPixels(home, picture & stage); };
    EXPECT_TRUE(j.waitUntil([&] {
        home = j.screenshot(QStringLiteral("UIMainPanel_PortraitAvatar"));
        return faceOnStage() > before + 150;
    })) << "the avatar on the stage has that face";
    EXPECT_GT(skinPixels(home, picture), picture.width() * picture.height() / 8) << "its picture is that face";
    expectNoQmlWarnings();
}
