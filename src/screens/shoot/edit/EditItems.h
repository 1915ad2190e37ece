#pragma once
// What a user places on a photo or video in the editor: GIF stickers and text boxes, moved,
// turned and scaled with fingers, and the zone an item is dropped on to throw it away. Poses
// are in overlay-canvas units: the centre measured from the canvas's top-left corner.
#include "app/GameConst.h"
#include "app/records/Giphy.h"
#include "app/ui/UIBase.h"
#include "app/ui/controls/ControlStates.h"
#include "app/ui/controls/UiControl.h"

#include <QColor>
#include <QCoroTask>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QUrl>

#include <functional>

enum class TextAlignment { Center = 0, Left = 1, Right = 2 };
enum class TextBackgroundStyle { Transparent = 0, White = 1, Invert = 2 };
enum class TextItemMode { Content = 0, Edit = 1 };

/// An item's place on the overlay, and how fingers change it.
class OverlayItem : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the editor")
    Q_PROPERTY(double left READ left NOTIFY poseChanged)
    Q_PROPERTY(double top READ top NOTIFY poseChanged)
    Q_PROPERTY(double width READ width NOTIFY poseChanged)
    Q_PROPERTY(double height READ height NOTIFY poseChanged)
    Q_PROPERTY(double screenRotation READ screenRotation NOTIFY poseChanged)
    Q_PROPERTY(double scale READ scale NOTIFY poseChanged)
public:
    static constexpr double Min_Scale = 0.5;
    static constexpr double Max_Scale = 3.0;
    using UIBase::UIBase;

    QPointF centre() const { return m_Centre; }
    void setCentre(QPointF c);
    QSizeF size() const { return m_Size; }
    void setSize(QSizeF s);
    /// Degrees, counter-clockwise on screen, 0 <= z < 360.
    double rotationZ() const { return m_Rotation; }
    void setRotationZ(double degrees);
    double scale() const { return m_Scale; }
    void setScale(double s);

    /// Fingers: one moves the item by `delta` screen points; two twist it by `degrees` and pinch
    /// it by `factor`, a factor of exactly 1 leaving the scale alone.
    Q_INVOKABLE void Move(QPointF delta);
    Q_INVOKABLE void Twist(double degrees);
    Q_INVOKABLE void Pinch(double factor);

    /// The anchored position as the composition reads it: from the layer's top-left, y upwards.
    QPointF anchored() const { return {m_Centre.x(), -m_Centre.y()}; }
    /// The screen-aligned box around the turned and scaled item.
    QRectF Bounds() const;

    double left() const { return m_Centre.x() - m_Size.width() / 2; }
    double top() const { return m_Centre.y() - m_Size.height() / 2; }
    double width() const { return m_Size.width(); }
    double height() const { return m_Size.height(); }
    /// Clockwise, as the layout turns.
    double screenRotation() const { return -m_Rotation; }

signals:
    void poseChanged();

private:
    QPointF m_Centre;
    QSizeF m_Size{1, 1};
    double m_Rotation = 0;
    double m_Scale = 1;
};

/// An animated GIF sticker; its object name is the GIF's id and its file the cached GIF.
class GifEditItem : public OverlayItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the editor")
    Q_PROPERTY(QUrl source READ source NOTIFY poseChanged)
public:
    using OverlayItem::OverlayItem;
    /// Loads and plays the record's GIF, fired and forgotten.
    void Init(QuibixApp* app, GiphyData data);
    QCoro::Task<> InitGif();
    const GiphyData& Data() const { return m_Data; }
    /// Whether the GIF loaded; one that never did is left out of a composition.
    bool loaded() const { return !m_Source.isEmpty(); }
    QUrl source() const { return m_Source; }
    QString gifPath() const;

private:
    GiphyData m_Data;
    QUrl m_Source;
};

