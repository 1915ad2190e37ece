// Coupon reminders of a wallet read from the back end: a focus loss schedules them at the end
// day's noon minus 7, 3 and 1 days on the phone's moved clock, the next focus gain cancels them.
#include "SandboxSupport.h"
#include "app/PhoneServices.h"
#include "app/Utility.h"
#include "app/net/API_Coupons.h"
#include "engine/loop/FrameLoop.h"
#include "screens/home/NotificationManager.h"

#include <vector>

using WalletRemindersTest = SandboxTest;

TEST_F(WalletRemindersTest, FocusLossSchedulesBeforeTheEndDaysNoonAndFocusGainCancels)
{
    signInAs(QStringLiteral("pat"));
    ASSERT_TRUE(wait(API::PostCoupon(QStringLiteral("PROMO1"))));
    wait(app().UserData().UpdateCoupons());
    const auto held = app().UserData().ValidCoupons();
    ASSERT_EQ(held.size(), 1u);
    ASSERT_TRUE(held.front().endTime);
    // The end as written, without a zone conversion.
    const QDate endDay = Utility::GetDateTimeFromUnixTimeStamp(*held.front().endTime).date();

    auto& calendar = static_cast<engine::ManualCalendar&>(app().loop().calendar());
    platform::Reminders& phone = app().phone().reminders();
    ASSERT_EQ(phone.channels().size(), 1u);
    EXPECT_EQ(phone.channels().front().id, NotificationManager::Coupon_Notification_Channel_ID);
    EXPECT_EQ(phone.channels().front().importance, 4);

    struct Case {
        int daysBefore;
        std::vector<int> expected;
    };
    for (const Case& c : {Case{10, {1, 3, 7}}, Case{5, {1, 3}}, Case{2, {1}}, Case{1, {}}}) {
        // Midnight of that day on the phone: the whole days left are exactly `daysBefore`.
        calendar.set(QDateTime(endDay.addDays(-c.daysBefore), QTime(0, 0)));
        QuibixApp::OnFocus.raise(false);
        std::vector<int> days;
        for (const platform::Reminder& r : phone.pending()) {
            EXPECT_EQ(r.when.time(), QTime(12, 0));
            EXPECT_EQ(r.channel, NotificationManager::Coupon_Notification_Channel_ID);
            EXPECT_EQ(r.largeIcon, QStringLiteral("quibix_large_icon"));
            days.push_back(static_cast<int>(r.when.date().daysTo(endDay)));
        }
        EXPECT_EQ(days, c.expected) << c.daysBefore << " days before the end";
        QuibixApp::OnFocus.raise(true);
        EXPECT_TRUE(phone.pending().empty()) << c.daysBefore << " days before the end";
    }
}
