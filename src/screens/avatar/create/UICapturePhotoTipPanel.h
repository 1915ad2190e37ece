#pragma once
// The photo-tips sheet of the selfie camera: a few pages on taking a photo that makes a good
// avatar, with one dot per page. Opened for information it offers a close button; opened as a
// tip before the camera, a button that goes on to the camera.
#include "app/ui/UIAnimatedComponent.h"
#include "app/ui/controls/UiControl.h"
#include "app/ui/pager/UITipPageViewController.h"

#include <functional>

class UICapturePhotoTipPanel : public UIAnimatedComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a panel")
    UI_CONTROL(ButtonState, closeBtn)
    UI_CONTROL(ButtonState, skipBtn)
    UI_CONTROL(ButtonState, creataAvatarBtn)
    UI_CONTROL(LabelState, m_Title)
    Q_PROPERTY(UITipPageViewController* tipPage READ pager CONSTANT)
    Q_PROPERTY(QStringList pageTitles READ pageTitles CONSTANT)
    Q_PROPERTY(QStringList pageTexts READ pageTexts CONSTANT)
    Q_PROPERTY(QStringList pageIcons READ pageIcons CONSTANT)
    Q_PROPERTY(int selectedDot READ selectedDot NOTIFY dotChanged)
public:
    static constexpr int PageCount = 3;
    explicit UICapturePhotoTipPanel(QObject* parent = nullptr);
    void Init(QuibixApp* app) override;
    /// [action for the create button or none, UITipType]
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override {}

    UITipPageViewController* pager() { return &tipPage; }
    QStringList pageTitles() const;
    QStringList pageTexts() const;
    QStringList pageIcons() const;
    int selectedDot() const { return m_SelectedDot; }
    UITipType type() const { return m_Type; }

signals:
    void dotChanged();

private:
    void skipTip();
    void dotUpdate(int page);
    void showButtonsOfType();
    UITipPageViewController tipPage{this};
    std::function<void()> skipCallback;
    UITipType m_Type = UITipType::None;
    int m_SelectedDot = 0;
};
