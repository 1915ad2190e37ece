// The photo confirmation after a failed upload and on a return: both photos stay with the
// screen, so either can still be sent.
#include "app/QuibixApp.h"
#include "app/records/Avatars.h"
#include "screens/avatar/create/UIConfirmPhotoPanel.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace {
QImage filled(Qt::GlobalColor colour)
{
    QImage image(8, 8, QImage::Format_RGBA8888);
    image.fill(colour);
    return image;
}
} // namespace

TEST(ConfirmPhoto, AfterAFailedUploadFilterOffSendsThePhotoAsTakenAndAReturnKeepsBoth)
{
    TestApp t;
    UIConfirmPhotoPanel confirm;
    confirm.Init(&t.app());
    const QImage taken = filled(Qt::red), smoothed = filled(Qt::green);
    auto record = std::make_shared<TempCreateMetaAvatarData>();
    record->avatarId = QStringLiteral("m1");
    record->photo = taken;
    auto copy = std::make_shared<TempCreateMetaAvatarData>(*record);
    copy->photo = smoothed;
    confirm.OnOpen({record, copy});
    ASSERT_EQ(confirm.shownPhoto(), smoothed) << "the filter is on at first";

    t.await(confirm.ConfirmPhoto()); // no back end: the upload fails
    EXPECT_EQ(record->photo, smoothed) << "filter on sends the smoothed photo";
    EXPECT_TRUE(confirm.Interactable()) << "the user may try again";
    confirm.OnBeautyBtnClick();
    EXPECT_EQ(confirm.shownPhoto(), taken) << "the photo as taken is still there";
    t.await(confirm.ConfirmPhoto());
    EXPECT_EQ(record->photo, taken) << "filter off sends it";

    // Coming back without parameters: the same photos, the filter on again.
    confirm.OnClose();
    confirm.OnOpen({});
    EXPECT_TRUE(confirm.beautyOn());
    EXPECT_EQ(confirm.shownPhoto(), smoothed);
    confirm.OnBeautyBtnClick();
    EXPECT_EQ(confirm.shownPhoto(), taken);
}
