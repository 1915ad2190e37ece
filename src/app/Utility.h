#pragma once
// Helpers without state that screens of every subsystem call: version compare, dates, prices,
// escaping for mails, QR pictures, truncation, input validators, display length, keyboard
// height, Base64; connection type, reachability, the phone's bars.
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QMap>
#include <QString>

class LabelState;

class Utility {
public:
    /// Whether `currentVersion` is older than `minVersion`, compared part by part (a missing or
    /// non-numeric part counts 0); false when either is empty.
    static bool NeedUpgrade(const QString& currentVersion, const QString& minVersion);
    /// The time stamp as UTC, shown without conversion to the phone's time zone.
    static QDateTime GetDateTimeFromUnixTimeStamp(qint64 seconds);
    static QString GetDateStringFromUnixTimeStamp(qint64 seconds);
    static QString GetDateStringFromUnixSlashTimeStamp(qint64 seconds);
    static QString GetDateFullStringFromUnixTimeStamp(qint64 seconds);
    static QString FormatTWDPrice(int price);
    /// Escaped for a mailto address: form encoding with blanks as "%20".
    static QString FormatEscapeCharacter(const QString& text);
    /// colorType 1 purple, 2 orange, otherwise black, on white.
    static QImage GenerateQRCodeTexture(const QString& text, int size, int colorType);
    static void SetTextWithEllipsis(LabelState& text, const QString& value, int characterVisibleCount);

    static bool IsMatchChinese(const QString& s);
    static bool IsMatchAlphanumeric(const QString& s);
    static bool IsMatchNumber(const QString& s);
    static bool IsMatchNumberPrice(const QString& s);
    static bool IsMatchPunctuation(const QString& s);
    static bool IsMatchCarrier(const QString& s);
    static bool IsMatchEmail(const QString& s);
    /// The check rule of a Taiwanese company tax id; an id of fewer than eight digits fails.
    static bool IsMatchTaxId(const QString& s);
    /// Display length: a character without an ASCII form counts 2, as does a typed "?".
    static int GetStrLength(const QString& s);

    /// The on-screen keyboard's height in pixels; 0 when there is none.
    static double GetKeyboardScreenHeight();
    static double GetKeyboardResoulutionHeight(double resolution);
    /// How far `targetY` (in the panel's space) lies below the keyboard's top; positive: hidden.
    static double GetDistanceWithKeyboardHeight(double panelHeight, double panelY, double targetY);
    static QString ConvertBase64ToUTF8(const QString& base64Str);
};

class TelecomUtility {
public:
    static inline const QString MOBILE = QStringLiteral("mobile");
    static inline const QString WIFI = QStringLiteral("wifi");
    static QString GetConnectionType();
};

class NetworkUtility {
public:
    /// Whether the back end can be reached; when not and `isShowToast`, says so in a toast.
    static bool CheckNetwork(bool isShowToast);
};

class StatusBarUtility {
public:
    enum class StatusMode { Light = 1, Dark = 2 };
    static void EnableStatusBar(bool value);
    static void SetStatusMode(StatusMode mode);
    static bool statusBarShown();
    static bool darkIcons();
};
