#pragma once
// The overlay canvas of the editor: the GIF layer, the text layer and the delete zone over the
// preview. It owns the placed items, follows the finger that holds one, and paints itself into
// a picture for a save (transparent where no item is).
#include "app/ui/UIBase.h"
#include "screens/shoot/edit/EditItems.h"

#include <QImage>
#include <QList>
#include <QSizeF>

#include <functional>
#include <memory>
#include <vector>

class EditCanvas : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the editor")
    Q_PROPERTY(QList<QObject*> gifs READ gifObjects NOTIFY itemsChanged)
    Q_PROPERTY(QList<QObject*> texts READ textObjects NOTIFY itemsChanged)
    Q_PROPERTY(DeleteCollider* deleteZone READ deleteZone CONSTANT)
    Q_PROPERTY(bool gifLayerShown READ gifLayerShown NOTIFY itemsChanged)
    Q_PROPERTY(QObject* selected READ selected NOTIFY selectionChanged)
public:
    explicit EditCanvas(QObject* parent = nullptr);
    ~EditCanvas() override;

    /// The canvas size in points; the layout reports the window's.
    Q_INVOKABLE void setCanvasSize(double width, double height);
    QSizeF canvasSize() const { return m_Size; }

    GifEditItem* AddGif();
    /// Takes a typed text onto the text layer (it may be there already).
    void PlaceText(TextEditItem* item);
    /// Takes the item off the canvas without destroying it (into the text sheet).
    std::unique_ptr<TextEditItem> TakeText(TextEditItem* item);
    void Destroy(OverlayItem* item);
    void Clear();

    const std::vector<std::unique_ptr<GifEditItem>>& Gifs() const { return m_Gifs; }
    const std::vector<std::unique_ptr<TextEditItem>>& Texts() const { return m_Texts; }
    DeleteCollider* deleteZone() { return &m_DeleteZone; }
    bool gifLayerShown() const { return m_GifLayerShown; }
    void setGifLayerShown(bool on);

    // ---- fingers, from the layout --------------------------------------------------
    Q_INVOKABLE void Press(QObject* item);
    Q_INVOKABLE void Drag(QObject* item, QPointF delta);
    Q_INVOKABLE void Release(QObject* item);
    /// A tap on a placed item.
    Q_INVOKABLE void Tap(QObject* item);
    QObject* selected() const { return m_Selected; }
    std::function<void(OverlayItem*)> onSelect, onDeselect, onTextTap;

    /// Paints the shown layers into a transparent picture of `pixels`.
    QImage Capture(QSize pixels) const;

signals:
    void itemsChanged();
    void selectionChanged();

private:
    QList<QObject*> gifObjects() const;
    QList<QObject*> textObjects() const;

    QSizeF m_Size{432, 936};
    std::vector<std::unique_ptr<GifEditItem>> m_Gifs;
    std::vector<std::unique_ptr<TextEditItem>> m_Texts;
    DeleteCollider m_DeleteZone;
    bool m_GifLayerShown = true;
    OverlayItem* m_Selected = nullptr;
};
