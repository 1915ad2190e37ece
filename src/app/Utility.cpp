/*
 * Holds small static helpers for formatting, validation, QR pictures, keyboard geometry and
 * connection state. The validators share one cache of compiled patterns, and the date formatters
 * all go through one UTC conversion. NetworkUtility decides reachability from the text that
 * TelecomUtility returns, so the two must agree on those strings. The status bar setters only
 * record their values in one shared struct, from which the getters answer.
 */
#include "app/Utility.h"

#include "app/AppLogger.h"
#include "app/QuibixApp.h"
#include "app/ui/controls/ControlStates.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QNetworkInformation>
#include <QRegularExpression>
#include <QScreen>
#include <QUrl>

#include <ZXing/BitMatrix.h>
#include <ZXing/CharacterSet.h>
#include <ZXing/MultiFormatWriter.h>

namespace {
// The callers pass fixed literals, so the cache stays at one entry per validator. It has no lock:
// calls must not overlap on different threads.
bool matches(const QString& pattern, const QString& s)
{
    // Built once per pattern and shared.
    static QHash<QString, QRegularExpression> cache;
    auto it = cache.find(pattern);
    if (it == cache.end())
        it = cache.insert(pattern, QRegularExpression(pattern));
    return it->match(s).hasMatch();
}
int part(const QStringList& parts, int i)
{
    bool ok = false;
    const int v = i < parts.size() ? parts.at(i).toInt(&ok) : 0;
    return ok ? v : 0;
}
} // namespace

bool Utility::NeedUpgrade(const QString& currentVersion, const QString& minVersion)
{
    if (currentVersion.isEmpty() || minVersion.isEmpty())
        return false;
    const QStringList current = currentVersion.split(QLatin1Char('.'));
    const QStringList least = minVersion.split(QLatin1Char('.'));
    for (int i = 0; i < std::max(current.size(), least.size()); ++i) {
        // The first differing part decides, compared as numbers: 1.10.0 against 1.9.3 gives 10 <
        // 9, so no upgrade, although a text compare would say otherwise. 1.2 and 1.2.0 are equal
        // because the absent part counts 0.
        if (part(current, i) != part(least, i))
            return part(current, i) < part(least, i);
    }
    return false;
}

QDateTime Utility::GetDateTimeFromUnixTimeStamp(qint64 seconds)
{
    // UTC gives one stamp the same date on every phone: 86399 is still 1970.01.01 whatever the
    // local zone.
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
}

QString Utility::GetDateStringFromUnixTimeStamp(qint64 seconds)
{
    return GetDateTimeFromUnixTimeStamp(seconds).toString(QStringLiteral("yyyy.MM.dd"));
}

QString Utility::GetDateStringFromUnixSlashTimeStamp(qint64 seconds)
{
    return GetDateTimeFromUnixTimeStamp(seconds).toString(QStringLiteral("yyyy/MM/dd"));
}

QString Utility::GetDateFullStringFromUnixTimeStamp(qint64 seconds)
{
    return GetDateTimeFromUnixTimeStamp(seconds).toString(QStringLiteral("yyyyMMdd HH:mm"));
}

QString Utility::FormatTWDPrice(int price)
{
    return QStringLiteral("NT$ %1").arg(price);
}