/// A text box: typed in the text sheet (Content), then placed and movable on the overlay (Edit).
class TextEditItem : public OverlayItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the text sheet")
    UI_CONTROL(InputState, m_InputField)
    Q_PROPERTY(QString textColor READ textColorName NOTIFY styleChanged)
    Q_PROPERTY(QString backgroundColor READ backgroundColorName NOTIFY styleChanged)
    Q_PROPERTY(int alignment READ alignmentValue NOTIFY styleChanged)
    Q_PROPERTY(int mode READ modeValue NOTIFY styleChanged)
public:
    static constexpr double Text_Margin = 20;
    static constexpr double FontPixels = 28;
    static constexpr double Padding = 12;
    using OverlayItem::OverlayItem;
    void Init(QuibixApp* app, double canvasWidth);

    TextAlignment Alignment() const { return m_Alignment; }
    TextBackgroundStyle BackgroundStyle() const { return m_BackgroundStyle; }
    TextColor Color() const { return m_Color; }
    TextItemMode Mode() const { return m_Mode; }
    QColor textColor() const { return m_TextColor; }
    QColor backgroundColor() const { return m_Background; }
    QString Text() const { return m_InputField.text(); }

    void ChangeAlignment(TextAlignment a);
    void ChangeColor(TextColor c);
    void ChangeBackgroundStyle(TextBackgroundStyle s);
    /// Into the sheet: upright, unscaled, placed by its alignment; the pose on the overlay is kept.
    void SetToContentMode(QSizeF area);
    /// Back onto the overlay at the pose it had there.
    void SetToEditMode();
    /// Remembers the overlay pose before the item goes into the sheet again.
    void RecordEditPose();
    /// Where a text is placed in the sheet's item area of width `areaWidth`.
    static double AlignedCentreX(TextAlignment a, double areaWidth, double boxWidth);

private:
    void ChangeColorAndStyle();
    void OnTextChange();
    QString textColorName() const { return m_TextColor.name(QColor::HexArgb); }
    QString backgroundColorName() const { return m_Background.name(QColor::HexArgb); }
    int alignmentValue() const { return int(m_Alignment); }
    int modeValue() const { return int(m_Mode); }

    TextAlignment m_Alignment = TextAlignment::Center;
    TextBackgroundStyle m_BackgroundStyle = TextBackgroundStyle::Transparent;
    TextColor m_Color = TextColor::Blue;
    TextItemMode m_Mode = TextItemMode::Content;
    QColor m_TextColor = Qt::white;
    QColor m_Background = Qt::transparent;
    QPointF mEditPosition;
    double mEditRotation = 0;
    double mEditScale = 1;
    double m_CanvasWidth = 432;
    double m_AreaWidth = 432;

signals:
    void styleChanged();
};

/// The drop-to-delete zone: red while an item is over it.
class DeleteCollider : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the editor")
    Q_PROPERTY(double left READ left NOTIFY zoneChanged)
    Q_PROPERTY(double top READ top NOTIFY zoneChanged)
    Q_PROPERTY(double size READ size NOTIFY zoneChanged)
    Q_PROPERTY(QString color READ color NOTIFY zoneChanged)
public:
    using Callback = std::function<void(OverlayItem*)>;
    static constexpr double Size = 72;
    static constexpr double BottomMargin = 48;
    using UIBase::UIBase;
    void Init(QuibixApp* app, Callback entered, Callback left);
    /// Places the zone at the bottom centre of a canvas of `canvas`.
    void Layout(QSizeF canvas);
    /// Tells the zone where `item` is now; entering and leaving reach the callbacks.
    void Track(OverlayItem* item);
    void Forget();
    QRectF Rect() const { return m_Rect; }
    bool Occupied() const { return m_Inside != nullptr; }

    double left() const { return m_Rect.left(); }
    double top() const { return m_Rect.top(); }
    double size() const { return m_Rect.width(); }
    QString color() const;

signals:
    void zoneChanged();

private:
    QRectF m_Rect;
    OverlayItem* m_Inside = nullptr;
    Callback m_Entered, m_Left;
};
