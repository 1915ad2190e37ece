// Where the notification centre's action buttons lead: every notice type whose target screen
// exists opens it, and that screen's close button returns home.
#include "app/QuibixApp.h"
#include "app/store/UserDataSO.h"
#include "screens/home/account/NotificationRoutes.h"
#include "support/Journey.h"

#include <gtest/gtest.h>

TEST(AccountJourney, EveryNoticeWithAScreenLeadsThereAndBackHome)
{
    Journey j;
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_LoginBtn")));
    ASSERT_NO_FATAL_FAILURE(j.signInFurnished());

    using T = NotificationType;
    struct Row {
        T type;
        const char* info;
        const char* screen;
    };
    const Row table[] = {
        {T::Friend, "0", "UIFriendListPanel"},
        {T::Friend, "1", "UIFriendListPanel"},
        {T::Promotion, "", "UICouponPanel"},
        {T::IPSTORE_LINE_TAB, "1", "UIStickerIpStorePanel"},
        {T::IPSTORE_GIF_TAB, "2", "UIStickerIpStorePanel"},
        {T::IPSTORE_LINE_CATEGORY, "999", "UIStickerIpStorePanel"},
        {T::IPSTORE_GIF_CATEGORY, "999", "UIStickerIpStorePanel"},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(row.type) << ", info " << row.info);
        // From the centre, as the notice's action button does.
        ASSERT_TRUE(j.waitUntil([&] { return j.whyNotTappable(QStringLiteral("m_NotificationBtn")).isEmpty(); }));
        j.tap(QStringLiteral("m_NotificationBtn"));
        ASSERT_TRUE(j.waitForPanel("UINotificationPanel"));
        const QString info = QLatin1String(row.info);
        notices::routeFor(&j.app(), row.type, info, true).action(info);
        ASSERT_TRUE(j.waitForPanel(row.screen));
        ASSERT_TRUE(j.waitUntil([&] { return j.whyNotTappable(QStringLiteral("m_CloseBtn")).isEmpty(); }));
        j.tap(QStringLiteral("m_CloseBtn"));
        ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    }
    expectNoQmlWarnings();
}
