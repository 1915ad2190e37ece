#pragma once
// The sheet of the selection step that reviews the stickers chosen so far: one thumbnail cell
// per chosen sticker and an empty slot per sticker still missing, the selected one played
// large, removing one or all of them, filling the free slots at random, and Next once the
// package is exactly full. It works on the order in progress itself.
#include "app/records/StickerOrders.h"
#include "app/ui/UIAnimatedComponent.h"
#include "app/ui/controls/UIButtons.h"
#include "screens/sticker/cells/StickerCells.h"

#include <deque>
#include <functional>
#include <memory>
#include <vector>

class UIEditStickerOptionList : public UIAnimatedComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a panel")
    Q_PROPERTY(QList<QObject*> cells READ cells NOTIFY cellsChanged)
    UI_CONTROL(LabelState, m_Title)
    UI_CONTROL(ButtonState, m_ExitBtn)
    UI_CONTROL(ButtonState, m_NextBtn)
    UI_CONTROL(ButtonState, m_RemoveBtn)
    UI_CONTROL(ButtonState, m_RemoveAllBtn)
    UI_CONTROL(UIButtons, m_RandomBtn)
    UI_CONTROL(PictureState, m_StickerPreview)
    UI_CONTROL(LabelState, m_NullTip)
public:
    using Callback = std::function<void()>;
    explicit UIEditStickerOptionList(QObject* parent = nullptr);
    void Init(QuibixApp* app) override;
    /// Rebuilds the cells from the order in progress under the loading mask.
    QCoro::Task<> Refresh(UIParams uiParams) override;
    /// [close callback, next callback, title text].
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override {}

    QList<QObject*> cells() const { return cellObjects(m_StickerThumbnailContents); }
    UIStickerThumbnailContent* SelectedContent() const { return selectedContent; }
    bool IsLoading() const { return mIsLoading; }

    void OnDeleteSelect();
    void OnDeleteAll();
    QCoro::Task<> ConfirmDeleteAll();
    QCoro::Task<> OnFillSelectRadom();

signals:
    void cellsChanged();

private:
    QCoro::Task<> refreshUnit();
    QCoro::Task<UIStickerThumbnailContent*> CreateNewContent(QString stickerId, QString avatarIds);
    UIStickerThumbnailContent* CreateNullContent();
    void bindSticker(UIStickerThumbnailContent* cell, const QString& stickerId, const QImage& thumbnail);
    void RefreshPage();
    void OnStickerToggleValueChange(UIStickerThumbnailContent* cell);
    QCoro::Task<> ChangeStickerPreview(StickerData sticker);
    void OnExitBtnClick();
    void OnNextBtnClick();
    QCoro::Task<> RandomForNormal();
    QCoro::Task<> RandomForIp(AvatarIpData ipData);
    /// Takes the first combination of `sticker` not ordered before into the first free slot.
    QCoro::Task<> fillSlot(StickerData sticker, QStringList combs);
    bool full() const;
    void SetIsLoading(bool on);
    void log(const QString& value) const;

    Callback selectCloseCallback, selectNextCallback;
    UIStickerThumbnailContent* selectedContent = nullptr;
    std::shared_ptr<LocalTempStickerOrderData> m_CurrentOrder;
    ToggleGroupState m_StickerContentToggleGroup;
    std::vector<std::unique_ptr<UIStickerThumbnailContent>> m_StickerThumbnailContents;
    std::deque<UIStickerThumbnailContent*> m_NullContent;
    QStringList avatarCombs;
    bool mIsLoading = false;
};
