#pragma once
// A sticker of a store set as a thumbnail rendered with the user's avatar: a picture in a
// toggle, with a mark while it is the sticker being previewed. The set preview and the set's
// thumbnails sheet both show these.
#include "app/ui/lists/UIListContent.h"

#include <QImage>

#include <functional>

class StoreStickerCell : public UIListContent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a list cell")
public:
    using UIListContent::Init;
    using UIListContent::UIListContent;
    /// `onValueChange` (may be empty) runs when the toggle changes, after the mark follows it.
    void Init(QuibixApp* app, const QString& stickerId, const QImage& picture, ToggleGroupState* group,
              std::function<void(StoreStickerCell*)> onValueChange);
    const QString& StickerId() const { return m_StickerId; }

private:
    QString m_StickerId;
};
