#pragma once
// A small chooser between the user's LINE sticker orders and GIF stickers. Opened from the
// home screen it logs its clicks under the home screen's event.
#include "app/ui/UIAnimatedPanel.h"

class UIMyStickerPanel : public UIAnimatedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    UI_CONTROL(ButtonState, m_LineBtn)
    UI_CONTROL(ButtonState, m_GifBtn)
public:
    using UIAnimatedPanel::UIAnimatedPanel;
    /// Open parameters: [0] opened from the home screen (bool), optional.
    void Init(QuibixApp* app) override;
    QString PanelTitle() const override;
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override {}

private:
    void logClick(const QString& value) const;
    bool mFromMainPanel = false;
};
