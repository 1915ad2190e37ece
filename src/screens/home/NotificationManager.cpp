/*
 * Turns the coupon that ends soonest into timed reminders. Losing focus computes them with
 * CouponNotifications from the user store's valid coupons and the phone's clock, then hands them
 * one by one to the phone; gaining focus cancels what is pending. Each loss of focus starts from
 * the store's current coupons, so nothing is kept here between runs but the focus listener.
 */
#include "screens/home/NotificationManager.h"

#include "app/AppLogger.h"
#include "app/PhoneServices.h"
#include "app/QuibixApp.h"
#include "app/Utility.h"
#include "app/records/Commerce.h"
#include "app/store/UserDataSO.h"
#include "engine/loop/FrameLoop.h"
#include "platform/Permissions.h"

#include <QTimeZone>

const std::array<NotificationManager::LocalNotificationInfo, 3>& NotificationManager::Coupon_Notification_Infos()
{
    static const std::array<LocalNotificationInfo, 3> infos{{
        {1, QStringLiteral("嗨，您的優惠券效期只剩1天囉！"),
         QStringLiteral("您的優惠券即將失效，準備好跟優惠說掰掰了嗎？點擊看優惠券最後一眼")},
        {3, QStringLiteral("嗨，您的優惠券3天後要過期囉！"),
         QStringLiteral("怕你錯過了優惠，再次提醒您一下，點擊查看優惠")},
        {7, QStringLiteral("嗨，您的優惠券效期只剩7天囉"),
         QStringLiteral("千萬別讓優惠從手邊溜走了，立即點擊查看優惠")},
    }};
    return infos;
}

NotificationManager::NotificationManager(QuibixApp& app) : AbstractAppManager(app)
{
    // Asked once, at creation; the answer is not awaited, as the phone alone decides whether
    // the reminders it is given are shown.
    platform::Permissions& permissions = app.phone().permissions();
    if (permissions.status(platform::Permission::Notifications) != platform::PermissionStatus::Granted)
        permissions.request(platform::Permission::Notifications, [](bool) {});
    app.phone().reminders().registerChannel(
        {Coupon_Notification_Channel_ID, Coupon_Notification_Channel_Name, Coupon_Notification_Channel_Description, 4});
    m_FocusListener = QuibixApp::OnFocus.add([this](bool hasFocus) { OnApplicationFocus(hasFocus); });
}

NotificationManager::~NotificationManager()
{
    // The listener captures this object, so it has to go before the object does.
    QuibixApp::OnFocus.remove(m_FocusListener);
}

void NotificationManager::OnApplicationFocus(bool hasFocus)
{
    if (hasFocus)
        ClearNotifications();
    else
        SetCouponNotifications();
}

void NotificationManager::ClearNotifications()
{
    app.phone().reminders().cancelAll();
}

std::vector<NotificationManager::LocalNotification>
NotificationManager::CouponNotifications(const std::vector<CouponData>& validCoupons, const QDateTime& now)
{
    const CouponData* picked = nullptr;
    for (const CouponData& c : validCoupons) {
        // Expiry is judged against the same unconverted calendar times as the end itself.
        const bool expired = c.endTime && now.toUTC() > Utility::GetDateTimeFromUnixTimeStamp(*c.endTime);
        // A coupon without an end time is skipped, which is what makes reading the picked end time
        // below valid. The strict comparison keeps the first of two coupons that end together.
        if (c.endTime && !expired && (!picked || *c.endTime < *picked->endTime))
            picked = &c;
    }
    if (!picked)
        return {};
    const QDateTime end = Utility::GetDateTimeFromUnixTimeStamp(*picked->endTime);
    // The remaining days are counted between the two values as they stand, zones aside.
    const QDateTime localNow(now.date(), now.time(), Qt::UTC);
    // Whole days, rounded down: from the 5th at 20:00 to the 10th at 18:00 is 4 days 22 hours, so
    // 4.
    const qint64 remainingDays = localNow.secsTo(end) / 86400;
    const QDateTime base(end.date(), QTime(12, 0), Qt::UTC);
    std::vector<LocalNotification> out;
    for (const LocalNotificationInfo& rule : Coupon_Notification_Infos()) {
        // With 4 days left the rules for 1 and 3 days pass and fire at noon on the 9th and the
        // 7th; the rule for 7 is skipped. Needing one full day more than the rule keeps every fire
        // time ahead of the present.
        if (rule.Day >= remainingDays)
            continue;
        LocalNotification n;
        n.Title = rule.Title;
        n.Subtitle = rule.Subtitle;
        // The phone fires it at that wall-clock time.
        const QDateTime at = base.addDays(-rule.Day);
        // Built without a zone, so the UTC label used for the arithmetic is dropped and noon means
        // local noon.
        n.DateTime = QDateTime(at.date(), at.time());
        out.push_back(n);
    }
    return out;
}

void NotificationManager::SetCouponNotifications()
{
    // A failure here costs the reminders but must not escape into the focus event.
    try {
        const auto reminders = CouponNotifications(app.UserData().ValidCoupons(), app.loop().calendar().now());
        int id = 1;
        for (const LocalNotification& n : reminders)
            SetCouponNotification(n, id++);
    } catch (...) {
        AppLogger::LogException(LogLevel::WARNING, std::current_exception());
    }
}

void NotificationManager::SetCouponNotification(const LocalNotification& notification, int id)
{
    app.phone().reminders().schedule({id, notification.Title, notification.Subtitle, notification.DateTime,
                                      Coupon_Notification_Channel_ID, notification.SmallIcon, notification.LargeIcon});
}
