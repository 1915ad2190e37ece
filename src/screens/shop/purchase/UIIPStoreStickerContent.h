#pragma once
// The sheet of the purchase confirmation that shows the set's cover and every sticker as the
// preview rendered it with the user's avatar. It renders nothing itself: it shows the pictures
// the pending order keeps.
#include "app/records/StickerOrders.h"
#include "app/ui/UIAnimatedComponent.h"
#include "screens/shop/purchase/StoreStickerCell.h"

#include <memory>
#include <vector>

class UIIPStoreStickerContent : public UIAnimatedComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a panel")
    Q_PROPERTY(QList<QObject*> cells READ cells NOTIFY cellsChanged)
    UI_CONTROL(LabelState, m_Title)
    UI_CONTROL(ButtonState, m_ExitBtn)
    UI_CONTROL(PictureState, m_CoverStickerImage)
public:
    explicit UIIPStoreStickerContent(QObject* parent = nullptr);
    void Init(QuibixApp* app) override;
    /// Rebuilds the sheet for `UserDataSO.currentStickerOrder`; ignores its parameters.
    QCoro::Task<> Refresh(UIParams uiParams) override;
    void OnOpen(const UIParams&) override {}
    void OnClose() override {}
    QList<QObject*> cells() const;
    const std::vector<std::unique_ptr<StoreStickerCell>>& StickerCells() const { return m_StickerThumbnailContents; }

signals:
    void cellsChanged();

private:
    ToggleGroupState m_StickerContentToggleGroup;
    std::vector<std::unique_ptr<StoreStickerCell>> m_StickerThumbnailContents;
};
