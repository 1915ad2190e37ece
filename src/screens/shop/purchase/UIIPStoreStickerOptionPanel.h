#pragma once
// The preview of a store set with the user's own avatar: a large picture of one sticker, the
// thumbnails of every sticker of the set, its name, count, price and offer period, a button to
// change the avatar and a buy button that leads to the purchase confirmation.
#include "app/records/StickerOrders.h"
#include "app/ui/UIAnimatedPanel.h"
#include "app/ui/widgets/InputWidgets.h"
#include "screens/avatar/cells/UIAvatarPicker.h"
#include "screens/shop/purchase/StoreStickerCell.h"

#include <memory>
#include <optional>
#include <vector>

class UIIPStoreStickerOptionPanel : public UIAnimatedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    Q_PROPERTY(QList<QObject*> cells READ cells NOTIFY cellsChanged)
    Q_PROPERTY(UIAvatarPicker* m_AvatarPicker READ avatarPicker CONSTANT)
    Q_PROPERTY(UISearchCondition* m_UISearchCondition READ searchCondition CONSTANT)
    UI_CONTROL(PictureState, m_StickerPreview)
    UI_CONTROL(LabelState, m_StickerTitle)
    UI_CONTROL(LabelState, m_StickerCount)
    UI_CONTROL(LabelState, m_StickerPrice)
    UI_CONTROL(LabelState, m_StickerLimit)
    UI_CONTROL(LabelState, m_StickerDescription)
    UI_CONTROL(ButtonState, m_Exit)
    UI_CONTROL(ButtonState, m_OrangeBtn)
    UI_CONTROL(ButtonState, m_WhiteBtn)
public:
    explicit UIIPStoreStickerOptionPanel(QObject* parent = nullptr);
    void Init(QuibixApp* app) override;
    QCoro::Task<> Refresh(UIParams uiParams) override;
    /// Builds the page for `UserDataSO.currentStickerOrder`. On a failure the mask is down and a
    /// dialog says so before the task fails.
    QCoro::Task<> RefreshUI();
    void OnOpen(const UIParams&) override {}
    void OnClose() override;

    QCoro::Task<> OnAvatarContentClick(std::shared_ptr<AvatarData> avatar);
    void OnBuyBtnClick();

    bool IsLoading() const { return mIsLoading; }
    QList<QObject*> cells() const;
    const std::vector<std::unique_ptr<StoreStickerCell>>& StickerCells() const { return m_StickerThumbnailContents; }
    const QString& SelectedStickerId() const { return m_selectStickerId; }
    UIAvatarPicker* avatarPicker() { return &m_AvatarPicker; }
    UISearchCondition* searchCondition() { return &m_UISearchCondition; }

signals:
    void cellsChanged();

private:
    void SetIsLoading(bool on);
    void RefreshTitle();
    /// The set, its title block, the grid, the buttons and the preview, in that order.
    QCoro::Task<> BuildPage();
    QCoro::Task<> RefreshUnit();
    QCoro::Task<> LoadAvatars();
    QCoro::Task<> LoadTemplates();
    QCoro::Task<> MakeThumbnails(bool avatarChanged);
    void RefreshButton();
    void RefreshPage();
    void OnStickerToggleValueChange(StoreStickerCell* cell);
    QCoro::Task<> PreviewSticker(StickerData sticker);
    void OnChangeAvatarBtnClick();
    void GoNextBuy();
    void FailBuild(const QString& text);
    void ShowProgress(const QString& tip, int done, int total);
    void Log(const QString& parameter, const QString& value) const;

    UIAvatarPicker m_AvatarPicker;
    UISearchCondition m_UISearchCondition;
    ToggleGroupState m_StickerContentToggleGroup;
    std::vector<std::unique_ptr<StoreStickerCell>> m_StickerThumbnailContents;
    bool mIsLoading = false;
    QString m_currentAvatarID, m_selectAvatarID, m_selectStickerId;
    std::shared_ptr<LocalTempStickerOrderData> m_CurrentOrder;
    std::optional<StickerGroup> m_CurrentGroup;
};
