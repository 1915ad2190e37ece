/*
 * Fills card previews and tiles and works out how far to scroll to a given tile. A tile's Init is
 * a coroutine: it renews its token, loads the preview and then the selfie, and checks its own flag
 * after the waits, so that a newer fill wins over an older one. The button is chosen last from the
 * status, and a click hands code and status to the caller's callback. Sections own their exclusive
 * tiles, find them by product code and turn the index into an offset, using metrics reported by
 * the layout.
 */
#include "screens/avatar/card/AICardTiles.h"

#include "app/files/FileManager.h"
#include "app/records/Social.h"
#include "app/ui/TextConst.h"
#include "engine/loop/Task.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

/// The middle of `picture` cut to a circle: the tile shows the selfie in a round frame, and the
/// layout clips only to rectangles.
QImage roundCut(const QImage& picture)
{
    // The shorter side becomes the diameter and the cut is centred on the longer one: a 300 x 200
    // picture gives a 200 x 200 image taken from x = 50, y = 0.
    const int side = std::min(picture.width(), picture.height());
    QImage out(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so the corners outside the circle must be cleared.
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath circle;
    circle.addEllipse(QRectF(0, 0, side, side));
    p.setClipPath(circle);
    p.drawImage(QRect(0, 0, side, side), picture,
                QRect((picture.width() - side) / 2, (picture.height() - side) / 2, side, side));
    return out;
}

} // namespace

// Flags whoever holds the old token, then makes a fresh flag. Sharing the pointer lets a suspended
// load go on reading its own flag after the token has moved on.
void CardLoadToken::renew()
{
    *m_Cancelled = true;
    m_Cancelled = std::make_shared<bool>(false);
}

// ---- preview ----------------------------------------------------------------------------------

UIAICardContent::UIAICardContent(QObject* parent) : UIBase(parent)
{
    m_IconDownloading.setVisible(false);
}

void UIAICardContent::Init(QuibixApp* app, const QString& productCode)
{
    InitBase(app);
    mCTS.renew();
    // Not waited for: Init returns while the picture is still loading.
    engine::forget(LoadAICardAnimator(productCode));
}

QCoro::Task<> UIAICardContent::LoadAICardAnimator(QString productCode)
{
    // Taken before the first wait, because mCTS may already hold a newer fill's flag afterwards.
    const std::shared_ptr<const bool> cancelled = mCTS.current();
    EnableIconDownloading(true);
    const QImage preview = co_await FileManager::LoadAICardPreviewController(productCode);
    // A superseded load leaves the indicator alone, as it now belongs to the newer fill.
    if (*cancelled)
        co_return;
    if (preview.isNull())
        co_return; // the indicator stays: nothing to play
    m_Animator.setTexture(preview);
    EnableIconDownloading(false);
}

// ---- tile ---------------------------------------------------------------------------------------

UIAICardContentAction::UIAICardContentAction(QObject* parent) : UIAICardContent(parent)
{
    ProgressingToast.setVisible(false);
    m_NoThumbnail.setVisible(true);
    ButtonInit();
}

std::array<ButtonState*, 5> UIAICardContentAction::buttons()
{
    return {&m_ConnectUs, &m_Download, &m_Buy, &m_Progress, &m_ReCapture};
}

QCoro::Task<> UIAICardContentAction::Init(QuibixApp* app, QString productCode, int status, Callback callback,
                                          QString thumbnailUrl, QString selfie)
{
    InitBase(app);
    m_ConnectUs.setText(TextConst::AICard_Tile_ConnectUs());
    m_Download.setText(TextConst::AICard_Tile_Download());
    m_Buy.setText(TextConst::AICard_Tile_Buy());
    m_Progress.setText(TextConst::AICard_Tile_Progress());
    m_ReCapture.setText(TextConst::AICard_Tile_ReCapture());
    m_ProductCode = productCode;
    m_Status = status;
    m_Callback = std::move(callback);
    // Journeys and support find each tile's buttons by the card they act on.
    for (ButtonState* b : buttons())
        b->setObjectName(b->objectName().section(QLatin1Char('.'), 0, 0) + QLatin1Char('.') + productCode);
    // Renewed before the loads below, so both run under this fill's flag and an earlier fill of
    // the same tile stops at its next check.
    mCTS.renew();
    const std::shared_ptr<const bool> cancelled = mCTS.current();
    co_await LoadAICardAnimator(productCode);
    bool pictureRead = true;
    if (!*cancelled && !thumbnailUrl.isEmpty() && !selfie.isEmpty())
        pictureRead = co_await LoadImageFromURL(thumbnailUrl, selfie);
    if (*cancelled)
        co_return;
    m_thumbnail.setVisible(true);
    ProgressingToast.setVisible(false);
    if (pictureRead)
        m_NoThumbnail.setVisible(false);
    // ButtonInit removes the previous fill's handlers before ButtonRefresh adds one. Both come
    // after the hiding above, because some statuses show m_NoThumbnail again.
    ButtonInit();
    ButtonRefresh(status);
    // Sent last, when productCode and imageFitter, which both notify through it, have their new
    // values.
    emit filled();
}