QString Utility::FormatEscapeCharacter(const QString& text)
{
    // Percent-encoding already writes a blank as %20, which is where the form encoding's "+"
    // ends up; a "+" of the text itself is escaped as %2B.
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QImage Utility::GenerateQRCodeTexture(const QString& text, int size, int colorType)
{
    ZXing::MultiFormatWriter writer(ZXing::BarcodeFormat::QRCode);
    // Must be set before encode(), so that text beyond Latin letters is written as UTF-8. ZXing
    // throws on an empty text, so the text must not be empty.
    writer.setEncoding(ZXing::CharacterSet::UTF8);
    const ZXing::BitMatrix matrix = writer.encode(text.toStdWString(), size, size);
    const QRgb ink = colorType == 1   ? qRgba(102, 74, 246, 255)
                     : colorType == 2 ? qRgba(255, 134, 0, 255)
                                      : qRgba(0, 0, 0, 255);
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            image.setPixel(x, y, matrix.get(x, y) ? ink : qRgba(255, 255, 255, 255));
    return image;
}

void Utility::SetTextWithEllipsis(LabelState& text, const QString& value, int characterVisibleCount)
{
    // The dots come on top of the kept characters: "abcdef" with a count of 4 becomes "abc...",
    // six characters long. The max() matters for a count of 0 or less, because left() with a
    // negative length returns the whole text.
    if (characterVisibleCount < value.size())
        text.setText(value.left(std::max(0, characterVisibleCount - 1)) + QStringLiteral("..."));
    else
        text.setText(value);
}

bool Utility::IsMatchChinese(const QString& s)
{
    // The star lets an empty text pass, here and in the alphanumeric, number and punctuation
    // checks; a caller that needs input must test for emptiness itself.
    return matches(QStringLiteral("^[\\x{4E00}-\\x{9FFF}]*$"), s);
}

bool Utility::IsMatchAlphanumeric(const QString& s)
{
    return matches(QStringLiteral("^[a-zA-Z0-9]*$"), s);
}

bool Utility::IsMatchNumber(const QString& s)
{
    return matches(QStringLiteral("^[0-9]*$"), s);
}

bool Utility::IsMatchNumberPrice(const QString& s)
{
    // Either one digit or a longer number without a leading zero: "0" and "105" pass, "05" and an
    // empty text fail.
    return matches(QStringLiteral("^([0-9]|[1-9]\\d+)$"), s);
}

bool Utility::IsMatchPunctuation(const QString& s)
{
    return matches(QStringLiteral("^[\\x{ff0c}\\x{3002}\\x{ff1f}\\x{2018}\\x{2019}\\x{FF5C}\\x{FF3F}\\x{FF01} "
                                  ",.%?'\\|_\\-:&!]*$"),
                   s);
}

bool Utility::IsMatchCarrier(const QString& s)
{
    // A slash and exactly seven digits, capitals, dots, pluses or hyphens: "/AB12+.-" passes,
    // lower-case letters fail.
    return matches(QStringLiteral("^\\/[0-9A-Z.+-]{7}$"), s);
}

bool Utility::IsMatchEmail(const QString& s)
{
    return matches(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"), s);
}

bool Utility::IsMatchTaxId(const QString& s)
{
    if (s.size() < 8)
        return false;
    static constexpr int weights[] = {1, 2, 1, 2, 1, 2, 4, 1};
    int sum = 0;
    for (int i = 0; i < 8; ++i) {
        const int d = s.at(i).unicode() - '0';
        if (d < 0 || d > 9)
            return false;
        const int product = d * weights[i];
        // Adds the digits of the product, not the product itself: 6 * 2 = 12 adds 1 + 2 = 3.
        sum += product / 10 + product % 10;
    }
    const int d6 = s.at(6).unicode() - '0';
    // A 7 in seventh place gives 7 * 4 = 28, whose digits make 10, and that 10 may count as 0 or
    // as 1. Modulo 5 the plain sum already covers 0, and taking off 9 covers 1. For 12345675 the
    // sum is 1+4+3+8+5+3+10+5 = 39; 39 % 5 is 4, but (39 - 9) % 5 is 0, so it passes.
    return sum % 5 == 0 || (d6 == 7 && (sum - 9) % 5 == 0);
}

int Utility::GetStrLength(const QString& s)
{
    int length = 0;
    // Walks UTF-16 units, so an emoji stored as a surrogate pair counts 4. "a?" counts 3.
    for (const QChar c : s)
        length += (c.unicode() < 0x80 && c != QLatin1Char('?')) ? 1 : 2;
    return length;
}

double Utility::GetKeyboardScreenHeight()
{
    const QInputMethod* im = QGuiApplication::inputMethod();
    return im && im->isVisible() ? im->keyboardRectangle().height() : 0.0;
}

double Utility::GetKeyboardResoulutionHeight(double resolution)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double height = screen ? screen->size().height() : 0.0;
    // Scales the keyboard's share of the screen to another height: 300 of 900 pixels at a
    // resolution of 1800 gives 600. Without a screen the answer is 0 and nothing is divided.
    return height > 0 ? GetKeyboardScreenHeight() * resolution / height : 0.0;
}

double Utility::GetDistanceWithKeyboardHeight(double panelHeight, double panelY, double targetY)
{
    // The panel's height, its Y and the target's Y add up to the target's height above the bottom.
    // With a panel of 1800 at Y 0, a scaled keyboard of 600 and a target at -1500, the result is
    // 600 - 1800 + 1500 = 300, so it is hidden; a target at -1000 gives -200 and is visible.
    return GetKeyboardResoulutionHeight(panelHeight) - (panelHeight + panelY) - targetY;
}

QString Utility::ConvertBase64ToUTF8(const QString& base64Str)
{
    // toLatin1() writes "?" for characters outside Latin-1, and as that is no Base64 character
    // such text fails here too. An empty result can mean failure or an empty input.
    const auto decoded = QByteArray::fromBase64Encoding(base64Str.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        AppLogger::LogError(QStringLiteral("Convert Base64 to UTF8 Fail. base64Str: ") + base64Str +
                            QStringLiteral(", msg: not a Base64 text"));
        return {};
    }
    return QString::fromUtf8(*decoded);
}

// ---- connection ---------------------------------------------------------------------------

QString TelecomUtility::GetConnectionType()
{
    // A desktop without a network-information service is taken to be on its local network:
    // the back end it talks to may well be on this machine.
    if (!QNetworkInformation::instance() && !QNetworkInformation::loadDefaultBackend())
        return WIFI;
    const QNetworkInformation* info = QNetworkInformation::instance();
    switch (info->reachability()) {
    case QNetworkInformation::Reachability::Disconnected:
        return QStringLiteral("No Connection");
    case QNetworkInformation::Reachability::Unknown:
        return WIFI;
    // Any other transport, such as a cable or an unknown medium, also answers WIFI.
    default:
        return info->transportMedium() == QNetworkInformation::TransportMedium::Cellular ? MOBILE : WIFI;
    }
}

bool NetworkUtility::CheckNetwork(bool isShowToast)
{
    const QString type = TelecomUtility::GetConnectionType();
    // Any text other than these two counts as offline, so a new answer from GetConnectionType must
    // be added here as well.
    const bool reachable = type == TelecomUtility::WIFI || type == TelecomUtility::MOBILE;
    if (!reachable && isShowToast && QuibixApp::instance())
        QuibixApp::instance()->ShowToastErrorNetwork();
    return reachable;
}

// ---- the phone's bars -----------------------------------------------------------------------

namespace {
struct Bars {
    bool shown = true;
    bool dark = false;
};
Bars& bars()
{
    static Bars b;
    return b;
}
} // namespace

void StatusBarUtility::EnableStatusBar(bool value)
{
    bars().shown = value;
}

void StatusBarUtility::SetStatusMode(StatusMode mode)
{
    // A value outside the enum leaves the icons as they were.
    if (mode == StatusMode::Dark)
        bars().dark = true;
    else if (mode == StatusMode::Light)
        bars().dark = false;
}

bool StatusBarUtility::statusBarShown()
{
    return bars().shown;
}

bool StatusBarUtility::darkIcons()
{
    return bars().dark;
}
