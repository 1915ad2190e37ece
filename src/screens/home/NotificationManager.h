#pragma once
// Local notifications: reminders of the soonest-ending coupon, scheduled whenever the app loses
// focus and cancelled whenever it gains it again, so they only ever fire in the background.
#include "app/AbstractAppManager.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <vector>

class CouponData;

class NotificationManager : public AbstractAppManager {
public:
    /// One reminder rule: how many days before the end day's noon it fires.
    struct LocalNotificationInfo {
        int Day = 0;
        QString Title;
        QString Subtitle;
    };
    struct LocalNotification {
        QString Identifier;
        QString Title;
        QString Subtitle;
        QDateTime DateTime;
        QString Body;
        QString SmallIcon;
        QString LargeIcon = QStringLiteral("quibix_large_icon");
    };

    static inline const QString Coupon_Notification_Channel_ID = QStringLiteral("quibix_coupon");
    static inline const QString Coupon_Notification_Channel_Name = QStringLiteral("Quibix Coupon Channel");
    static inline const QString Coupon_Notification_Channel_Description = QStringLiteral("Quibix Coupon Notifications");
    static const std::array<LocalNotificationInfo, 3>& Coupon_Notification_Infos();

    explicit NotificationManager(QuibixApp& app);
    ~NotificationManager() override;

    void OnApplicationFocus(bool hasFocus) override;
    void ClearNotifications();
    void SetCouponNotifications();

    /// The reminders for `validCoupons` (in the store's order) as seen at the phone's local
    /// time `now`. The end time is read as a calendar time without a zone conversion.
    static std::vector<LocalNotification> CouponNotifications(const std::vector<CouponData>& validCoupons,
                                                              const QDateTime& now);

private:
    void SetCouponNotification(const LocalNotification& notification, int id);
    int m_FocusListener = 0;
};
