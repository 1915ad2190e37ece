#include "app/QuibixApp.h"

#include <QRegularExpression>
#include <QUrl>

QStringList QuibixApp::deepLinkSegments(const QString& encodedUrl)
{
    // A link cut inside an escape ("%" or "%4" at the very end) would not decode.
    static const QRegularExpression brokenTail(QStringLiteral("%[0-9A-Fa-f]?$"));
    QString link = encodedUrl;
    link.remove(brokenTail);
    return QUrl::fromPercentEncoding(link.toUtf8()).split(QLatin1Char('/'));
}