QCoro::Task<bool> UIAICardContentAction::LoadImageFromURL(QString thumbnailUrl, QString fileName)
{
    const std::shared_ptr<const bool> cancelled = mCTS.current();
    const QImage texture = co_await FileManager::LoadAICardThumbnail(thumbnailUrl, fileName);
    // Cancelled and unreadable both answer false; Init tells them apart by checking the flag
    // itself.
    if (*cancelled)
        co_return false;
    if (texture.isNull()) {
        m_NoThumbnail.setVisible(true);
        co_return false;
    }
    m_thumbnailImage.setTexture(roundCut(texture));
    // Taken from the uncut picture: 300 x 400 gives 0.75 although the image shown is square.
    m_AspectRatio = double(texture.width()) / texture.height();
    co_return true;
}

void UIAICardContentAction::ButtonInit()
{
    for (ButtonState* b : buttons()) {
        b->setVisible(false);
        b->clearListeners();
    }
}

void UIAICardContentAction::ButtonRefresh(int status)
{
    // Buy is the fallback for a number that matches no case below.
    ButtonState* shown = &m_Buy;
    switch (static_cast<ProgressStatus>(status)) {
    case ProgressStatus::EVENTFINISH:
        shown = &m_ConnectUs;
        m_NoThumbnail.setVisible(true);
        break;
    case ProgressStatus::UNPRODUCED:
    case ProgressStatus::FAIL:
        shown = &m_ReCapture;
        m_NoThumbnail.setVisible(true);
        break;
    case ProgressStatus::UPLOADED:
    case ProgressStatus::PRODUCING:
        // In production: the button says so and does nothing.
        m_Progress.setVisible(true);
        return;
    case ProgressStatus::SUCCESS:
        shown = &m_Download;
        break;
    }
    shown->setVisible(true);
    shown->onClick([this] {
        if (m_Callback)
            m_Callback(m_ProductCode, m_Status);
    });
}

// ---- sections -----------------------------------------------------------------------------------

float cardScrollOffset(const std::vector<std::optional<float>>& rectsAbove, float cardsWidth, int index, float lead)
{
    // Heights 100, none and 50 with cardsWidth 300, index 2 and lead 4 give 150 + 4 + 324 * 2 - 12
    // = 790.
    float sum = 0;
    for (const std::optional<float>& h : rectsAbove)
        if (h)
            sum += *h;
    return sum + lead + (cardsWidth + 24) * float(index) - 12;
}

UIAICardSection::UIAICardSection(QObject* parent) : UIBase(parent) {}

void UIAICardSection::ensureTiles(std::size_t count)
{
    if (m_ExclusiveCards.size() >= count)
        return;
    // A tile has both a unique_ptr and a QObject parent. The vector is destroyed before the
    // QObject base, so the parent finds no tile left to delete.
    while (m_ExclusiveCards.size() < count)
        m_ExclusiveCards.push_back(std::make_unique<UIAICardContentAction>(this));
    emit exclusiveCardsChanged();
}

void UIAICardSection::setMetrics(const QVariantList& rectHeights, double cardsWidth)
{
    RectForCalHeight.clear();
    for (const QVariant& h : rectHeights)
        RectForCalHeight.push_back(h.isValid() && !h.isNull() ? std::optional<float>(h.toFloat()) : std::nullopt);
    m_CardsWidth = float(cardsWidth);
}

std::optional<int> UIAICardSection::exclusiveIndexOf(const QString& productCode) const
{
    for (std::size_t i = 0; i < m_ExclusiveCards.size(); ++i)
        if (m_ExclusiveCards[i]->ProductCode() == productCode)
            return int(i);
    return std::nullopt;
}

float UIAICardSection::offsetOf(const QString& productCode, float lead) const
{
    const std::optional<int> index = exclusiveIndexOf(productCode);
    // An unknown code gives 0, which the campaign page treats as nothing to scroll to.
    return index ? cardScrollOffset(RectForCalHeight, m_CardsWidth, *index, lead) : 0.0f;
}

QList<QObject*> UIAICardSection::exclusiveCardObjects() const
{
    QList<QObject*> list;
    for (const auto& tile : m_ExclusiveCards)
        list.push_back(tile.get());
    return list;
}

UIAICardEventDescription::UIAICardEventDescription(QObject* parent) : UIBase(parent)
{
    // The cards are members, not heap objects. They are destroyed ahead of the QObject base and
    // leave its child list before it deletes its children.
    freeAICards[0].setParent(this);
    freeAICards[1].setParent(this);
}

UIAICardAllCardsStatus::UIAICardAllCardsStatus(QObject* parent) : UIAICardSection(parent)
{
    freeAICard.setParent(this);
}

float UIAICardAllCardsStatus::GetHeight(const QString& productCode) const
{
    // The free tile stands above the exclusive ones, so its code needs no offset even if an
    // exclusive tile has the same one.
    if (!exclusiveIndexOf(productCode) || freeAICard.ProductCode() == productCode)
        return 0;
    return offsetOf(productCode, 16 + 20);
}

float UIAICardEventFinish::GetHeight(const QString& productCode) const
{
    return offsetOf(productCode, 4);
}
