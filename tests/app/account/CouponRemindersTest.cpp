// Coupon reminders: which coupon is picked, how many reminders it gets and when they fire, on a
// clock the test moves; a focus loss schedules them, a focus gain cancels them.
#include "app/PhoneServices.h"
#include "app/QuibixApp.h"
#include "app/records/Commerce.h"
#include "app/ui/LocaleUtility.h"
#include "app/ui/TextConst.h"
#include "app/ui/overlays/UIPhoneSheets.h"
#include "screens/home/NotificationManager.h"
#include "support/TestApp.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

// End times are read as calendar times without a zone: 2027-03-20 18:00 "as written".
qint64 endAt(int day, int hour)
{
    // UTC serves just to turn the written digits into seconds without a shift.
    return QDateTime(QDate(2027, 3, day), QTime(hour, 0), Qt::UTC).toSecsSinceEpoch();
}

CouponData coupon(std::optional<qint64> end)
{
    CouponData c;
    c.endTime = end;
    return c;
}

// Turns reminders into their distance from the end day, so a reminder on the 19th for an end on
// the 20th gives 1. It also checks that each one fires at noon.
std::vector<int> days(const std::vector<NotificationManager::LocalNotification>& list, const QDate& endDay)
{
    std::vector<int> out;
    for (const auto& n : list) {
        EXPECT_EQ(n.DateTime.time(), QTime(12, 0));
        out.push_back(static_cast<int>(n.DateTime.date().daysTo(endDay)));
    }
    return out;
}

} // namespace

TEST(CouponReminders, RemindersBeforeTheEndDaysNoon)
{
    const QDateTime now(QDate(2027, 3, 10), QTime(9, 0)); // the phone's local time
    struct Case {
        int endDay, endHour;
        std::vector<int> expected;
    };
    // Seen from the 10th, an end on the 20th leaves room for reminders on the 19th, 17th and 13th.
    // An end on the 15th loses the seven-day one, whose date would be the 8th. An end on the 11th
    // gets none, although noon on the 10th is still three hours ahead: one day left is too close
    // even for the one-day reminder.
    for (const Case& c :
         {Case{20, 10, {1, 3, 7}}, Case{15, 18, {1, 3}}, Case{12, 18, {1}}, Case{11, 18, {}}, Case{10, 10, {}}}) {
        const auto list = NotificationManager::CouponNotifications({coupon(endAt(c.endDay, c.endHour))}, now);
        EXPECT_EQ(days(list, QDate(2027, 3, c.endDay)), c.expected) << "end day " << c.endDay;
    }
}

TEST(CouponReminders, TheSoonestEndWinsAndCouponsWithoutEndAreSkipped)
{
    const QDateTime now(QDate(2027, 3, 1), QTime(9, 0));
    const auto list = NotificationManager::CouponNotifications(
        {coupon(endAt(28, 10)), coupon(std::nullopt), coupon(endAt(20, 10)), coupon(endAt(25, 10))}, now);
    // Three reminders in all means that one coupon is chosen and the others add none.
    ASSERT_EQ(list.size(), 3u);
    // The list starts with the reminder nearest to the end: the 19th, one day before the soonest
    // end on the 20th.
    EXPECT_EQ(list.front().DateTime.date(), QDate(2027, 3, 19));
    EXPECT_EQ(list.front().Title, NotificationManager::Coupon_Notification_Infos()[0].Title);
    EXPECT_EQ(list.front().LargeIcon, QStringLiteral("quibix_large_icon"));
    EXPECT_TRUE(NotificationManager::CouponNotifications({coupon(std::nullopt)}, now).empty());
}

TEST(CouponReminders, TheEndTimeIsNotConvertedToTheLocalZone)
{
    // Eight days and one hour apart as written, whatever zone the phone is in.
    const QDateTime now(QDate(2027, 3, 12), QTime(17, 0), QTimeZone("Asia/Taipei"));
    // Read as UTC and converted, 18:00 on the 20th would be 02:00 on the 21st in Taipei, and the
    // reminders would move a day later, giving 0, 2 and 6.
    const auto list = NotificationManager::CouponNotifications({coupon(endAt(20, 18))}, now);
    EXPECT_EQ(days(list, QDate(2027, 3, 20)), (std::vector<int>{1, 3, 7}));
}

TEST(CouponReminders, FocusGainCancelsWhatFocusLossScheduled)
{
    TestApp t;
    NotificationManager& manager = t.app().notificationManager();
    // Puts a reminder in directly, so that the focus gain has something to cancel without a coupon
    // in the wallet.
    t.app().phone().reminders().schedule(
        {1, QStringLiteral("old"), QStringLiteral("old"), QDateTime::currentDateTime(), {}, {}, {}});
    manager.OnApplicationFocus(true);
    EXPECT_TRUE(t.app().phone().reminders().pending().empty());
    // No coupon is held before the wallet was read: nothing to schedule.
    manager.OnApplicationFocus(false);
    EXPECT_TRUE(t.app().phone().reminders().pending().empty());
}

TEST(CouponReminders, AFreshPhoneIsAskedForNotificationsAtStartAndOnlyThen)
{
    QTemporaryDir dir;
    // Both apps below run on this folder, which is how the second one can know the answer given to
    // the first. The empty JSON object stands for a phone on which no question has been answered.
    QDir(dir.path()).mkpath(QStringLiteral("phone"));
    QFile none(dir.filePath(QStringLiteral("phone/permissions.json")));
    ASSERT_TRUE(none.open(QIODevice::WriteOnly));
    none.write("{}");
    none.close();
    {
        TestApp t({}, {}, dir.path());
        UIPermissionPrompt& prompt = *t.app().phone().permissionPrompt();
        EXPECT_FALSE(prompt.isAsking()) << "the question waits for the texts";
        // Switching to the locale already in use is enough to load the texts, and the question
        // follows from that.
        t.await(t.app().ChangeLocale(LocaleUtility::GetCurLocaleId()));
        ASSERT_TRUE(prompt.isAsking());
        EXPECT_EQ(prompt.m_Title.text(), TextConst::Phone_Permission_Notifications());
        EXPECT_FALSE(prompt.m_Title.text().contains(QStringLiteral("FAIL"))) << prompt.m_Title.text().toStdString();
        // A refusal counts as an answer, so neither scheduling nor the next start may repeat the
        // question.
        prompt.m_DenyBtn.click();
        t.app().notificationManager().OnApplicationFocus(false);
        EXPECT_FALSE(prompt.isAsking()) << "scheduling does not ask again";
    }
    // The block above has ended, so the first app is destroyed before this one opens the same
    // folder.
    TestApp again({}, {}, dir.path());
    EXPECT_FALSE(again.app().phone().permissionPrompt()->isAsking()) << "the answer is remembered";
}
