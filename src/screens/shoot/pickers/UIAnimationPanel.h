#pragma once
// The motion picker: the catalogue's motions by tag, plus the favourites; choosing one plays it
// on the shooting stage. Motions that the model on the stage may not do are locked.
#include "screens/shoot/pickers/UIStagePicker.h"

class UIAnimationPanel : public UIStagePicker {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
public:
    using UIStagePicker::UIStagePicker;
    QString PanelTitle() const override;

protected:
    void fill(bool signedIn) override;
    QString stageKey() override;
    SavedType savedType() const override { return SavedType::Animation; }
    QString savedId() override { return stageKey(); }
    Events events() const override;
    QString stageEventValue() override { return stageKey(); }
    void onOpening() override;
};
