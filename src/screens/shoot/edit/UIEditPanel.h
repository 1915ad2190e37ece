#pragma once
// The edit screen over the preview while an edit runs: exit, share, save, add a GIF, add a
// text, and the saving mask with its progress.
#include "app/ui/UIPanelBase.h"

class UIPreviewBackground;

class EditCanvas;

class UIEditPanel : public UIPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    Q_MOC_INCLUDE("app/ui/overlays/UIMainCameraBackground.h")
    Q_PROPERTY(UIPreviewBackground* preview READ preview CONSTANT)
    Q_MOC_INCLUDE("screens/shoot/edit/EditCanvas.h")
    Q_PROPERTY(EditCanvas* canvas READ canvas CONSTANT)
    UI_CONTROL(ButtonState, m_ExitBtn)
    UI_CONTROL(ButtonState, m_ShareBtn)
    UI_CONTROL(ButtonState, m_DownloadBtn)
    UI_CONTROL(ButtonState, m_GiphyBtn)
    UI_CONTROL(ButtonState, m_TextBtn)
    UI_CONTROL(ControlState, m_Tools)
    UI_CONTROL(ControlState, m_ProgressMask)
    UI_CONTROL(LabelState, m_MsgText)
public:
    /// The app's preview layer, which this screen draws over what lies beneath.
    UIPreviewBackground* preview() const { return m_Preview; }
    explicit UIEditPanel(QObject* parent = nullptr);
    void Init(QuibixApp* app) override;
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override;

    void EnableProgessMask(bool value);
    void UpdateProgress(float p);
    void ShowSuccess();
    void CloseProgessMask() { ShowProgressMask(false); }
    /// The buttons hide while a finger holds an item.
    void EnableTools(bool value) { m_Tools.setVisible(value); }
    EditCanvas* canvas() const { return m_Canvas; }

private:
    void ShowProgressMask(bool shown);
    void OnConfirmExit() { OnCloseBtnClick(); }
    // Taken when the panel is made: the layout binds them at once.
    UIPreviewBackground* m_Preview = nullptr;
    EditCanvas* m_Canvas = nullptr;
};
