#pragma once
// A saved photo or video full screen, with the sheet that deletes it, saves it into the
// phone's album or shares it.
#include "app/ui/UIAnimatedComponent.h"
#include "app/ui/UIPanelBase.h"

class UIPreviewBackground;
#include "app/ui/controls/UiControl.h"

#include <functional>

class UIGalleryExtraAction : public UIAnimatedComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a panel")
    UI_CONTROL(LabelState, m_Title)
    UI_CONTROL(ButtonState, m_DeleteBtn)
    UI_CONTROL(ButtonState, m_SaveBtn)
    UI_CONTROL(ButtonState, m_ShareBtn)
    UI_CONTROL(ButtonState, m_CloseBtn)
public:
    using UIAnimatedComponent::UIAnimatedComponent;
    void Init(QuibixApp* app, std::function<void()> onDeleteMediaSucceed);
    /// [media path, is video]
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override { m_FilePath.clear(); }

private:
    void Init(QuibixApp* app) override { UIAnimatedComponent::Init(app); }
    void OnDeleteBtnClick();
    void DeleteMedia();
    void OnSaveBtnClick();
    void OnShareBtnClick();
    void log(const QString& video, const QString& photo) const;

    QString m_FilePath;
    bool m_IsVideo = false;
    QString m_TempPath;
    std::function<void()> OnDeleteMediaSucceedDelegate;
};

class UIGalleryPreviewPanel : public UIPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    Q_MOC_INCLUDE("app/ui/overlays/UIMainCameraBackground.h")
    Q_PROPERTY(UIPreviewBackground* preview READ preview CONSTANT)
    Q_PROPERTY(UIGalleryExtraAction* extraAction READ extraAction CONSTANT)
    UI_CONTROL(ButtonState, m_FunctionBtn)
public:
    explicit UIGalleryPreviewPanel(QObject* parent = nullptr);
    void Init(QuibixApp* app) override;
    void Dispose() override;
    /// [media path, is video]
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override;
    UIGalleryExtraAction* extraAction() { return &m_ExtraActionGo; }
    /// The app's preview layer, which this screen draws over what lies beneath.
    UIPreviewBackground* preview() const { return m_Preview; }

private:
    void OnFunctionBtnClick();
    void OnDeleteMediaSucceed();

    UIGalleryExtraAction m_ExtraActionGo{this};
    bool m_IsVideo = false;
    QString m_FilePath;
    UIPreviewBackground* m_Preview = nullptr; ///< taken when made: the layout binds it at once
};
