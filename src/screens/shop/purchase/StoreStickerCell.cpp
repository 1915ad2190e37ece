#include "screens/shop/purchase/StoreStickerCell.h"

void StoreStickerCell::Init(QuibixApp* app, const QString& stickerId, const QImage& picture, ToggleGroupState* group,
                            std::function<void(StoreStickerCell*)> onValueChange)
{
    UIListContent::Init(app);
    m_StickerId = stickerId;
    setObjectName(stickerId);
    m_Thumbnail.setTexture(picture);
    m_Toggle.setGroup(group);
    m_Toggle.onChanged([this, onValueChange = std::move(onValueChange)](bool on) {
        EnableCheckmark(on);
        if (onValueChange)
            onValueChange(this);
    });
}
