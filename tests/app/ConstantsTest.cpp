// Addresses built from settings and the stored language; analytics values that bind.
#include "app/FirebaseConst.h"
#include "app/GameConst.h"
#include "app/PlayerPrefs.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

TEST(Constants, PagesFollowTheStoredLanguage)
{
    TestApp t;
    EXPECT_EQ(GameConst::PageForStoredLocale(GameConst::Url_PrivacyFormat()),
              QStringLiteral("http://127.0.0.1:8700/site/zh/appPrivacy/")); // never stored
    t.app().prefs().SetInt(GameConst::Key_Locale, 2);
    EXPECT_EQ(GameConst::PageForStoredLocale(GameConst::Url_TermsFormat()),
              QStringLiteral("http://127.0.0.1:8700/site/ja/appTerms/"));
    t.app().prefs().SetInt(GameConst::Key_Locale, 7);
    EXPECT_EQ(GameConst::PageForStoredLocale(GameConst::Url_pelkoPaymentSetting()),
              QStringLiteral("http://127.0.0.1:8700/site/zh/pelko-redeem/"));
    EXPECT_EQ(GameConst::Url_eInvoice(), QStringLiteral("http://127.0.0.1:8700/pages/einvoice"));
}

TEST(Constants, OrderStatesLogTheirOwnValues)
{
    // The state Fail (2) logs "已上架" and Launch (3) logs "未通過", as the reports expect.
    EXPECT_EQ(FirebaseConst::Value_StickerOrderState_Fail, QStringLiteral("已上架"));
    EXPECT_EQ(FirebaseConst::Value_StickerOrderState_Launch, QStringLiteral("未通過"));
    EXPECT_EQ(FirebaseConst::Value_IpStore_BuyGifReview, QStringLiteral("訂單完成下載貼圖 "));
    EXPECT_EQ(GameConst::Gray_6E, QColor(110, 110, 100));
}
