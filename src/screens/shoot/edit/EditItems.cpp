/*
 * Holds the pose arithmetic of overlay items, the loading of a GIF, the measuring and colouring of
 * a text box, and the hit test of the delete zone. Pose changes go through setters that normalise
 * the value and emit poseChanged, so fingers, mode switches and text edits reach the layout the
 * same way. A text box has two modes: its alignment places it in Content, while in Edit it carries
 * a recorded overlay pose. RecordEditPose therefore has to run before SetToContentMode overwrites
 * that pose.
 */
#include "screens/shoot/edit/EditItems.h"

#include "app/AppLogger.h"
#include "app/QuibixApp.h"
#include "app/files/FileManager.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPointer>
#include <QTransform>

#include <algorithm>
#include <cmath>

void OverlayItem::setCentre(QPointF c)
{
    m_Centre = c;
    emit poseChanged();
}

void OverlayItem::setSize(QSizeF s)
{
    m_Size = s;
    emit poseChanged();
}

void OverlayItem::setRotationZ(double degrees)
{
    // fmod keeps the sign of its input, hence the correction: 750 becomes 30, and -30 becomes 330.
    double z = std::fmod(degrees, 360.0);
    if (z < 0)
        z += 360.0;
    m_Rotation = z;
    emit poseChanged();
}

void OverlayItem::setScale(double s)
{
    m_Scale = std::clamp(s, Min_Scale, Max_Scale);
    emit poseChanged();
}

void OverlayItem::Move(QPointF delta)
{
    // Compares the squared length, so moves shorter than 0.00001 units emit nothing.
    if (QPointF::dotProduct(delta, delta) < 1e-10)
        return;
    setCentre(m_Centre + delta);
}

void OverlayItem::Twist(double degrees)
{
    // The layout reports clockwise turns; the pose counts counter-clockwise.
    setRotationZ(m_Rotation - degrees);
}

void OverlayItem::Pinch(double factor)
{
    if (factor == 1.0)
        return;
    setScale(factor * m_Scale);
}

// Maps the centred rectangle and takes the upright box around its corners: a 100 x 50 item at
// scale 2 turned by 90 degrees gives a box 100 wide and 200 high.
QRectF OverlayItem::Bounds() const
{
    QTransform t;
    t.translate(m_Centre.x(), m_Centre.y());
    t.rotate(-m_Rotation);
    t.scale(m_Scale, m_Scale);
    return t.mapRect(QRectF(-m_Size.width() / 2, -m_Size.height() / 2, m_Size.width(), m_Size.height()));
}

void GifEditItem::Init(QuibixApp* app, GiphyData data)
{
    InitBase(app);
    // Stored before InitGif starts, because the coroutine copies m_Data in its first steps.
    m_Data = std::move(data);
    setObjectName(m_Data.id);
    engine::forget(InitGif());
}

QString GifEditItem::gifPath() const
{
    return FileManager::GetGifFilePath(m_Data.id);
}

QCoro::Task<> GifEditItem::InitGif()
{
    const QPointer<GifEditItem> self(this);
    // The record loads into a copy: the item may go while the GIF downloads.
    GiphyData data = m_Data;
    co_await data.LoadGif();
    // The guard turns null when the item is destroyed during the wait; no member may be touched
    // before this test.
    if (!self)
        co_return;
    m_Data.gif = std::move(data.gif);
    co_await app()->loop().nextFrame(this);
    const QSize pixels = m_Data.gif.frames.front().image.size();
    // The rectangle is half the GIF's pixel size, which the composition's scale relies on.
    setSize(QSizeF(pixels) / 2);
    // Set after the size, since loaded() tests this URL: an item counts as loaded only once it has
    // its real size instead of the initial 1 x 1. The source property is notified by poseChanged,
    // so it needs the signal below.
    m_Source = QUrl::fromLocalFile(gifPath());
    emit poseChanged();
}

void TextEditItem::Init(QuibixApp* app, double canvasWidth)
{
    InitBase(app);
    m_CanvasWidth = canvasWidth;
    m_AreaWidth = canvasWidth;
    // Gives SetToEditMode a valid position even if RecordEditPose was never called.
    mEditPosition = centre();
    m_InputField.onChanged([this](const QString&) { OnTextChange(); });
    ChangeColorAndStyle();
    OnTextChange();
}

void TextEditItem::ChangeAlignment(TextAlignment a)
{
    m_Alignment = a;
    // In Edit mode the position belongs to the fingers, so only the alignment value changes there.
    if (m_Mode == TextItemMode::Content)
        setCentre({AlignedCentreX(a, m_AreaWidth, width()), centre().y()});
    emit styleChanged();
}

void TextEditItem::ChangeColor(TextColor c)
{
    m_Color = c;
    ChangeColorAndStyle();
}

void TextEditItem::ChangeBackgroundStyle(TextBackgroundStyle s)
{
    m_BackgroundStyle = s;
    ChangeColorAndStyle();
}

