#pragma once
// The step of a LINE set in which the user picks which chosen sticker is its cover and whether
// the finished set may be found by search in the LINE sticker shop. The thumbnails of the
// earlier steps are reused; a continued order has none and gets them drawn here.
#include "app/records/StickerOrders.h"
#include "app/ui/UIAnimatedPanel.h"
#include "screens/sticker/cells/StickerCells.h"
#include "screens/sticker/wizard/WizardSteps.h"

#include <memory>
#include <vector>

class UIStickerCoverPanel : public UIAnimatedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    Q_PROPERTY(QList<QObject*> cells READ cells NOTIFY cellsChanged)
    UI_CONTROL(WizardPlace, m_Steps)
    UI_CONTROL(ButtonState, m_ExitBtn)
    UI_CONTROL(ButtonState, m_NextBtn)
    UI_CONTROL(LabelState, m_HintText)
    UI_CONTROL(ToggleState, m_LineStoreToggle)
public:
    using UIAnimatedPanel::UIAnimatedPanel;
    void Init(QuibixApp* app) override;
    QString PanelTitle() const override;
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override;
    QCoro::Task<> Refresh(UIParams uiParams) override;
    void Dispose() override;

    QList<QObject*> cells() const { return cellObjects(m_CoverContents); }

signals:
    void cellsChanged();

private:
    UIStickerThumbnailContent* CreateCoverContent(const QString& stickerId, const QImage& thumbnail);
    void OnCoverToggleValueChange(UIStickerThumbnailContent* cell);
    void OnLineToggleValueChange(bool isOn);
    void OnNextBtnClick();
    void OnExitBtnClick();

    std::shared_ptr<LocalTempStickerOrderData> m_CurrentOrder;
    ToggleGroupState m_CoverContentToggleGroup;
    std::vector<std::unique_ptr<UIStickerThumbnailContent>> m_CoverContents;
};
