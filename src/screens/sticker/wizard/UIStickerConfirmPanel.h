#pragma once
// The last step of a sticker set, LINE or GIF: every chosen sticker, for LINE the cover, both
// names and the count, the makings left, a hint and the terms. The buy button places the order
// through the user store, one placement at a time, and opens the order-received page.
#include "app/records/StickerOrders.h"
#include "app/ui/UIAnimatedPanel.h"
#include "screens/sticker/cells/StickerCells.h"
#include "screens/sticker/wizard/WizardSteps.h"

#include <memory>
#include <vector>

class UIStickerConfirmPanel : public UIAnimatedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    Q_PROPERTY(QList<QObject*> cells READ cells NOTIFY cellsChanged)
    UI_CONTROL(WizardPlace, m_Steps)
    UI_CONTROL(ButtonState, m_ExitBtn)
    UI_CONTROL(ButtonState, m_BuyBtn)
    UI_CONTROL(ControlState, m_InfoObj)
    UI_CONTROL(LabelState, m_ChineseNameText)
    UI_CONTROL(LabelState, m_EnglishNameText)
    UI_CONTROL(LabelState, m_StickerCountText)
    UI_CONTROL(PictureState, m_CoverStickerImage)
    UI_CONTROL(LabelState, m_Hint)
    UI_CONTROL(LabelState, m_RemainText)
    UI_CONTROL(LabelState, m_RemainCount)
    UI_CONTROL(LabelState, m_TermsText)
    UI_CONTROL(LabelState, m_HyperText)
public:
    using UIAnimatedPanel::UIAnimatedPanel;
    void Init(QuibixApp* app) override;
    QString PanelTitle() const override;
    void OnOpen(const UIParams&) override;
    void OnClose() override;
    QCoro::Task<> Refresh(UIParams uiParams) override;
    void Dispose() override;

    Q_INVOKABLE void OnClickHyperText(const QString& linkId);
    QList<QObject*> cells() const { return cellObjects(m_CoverContents); }
    bool isPlacing() const { return m_Placing; }

signals:
    void cellsChanged();

private:
    void RefreshInfo();
    void OnBuyBtnClick();
    void ConfirmBuy();
    QCoro::Task<> AddStickerOrder();
    QCoro::Task<> BlockBuyButton();
    void OnExitBtnClick();
    bool isGif() const;
    void log(const QString& event, const QString& value) const;
    QString byType() const;

    std::shared_ptr<LocalTempStickerOrderData> m_CurrentOrder;
    std::vector<std::unique_ptr<UIStickerThumbnailContent>> m_CoverContents;
    bool m_Placing = false;
};
