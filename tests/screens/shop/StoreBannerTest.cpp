// The banner picture of a store row: shown only when it is current and its picture arrives.
#include "screens/shop/store/StoreCells.h"
#include "support/TestApp.h"

#include <QDateTime>

#include <gtest/gtest.h>

TEST(StoreBanner, AnExpiredBannerOrOneWhosePictureCannotBeFetchedStaysHidden)
{
    TestApp t;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    BannerData current;
    current.startTime = now - 3600;
    current.endTime = now + 3600;
    current.imageUrl = QStringLiteral("http://127.0.0.1:9/banner.png"); // nothing listens there
    BannerData expired = current;
    expired.endTime = now - 60;
    for (const BannerData& banner : {expired, current}) {
        UIStickerIpStoreBanner view;
        view.setEnabled(true);
        EXPECT_FALSE(awaitReal(t, view.Show(banner))) << banner.endTime;
        EXPECT_FALSE(view.Enabled());
    }
}
