/*
 * Keeps the placed GIFs and texts in two owning lists and runs the gesture that moves one of them.
 * Press selects an item, Drag moves it and reports it to the delete zone, and Release clears the
 * selection before telling the listener. Changes to the lists and the selection are announced by
 * signals, on which the layout's properties are read again. Capture draws the same items with
 * QPainter from the same pose values, GIFs first and texts over them.
 */
#include "screens/shoot/edit/EditCanvas.h"

#include "app/ui/lists/UIListContent.h"

#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {
template <typename Item> QList<QObject*> objects(const std::vector<std::unique_ptr<Item>>& items)
{
    QList<QObject*> out;
    for (const auto& i : items)
        out.push_back(i.get());
    return out;
}

/// Takes `item` out of `items`; it goes once the layout, which may still read it, has let go.
template <typename Item> bool takeOut(std::vector<std::unique_ptr<Item>>& items, const QObject* item)
{
    // The match is by address, so an item of the other kind is simply not found; Destroy relies on
    // this to try both lists.
    const auto it = std::ranges::find_if(items, [&](const auto& i) { return i.get() == item; });
    if (it == items.end())
        return false;
    // The pointer is released before the erase, since erasing an owning entry would delete the
    // item at once instead of from the event loop.
    it->release()->deleteLater();
    items.erase(it);
    return true;
}

/// Turns the painter into the item's frame: origin at its centre, turned and scaled.
void enterItem(QPainter& p, const OverlayItem& item)
{
    // The order matters: the item's own points are scaled first, then turned, then moved, as in
    // OverlayItem::Bounds. The angle is negated because QPainter turns clockwise and rotationZ
    // counts counter-clockwise.
    p.translate(item.centre());
    p.rotate(-item.rotationZ());
    p.scale(item.scale(), item.scale());
}

void paintGif(QPainter& p, const GifEditItem& gif)
{
    QImageReader reader(gif.gifPath());
    // Only the first frame is read, so a capture holds a still of the GIF. An unreadable file
    // returns before save(), leaving the painter's state balanced.
    const QImage frame = reader.read();
    if (frame.isNull())
        return;
    p.save();
    enterItem(p, gif);
    const QSizeF s = gif.size();
    p.drawImage(QRectF(-s.width() / 2, -s.height() / 2, s.width(), s.height()), frame);
    p.restore();
}

void paintText(QPainter& p, const TextEditItem& text)
{
    p.save();
    enterItem(p, text);
    const QSizeF s = text.size();
    const QRectF box(-s.width() / 2, -s.height() / 2, s.width(), s.height());
    QPainterPath shape;
    shape.addRoundedRect(box, 10, 10);
    p.fillPath(shape, text.backgroundColor());
    QFont font;
    font.setPixelSize(int(TextEditItem::FontPixels));
    font.setBold(true);
    p.setFont(font);
    p.setPen(text.textColor());
    const double pad = TextEditItem::Padding;
    // Pixel size, weight, padding and wrap flags match those OnTextChange measured the box with; a
    // difference here would break lines elsewhere than the box allows for.
    p.drawText(box.adjusted(pad, pad, -pad, -pad), Qt::AlignCenter | Qt::TextWordWrap | Qt::TextWrapAnywhere,
               text.Text());
    p.restore();
}
} // namespace

EditCanvas::EditCanvas(QObject* parent) : UIBase(parent), m_DeleteZone(this)
{
    m_DeleteZone.setObjectName(QStringLiteral("DeleteCollider"));
    m_DeleteZone.Layout(m_Size);
}

EditCanvas::~EditCanvas() = default;

void EditCanvas::setCanvasSize(double width, double height)
{
    // Capture divides by both sides, so an empty size is dropped and the last good one stays.
    if (width <= 0 || height <= 0)
        return;
    m_Size = QSizeF(width, height);
    m_DeleteZone.Layout(m_Size);
}

