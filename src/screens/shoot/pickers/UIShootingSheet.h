#pragma once
// A sheet that the shooting screen stands under: the screen stays open beneath it, its stage
// fitted above the sheet, so that the model shows there whole while the sheet is open.
#include "app/ui/UIAnimatedPanel.h"

class UIShootingSheet : public UIAnimatedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
public:
    explicit UIShootingSheet(QObject* parent = nullptr);
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override;

protected:
    /// The share of the screen's height that the sheet covers.
    virtual double sheetShare() const = 0;
    /// Tells the shooting screen beneath how much of it the sheet covers.
    void showSheetOnStage(double share);
};
