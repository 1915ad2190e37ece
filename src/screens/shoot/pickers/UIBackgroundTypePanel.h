#pragma once
// The background-source sheet of the shooting screen: a featured picture of the catalogue, a
// photo or a video from the phone.
#include "screens/shoot/pickers/UIShootingSheet.h"

class UIBackgroundTypePanel : public UIShootingSheet {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    UI_CONTROL(ButtonState, m_BackgroundBtn)
    UI_CONTROL(ButtonState, m_PhotoBtn)
    UI_CONTROL(ButtonState, m_VideoBtn)
    /// The sheet's height in points: the one row of choices under the title, whatever the phone.
    Q_PROPERTY(double sheetHeight READ sheetHeight CONSTANT)
public:
    static constexpr double SheetHeight = 260;
    explicit UIBackgroundTypePanel(QObject* parent = nullptr);
    QString PanelTitle() const override;
    void Init(QuibixApp* app) override;
    double sheetHeight() const { return SheetHeight; }

protected:
    double sheetShare() const override;

private:
    void OnBackgroundClick();
    void OnPhotoClick();
    void OnVideoClick();
};