GifEditItem* EditCanvas::AddGif()
{
    auto item = std::make_unique<GifEditItem>(this);
    item->setCentre({m_Size.width() / 2, m_Size.height() / 2});
    item->setEnabled(true);
    m_Gifs.push_back(std::move(item));
    emit itemsChanged();
    return m_Gifs.back().get();
}

void EditCanvas::PlaceText(TextEditItem* item)
{
    // Wrapping an item that is already listed in a second unique_ptr would delete it twice.
    if (std::ranges::none_of(m_Texts, [&](const auto& t) { return t.get() == item; })) {
        m_Texts.emplace_back(item);
        item->setParent(this);
    }
    emit itemsChanged();
}

std::unique_ptr<TextEditItem> EditCanvas::TakeText(TextEditItem* item)
{
    const auto it = std::ranges::find_if(m_Texts, [&](const auto& t) { return t.get() == item; });
    if (it == m_Texts.end())
        return {};
    std::unique_ptr<TextEditItem> taken = std::move(*it);
    m_Texts.erase(it);
    emit itemsChanged();
    return taken;
}

void EditCanvas::Destroy(OverlayItem* item)
{
    // The selection and the zone hold plain pointers, so both let go before the item is retired.
    // The zone forgets whatever it held, whichever item is destroyed.
    if (m_Selected == item) {
        m_Selected = nullptr;
        emit selectionChanged();
    }
    m_DeleteZone.Forget();
    if (takeOut(m_Gifs, item) || takeOut(m_Texts, item))
        emit itemsChanged();
}

void EditCanvas::Clear()
{
    m_Selected = nullptr;
    m_DeleteZone.Forget();
    retireRows(m_Gifs);
    retireRows(m_Texts);
    emit itemsChanged();
    emit selectionChanged();
}

void EditCanvas::setGifLayerShown(bool on)
{
    m_GifLayerShown = on;
    emit itemsChanged();
}

void EditCanvas::Press(QObject* item)
{
    auto* overlay = qobject_cast<OverlayItem*>(item);
    if (!overlay || !Interactable() || m_Selected == overlay)
        return;
    m_Selected = overlay;
    emit selectionChanged();
    if (onSelect)
        onSelect(overlay);
}

void EditCanvas::Drag(QObject* item, QPointF delta)
{
    // The second test covers a null item while nothing is selected, when the two pointers compare
    // equal.
    if (item != m_Selected || !m_Selected)
        return;
    m_Selected->Move(delta);
    m_DeleteZone.Track(m_Selected);
}

void EditCanvas::Release(QObject* item)
{
    if (item != m_Selected || !m_Selected)
        return;
    OverlayItem* was = m_Selected;
    // Cleared before the callback, so a listener that destroys the item finds it no longer
    // selected.
    m_Selected = nullptr;
    emit selectionChanged();
    if (onDeselect)
        onDeselect(was);
}

void EditCanvas::Tap(QObject* item)
{
    if (auto* text = qobject_cast<TextEditItem*>(item); text && Interactable() && onTextTap)
        onTextTap(text);
}

QImage EditCanvas::Capture(QSize pixels) const
{
    QImage out(pixels, QImage::Format_RGBA8888);
    // A new QImage has undefined pixels, so the clearing is what makes the uncovered area
    // transparent.
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    // Maps canvas units to pixels, each axis by itself: 1080 x 2340 over a 432 x 936 canvas gives
    // 2.5 both ways, while another aspect ratio would stretch the items.
    p.scale(pixels.width() / m_Size.width(), pixels.height() / m_Size.height());
    if (m_GifLayerShown)
        for (const auto& gif : m_Gifs)
            if (gif->loaded())
                paintGif(p, *gif);
    for (const auto& text : m_Texts)
        paintText(p, *text);
    return out;
}

QList<QObject*> EditCanvas::gifObjects() const
{
    return objects(m_Gifs);
}

QList<QObject*> EditCanvas::textObjects() const
{
    return objects(m_Texts);
}