void TextEditItem::ChangeColorAndStyle()
{
    const QColor c = GameConst::Text_Color().at(m_Color);
    // White text would vanish on the white box, which White always has and Invert has when the
    // chosen colour is white; both then write in black.
    const bool white = c == QColor(Qt::white);
    switch (m_BackgroundStyle) {
    case TextBackgroundStyle::Transparent:
        m_TextColor = c;
        m_Background = QColor(0, 0, 0, 0);
        break;
    case TextBackgroundStyle::White:
        m_TextColor = white ? QColor(Qt::black) : c;
        m_Background = Qt::white;
        break;
    case TextBackgroundStyle::Invert:
        m_TextColor = white ? QColor(Qt::black) : QColor(Qt::white);
        m_Background = c;
        break;
    }
    emit styleChanged();
}

// Keeps Text_Margin free at the aligned edge. For an area of 432 and a box of 100, the centre is
// at 70 for left, 362 for right and 216 for centre.
double TextEditItem::AlignedCentreX(TextAlignment a, double areaWidth, double boxWidth)
{
    switch (a) {
    case TextAlignment::Right:
        return areaWidth - Text_Margin - boxWidth / 2;
    case TextAlignment::Left:
        return Text_Margin + boxWidth / 2;
    case TextAlignment::Center:
        break;
    }
    return areaWidth / 2;
}

void TextEditItem::OnTextChange()
{
    // The box grows with its text up to the canvas width less 100, then the text wraps.
    QFont font;
    font.setPixelSize(int(FontPixels));
    font.setBold(true);
    const QFontMetricsF metrics(font);
    // For a canvas of 432 the text may take 432 - 100 - 24 = 308, which makes the widest box 332
    // with its padding.
    const double limit = m_CanvasWidth - 100 - 2 * Padding;
    // A space stands in for empty text, so the box keeps the height of one line.
    const QString text = Text().isEmpty() ? QStringLiteral(" ") : Text();
    const QRectF wrapped =
        metrics.boundingRect(QRectF(0, 0, limit, 1e6), Qt::TextWordWrap | Qt::TextWrapAnywhere, text);
    const QSizeF box(std::min(limit, wrapped.width()) + 2 * Padding, wrapped.height() + 2 * Padding);
    // Read before setSize changes height(). In Content mode the top edge then stays put and the
    // box grows downwards: with the top at 150, a height going from 60 to 94 moves the centre from
    // 180 to 197. In Edit mode the centre stays instead.
    const double top = centre().y() - height() / 2;
    setSize(box);
    if (m_Mode == TextItemMode::Content)
        setCentre({AlignedCentreX(m_Alignment, m_AreaWidth, box.width()), top + box.height() / 2});
}

void TextEditItem::SetToContentMode(QSizeF area)
{
    m_Mode = TextItemMode::Content;
    m_AreaWidth = area.width();
    setRotationZ(0);
    setScale(1);
    setCentre({AlignedCentreX(m_Alignment, m_AreaWidth, width()), 150 + height() / 2});
    m_InputField.setInteractable(true);
    emit styleChanged();
}

void TextEditItem::RecordEditPose()
{
    mEditPosition = centre();
    mEditRotation = rotationZ();
    mEditScale = scale();
}

void TextEditItem::SetToEditMode()
{
    m_Mode = TextItemMode::Edit;
    m_InputField.setFocused(false);
    m_InputField.setInteractable(false);
    setCentre(mEditPosition);
    setRotationZ(mEditRotation);
    setScale(mEditScale);
    emit styleChanged();
}

void DeleteCollider::Init(QuibixApp* app, Callback entered, Callback left)
{
    InitBase(app);
    m_Entered = std::move(entered);
    m_Left = std::move(left);
}

void DeleteCollider::Layout(QSizeF canvas)
{
    // On a 432 x 936 canvas the zone starts at 180, 816 and is 72 wide and high.
    m_Rect = QRectF(canvas.width() / 2 - Size / 2, canvas.height() - BottomMargin - Size, Size, Size);
    emit zoneChanged();
}

// Tests the item's centre, not its box, and calls back only on a change, so repeated moves inside
// the zone report one entry. A null item counts as outside. The state is updated before the
// callback, which thus sees the new Occupied().
void DeleteCollider::Track(OverlayItem* item)
{
    const bool inside = item && m_Rect.contains(item->centre());
    if (inside && m_Inside != item) {
        m_Inside = item;
        emit zoneChanged();
        if (m_Entered)
            m_Entered(item);
    } else if (!inside && m_Inside) {
        OverlayItem* was = m_Inside;
        m_Inside = nullptr;
        emit zoneChanged();
        if (m_Left)
            m_Left(was);
    }
}

// Drops the item without calling m_Left, unlike an item that is dragged out.
void DeleteCollider::Forget()
{
    m_Inside = nullptr;
    emit zoneChanged();
}

QString DeleteCollider::color() const
{
    return m_Inside ? GameConst::Red.name() : QStringLiteral("#ffffff");
}
