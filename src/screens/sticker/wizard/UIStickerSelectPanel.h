#pragma once
// The step of a sticker set in which the user picks its stickers: the catalogue one page per
// tag (or one page of a licensed character's stickers), the tapped sticker played live with the
// order's avatars, the avatars cycled through its slots, and stickers chosen up to the package
// size. An arrangement the user already ordered for a sticker cannot be chosen again.
#include "app/ui/UIAnimatedPanel.h"
#include "app/ui/widgets/InputWidgets.h"
#include "screens/sticker/cells/StickerCells.h"
#include "screens/sticker/cells/StickerTabs.h"
#include "screens/sticker/wizard/UIEditStickerOptionList.h"
#include "screens/sticker/wizard/WizardSteps.h"

#include <memory>
#include <vector>

class LocalTempStickerOrderData;

class UIStickerSelectPanel : public UIAnimatedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    Q_PROPERTY(QList<QObject*> tags READ tags NOTIFY tabsChanged)
    Q_PROPERTY(QList<QObject*> cells READ cells NOTIFY cellsChanged)
    Q_PROPERTY(UIEditStickerOptionList* m_UIEditStickerOptions READ editSheet CONSTANT)
    UI_CONTROL(WizardPlace, m_Steps)
    UI_CONTROL(ButtonState, m_ExitBtn)
    UI_CONTROL(ButtonState, m_NextBtn)
    UI_CONTROL(ButtonState, m_SwapAvatarBtn)
    UI_CONTROL(LabelState, m_SelectTipText)
    UI_CONTROL(ControlState, m_StickerNotAllow)
    UI_CONTROL(LabelState, m_StickerNotAllowText)
    UI_CONTROL(PictureState, m_StickerPreview)
    UI_CONTROL(ControlState, m_TagContentParent)
public:
    explicit UIStickerSelectPanel(QObject* parent = nullptr);
    void Init(QuibixApp* app) override;
    QString PanelTitle() const override;
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override;
    QCoro::Task<> Refresh(UIParams uiParams) override;
    void Dispose() override;

    bool IsLoading() const { return mIsLoading; }
    const QString& CurrentStickerId() const { return currentStickerId; }
    const QStringList& AvatarCombs() const { return avatarCombs; }
    int CurrentAvatarCombIndex() const { return currentAvatarCombIndex; }
    /// The page shown; empty before the first.
    const QString& CurrentTab() const { return m_CurrentTab; }
    QList<QObject*> tags() const { return cellObjects(m_DTagContent); }
    QList<QObject*> cells() const { return cellObjects(m_Cells); }
    UIEditStickerOptionList* editSheet() { return &m_UIEditStickerOptions; }

    QCoro::Task<> ChangeSticker(StickerData stickerData, bool changeOrder, UIStickerContent* content);
    QCoro::Task<> SwapAvatars();

signals:
    void tabsChanged();
    void cellsChanged();

private:
    const std::vector<StickerData>& catalogue() const;
    void buildTagPages();
    /// False when the order's character or the catalogue is not there to fill the page.
    bool buildIpPage();
    void cleanChoice();
    void NormalStickersUpdate();
    void ResetStickerToggle();
    void OnTagValueChange(UITagContent* tag);
    /// Shows page `key` with a cell for each of its stickers.
    QCoro::Task<> showPage(QString key);
    /// Locks a blocked sticker (dropping it from the choice) and marks a chosen one.
    void MarkStickerCell(UIStickerContent* cell);
    QCoro::Task<> ProvideStickerData(UIStickerContent* cell, StickerData sticker);
    QCoro::Task<> OnStickerContentClick(UIStickerContent* cell);
    QCoro::Task<> OnChangePreview();
    /// Whether `comb` of the current sticker was already ordered; shows or hides the banner.
    bool alreadyOrdered(const QString& comb);
    void choose(UIStickerContent* cell, const StickerData& sticker, const QString& comb);
    void drop(UIStickerContent* cell, const QString& stickerId);
    void UpdateNextBtn();
    void OnExitBtnClick();
    /// Opens the sheet of the chosen stickers over the step.
    QCoro::Task<> OnNextBtnClick();
    void EditStickerPageCallback();
    void EditStickerPageNextBtn();
    void SetIsLoading(bool on);
    void selectContent(const QString& id);

    UIEditStickerOptionList m_UIEditStickerOptions;
    std::shared_ptr<LocalTempStickerOrderData> m_CurrentOrder;
    ToggleGroupState m_TagContentToggleGroup;
    std::vector<std::unique_ptr<UITagContent>> m_DTagContent;
    StickerTabs m_StickerDatas;
    std::vector<std::unique_ptr<UIStickerContent>> m_Cells;
    QString m_CurrentTab;
    QString currentStickerId;
    QString currentStickerTag;
    UIStickerContent* currentContent = nullptr;
    QStringList avatarCombs;
    int currentAvatarCombIndex = 0;
    bool mIsLoading = false;
    int m_AvatarUpdateListener = 0;
};
