// The greeting-card campaign as a user meets it: the free card from the home entry through
// consent, gender, selfie and waiting to a video in the album; a failed selfie retaken and an
// exclusive card ordered; a campaign link to the same video, and a campaign that ends while its
// page is open.
#include "../engine/media/Probe.h"
#include "app/PhoneServices.h"
#include "app/QuibixApp.h"
#include "app/files/FileManager.h"
#include "app/net/API_Events.h"
#include "app/store/UserDataSO.h"
#include "platform/desktop/DesktopCamera.h"
#include "platform/desktop/DesktopGallery.h"
#include "screens/avatar/card/UIAICardCampaignPanel.h"
#include "screens/avatar/create/UICameraPanel.h"
#include "support/Journey.h"

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <gtest/gtest.h>

namespace {

/// An album of its own, so that the card's video can be found and read.
QString useOwnAlbum(Journey& j, const QTemporaryDir& dir)
{
    const QString album = dir.filePath(QStringLiteral("Quibix"));
    j.app().phone().setGallery(
        std::make_unique<platform::desktop::DesktopGallery>(album, dir.filePath(QStringLiteral("picked")), nullptr));
    return album;
}

void useCamera(Journey& j, const QString& picture)
{
    j.app().phone().setCamera(std::make_unique<platform::desktop::DesktopCamera>(picture));
}

/// A camera that sees only a wall: production finds no face in its photos.
QString wallPicture(const QTemporaryDir& dir)
{
    const QString wall = dir.filePath(QStringLiteral("wall.png"));
    QImage flat(300, 600, QImage::Format_RGB32);
    flat.fill(QColor(0xd0, 0xd0, 0xc8));
    flat.save(wall);
    return wall;
}

void allowIfAsked(Journey& j)
{
    if (j.waitForControl(QStringLiteral("m_AllowBtn"), 30)) {
        j.tap(QStringLiteral("m_AllowBtn"));
        ASSERT_TRUE(j.waitUntil([&] { return !j.isShown(QStringLiteral("m_AllowBtn")); }));
    }
}

/// On the camera: allows it, takes the photo and sends it from the confirmation.
void takeAndSendTheSelfie(Journey& j, bool screenshots)
{
    ASSERT_TRUE(j.waitForPanel("UICameraPanel"));
    allowIfAsked(j);
    auto* camera = static_cast<UICameraPanel*>(j.settledPanel());
    ASSERT_TRUE(j.waitUntil([&] { return camera->cameraReady(); }));
    j.tap(QStringLiteral("capturePhotoButton"));
    if (j.waitForControl(QStringLiteral("m_AllowBtn"), 30)) {
        allowIfAsked(j);
        j.tap(QStringLiteral("capturePhotoButton"));
    }
    ASSERT_TRUE(j.waitForPanel("UIConfirmPhotoPanel"));
    if (j.isShown(QStringLiteral("m_InstructionKnowBtn")))
        j.tap(QStringLiteral("m_InstructionKnowBtn"));
    if (screenshots)
        j.screenshot(QStringLiteral("UIConfirmPhotoPanel_AICard"));
    j.tap(QStringLiteral("confirmButton"));
}

/// The free card from the campaign page: consent, gender and the selfie.
void makeTheFreeCard(Journey& j, const QString& genderBtn, bool screenshots)
{
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_CreateFreeBtn")));
    if (screenshots)
        j.screenshot(QStringLiteral("UIAICardCampaignPanel"));
    j.tap(QStringLiteral("m_CreateFreeBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("agreeTermsToggle")));
    if (j.isShown(QStringLiteral("useSelfPhotoToggle")))
        j.tap(QStringLiteral("useSelfPhotoToggle"));
    j.tap(QStringLiteral("agreeTermsToggle"));
    if (screenshots)
        j.screenshot(QStringLiteral("UIAICardAgreePanel"));
    j.tap(QStringLiteral("cardAgreeConfirmBtn"));
    ASSERT_TRUE(j.waitForControl(genderBtn));
    EXPECT_FALSE(j.isShown(QStringLiteral("genderConfirmBtn"))) << "no gender is chosen beforehand";
    j.tap(genderBtn);
    j.tap(QStringLiteral("genderConfirmBtn"));
    takeAndSendTheSelfie(j, screenshots);
}

/// Home, whose campaign refresh notes the card in production; the sandbox then makes the cards
/// and the poll brings the result dialog, whose button leads to the page.
void produceAndFollowTheDialog(Journey& j, const QString& homeBtn)
{
    ASSERT_TRUE(j.waitForControl(homeBtn));
    j.tap(homeBtn);
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    ASSERT_TRUE(j.waitUntil([&] {
        const auto& held = j.app().UserData().ProductionProgress();
        return held && std::ranges::any_of(*held, [](const AICardProgressData& c) { return c.status == 2; });
    })) << "home noted the card in production";
    j.sandbox()->call("POST", QStringLiteral("/control/force"), R"({"step":"cards"})");
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_YesBtn"), 3000)) << "the poll sees the card finished";
    j.tap(QStringLiteral("m_YesBtn"));
    ASSERT_TRUE(j.waitForPanel("UIAICardCampaignPanel"));
}

/// Scrolls the page down until `name` is on screen, as a thumb would.
bool scrolledTo(Journey& j, const QString& name)
{
    for (int tries = 0; tries < 4; ++tries) {
        if (j.waitForControl(name, 60))
            return true;
        j.drag(QStringLiteral("scrollRect"), {0, -400});
    }
    return j.waitForControl(name, 60);
}

QStringList videosIn(const QString& album)
{
    return QDir(album).entryList({QStringLiteral("*.mp4")}, QDir::Files);
}

/// The finished free card on the page: its selfie shows, and its download leaves one video in
/// the album that reads as a card's (square, 8 per second, the last picture held for a second).
void saveTheCardAsAVideo(Journey& j, const QString& album, const QString& productCode, const QString& screenshot = {})
{
    const QString download = QStringLiteral("m_Download.") + productCode;
    ASSERT_TRUE(j.waitForControl(download)) << "the finished free card can be saved";
    auto* page = static_cast<UIAICardCampaignPanel*>(j.settledPanel());
    UIAICardContentAction& tile = page->allCards()->freeAICard;
    EXPECT_TRUE(j.waitUntil([&] { return !tile.m_NoThumbnail.visible(); })) << "the tile shows the selfie";
    EXPECT_FALSE(tile.m_thumbnailImage.textureSize().isEmpty());
    if (!screenshot.isEmpty()) {
        j.frames(30); // the pictures decode off the main thread
        j.screenshot(screenshot);
    }
    j.tap(download);
    allowIfAsked(j);
    ASSERT_TRUE(j.waitUntil([&] { return videosIn(album).size() == 1; }, 3000));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_YesBtn"))) << "the success dialog";
    j.tap(QStringLiteral("m_YesBtn"));

    const QJsonObject info = probe(QDir(album).filePath(videosIn(album).front()));
    const QJsonObject video = stream(info, QStringLiteral("video"));
    EXPECT_EQ(video.value(QStringLiteral("width")).toInt(), 720);
    EXPECT_EQ(video.value(QStringLiteral("height")).toInt(), 720);
    EXPECT_EQ(video.value(QStringLiteral("r_frame_rate")).toString(), QStringLiteral("8/1"));
    EXPECT_EQ(video.value(QStringLiteral("nb_read_frames")).toString(), QStringLiteral("23"));
    EXPECT_NEAR(info.value(QStringLiteral("format")).toObject().value(QStringLiteral("duration")).toString().toDouble(),
                2.875, 0.01);
    EXPECT_TRUE(stream(info, QStringLiteral("audio")).isEmpty()) << "a card has no sound";
    EXPECT_TRUE(QDir(FileManager::Path_EditTempVideo()).entryList({QStringLiteral("*.mp4")}, QDir::Files).isEmpty())
        << "the temporary video is gone";
}

} // namespace

TEST(CardJourney, AFreeCardFromTheHomeEntryEndsAsAVideoInTheAlbum)
{
    Journey j;
    QTemporaryDir dir;
    const QString album = useOwnAlbum(j, dir);
    j.signInAsNewMember();
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_AICardBtn"))) << "the open campaign shows its entry";
    j.tap(QStringLiteral("m_AICardBtn"));
    ASSERT_TRUE(j.waitForPanel("UIAICardCampaignPanel"));
    makeTheFreeCard(j, QStringLiteral("femaleBtn"), true);
    ASSERT_TRUE(j.waitForPanel("UIAICardLoadingPanel"));
    j.screenshot(QStringLiteral("UIAICardLoadingPanel"));

    produceAndFollowTheDialog(j, QStringLiteral("m_HomeBtn"));
    EXPECT_TRUE(j.waitUntil([&] { return j.isShown(QStringLiteral("m_Buy.newyear_lion")); }))
        << "the exclusive cards are offered";
    saveTheCardAsAVideo(j, album, QStringLiteral("newyear_ovt_f"), QStringLiteral("UIAICardCampaignPanel_Cards"));
    expectNoQmlWarnings();
}

TEST(CardJourney, AFailedSelfieIsRetakenAndAnExclusiveCardOrdered)
{
    Journey j;
    QTemporaryDir dir;
    useCamera(j, wallPicture(dir));
    j.signInAsNewMember();
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_AICardBtn")));
    j.tap(QStringLiteral("m_AICardBtn"));
    ASSERT_TRUE(j.waitForPanel("UIAICardCampaignPanel"));
    makeTheFreeCard(j, QStringLiteral("maleBtn"), false);
    ASSERT_TRUE(j.waitForPanel("UIAICardLoadingPanel"));
    produceAndFollowTheDialog(j, QStringLiteral("m_HomeBtn"));

    // The failed free card: only its retake, no exclusive cards yet.
    const QString retakeFree = QStringLiteral("m_ReCapture.newyear_ovt_m");
    ASSERT_TRUE(j.waitForControl(retakeFree));
    EXPECT_FALSE(j.isShown(QStringLiteral("m_Buy.newyear_lion")));
    j.screenshot(QStringLiteral("UIAICardCampaignPanel_Failed"));
    useCamera(j, QString()); // the painted sample face
    j.tap(retakeFree);
    ASSERT_TRUE(j.waitForControl(QStringLiteral("reCaptureConfirmBtn")));
    EXPECT_TRUE(static_cast<UIAICardCampaignPanel*>(j.settledPanel())->reCaptureSheet()->userGender() ==
                AvatarGender::Male)
        << "the retake keeps the free card's gender";
    j.tap(QStringLiteral("reCaptureConfirmBtn"));
    takeAndSendTheSelfie(j, false);
    ASSERT_TRUE(j.waitForPanel("UIAICardLoadingPanel"));
    produceAndFollowTheDialog(j, QStringLiteral("m_HomeBtn"));

    // An exclusive card: ordered, then made from a selfie of its own.
    const QString buy = QStringLiteral("m_Buy.newyear_lion");
    ASSERT_TRUE(scrolledTo(j, buy));
    j.tap(buy);
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_YesBtn"))) << "the order is placed";
    j.tap(QStringLiteral("m_YesBtn"));
    const QString retakeLion = QStringLiteral("m_ReCapture.newyear_lion");
    ASSERT_TRUE(scrolledTo(j, retakeLion));
    j.tap(retakeLion);
    ASSERT_TRUE(j.waitForControl(QStringLiteral("reCaptureConfirmBtn")));
    j.tap(QStringLiteral("reCaptureConfirmBtn"));
    takeAndSendTheSelfie(j, false);
    ASSERT_TRUE(j.waitForPanel("UIAICardCampaignPanel"));
    EXPECT_TRUE(scrolledTo(j, QStringLiteral("m_Progress.newyear_lion"))) << "the exclusive card is being made";
    expectNoQmlWarnings();
}

TEST(CardJourney, ACampaignLinkLeadsToAVideoAndTheEndedCampaignIsMetOnThePage)
{
    Journey j;
    QTemporaryDir dir;
    const QString album = useOwnAlbum(j, dir);
    j.signInAsNewMember();
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_AICardBtn")));
    j.app().OnDeepLinkActivated(QStringLiteral("https://quibix.example/campaign_newyear"), false);
    ASSERT_TRUE(j.waitForPanel("UIAICardCampaignPanel"));
    makeTheFreeCard(j, QStringLiteral("maleBtn"), false);
    ASSERT_TRUE(j.waitForPanel("UIAICardLoadingPanel"));
    produceAndFollowTheDialog(j, QStringLiteral("m_HomeBtn"));
    saveTheCardAsAVideo(j, album, QStringLiteral("newyear_ovt_m"));

    // The campaign ends while the page is open: the next action on it says so and leads home.
    j.sandbox()->call("POST", QStringLiteral("/control/campaign"), R"({"campCode":"campaign-newyear","status":3})");
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_Download.newyear_ovt_m")));
    j.tap(QStringLiteral("m_Download.newyear_ovt_m"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_YesBtn")));
    EXPECT_STREQ(j.settledPanel()->metaObject()->className(), "UIAICardCampaignPanel") << "the page's own dialog";
    j.screenshot(QStringLiteral("UIAICardCampaignPanel_Ended"));
    j.tap(QStringLiteral("m_YesBtn"));
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    EXPECT_EQ(videosIn(album).size(), 1) << "nothing more was saved";
    EXPECT_TRUE(j.waitUntil([&] { return !j.isShown(QStringLiteral("m_AICardBtn")); })) << "the entry is gone";
    expectNoQmlWarnings();
}
