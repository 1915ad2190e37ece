// The greeting-card campaign's packaged pictures: its banner and each card's preview. The
// desktop build paints the previews, each product in colours of its own, with the mascot as the
// sitter.
#include "app/files/FileManager.h"
#include "app/ui/ImageProviders.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace {

const QString kBanner = QStringLiteral("aicard_banner");
const QColor kGold(0xf6, 0xd3, 0x65);

QColor themeOf(const QString& code)
{
    return QColor::fromHsv(int((std::hash<QString>{}(code) % 40 + 340) % 360), 200, 190);
}

void paintLantern(QPainter& p, QPointF top, double scale)
{
    p.save();
    p.translate(top);
    p.scale(scale, scale);
    p.setPen(QPen(kGold, 3));
    p.drawLine(QPointF(0, 0), QPointF(0, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe0, 0x30, 0x2a));
    p.drawEllipse(QRectF(-30, 30, 60, 70));
    p.setBrush(kGold);
    p.drawRect(QRectF(-15, 26, 30, 8));
    p.drawRect(QRectF(-15, 96, 30, 8));
    p.restore();
}

void paintSky(QPainter& p, const QRectF& area, const QColor& base)
{
    QLinearGradient sky(area.topLeft(), area.bottomRight());
    sky.setColorAt(0, base.lighter(130));
    sky.setColorAt(1, base.darker(150));
    p.fillRect(area, sky);
}

QImage paintPreview(const QString& productCode)
{
    QImage card(480, 480, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&card);
    p.setRenderHint(QPainter::Antialiasing);
    paintSky(p, card.rect(), themeOf(productCode));
    paintLantern(p, QPointF(70, 0), 0.9);
    paintLantern(p, QPointF(410, 0), 0.9);
    const QRectF frame(110, 100, 260, 260);
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    p.drawEllipse(frame.adjusted(-10, -10, 10, 10));
    p.setBrush(QColor(0xff, 0xf4, 0xe0));
    p.drawEllipse(frame);
    p.drawImage(frame.adjusted(30, 30, -30, -30), ArtProvider::picture(QStringLiteral("mochi-wave"), 200));
    return card;
}

} // namespace

QCoro::Task<QImage> FileManager::LoadAICampaignImage(QString name)
{
    // The banner is packaged art, rendered from the cast at build time.
    co_return name == kBanner ? ArtProvider::picture(QStringLiteral("card-banner"), 1080) : QImage();
}

QCoro::Task<QImage> FileManager::LoadAICardPreviewController(QString productCode)
{
    static QHash<QString, QImage> aiCardTemps;
    if (productCode.isEmpty())
        co_return QImage();
    QImage& held = aiCardTemps[productCode];
    if (held.isNull())
        held = paintPreview(productCode);
    co_return held;
}
