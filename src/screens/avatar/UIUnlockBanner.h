#pragma once
// The banner that tells where the user's selfie avatar stands (being made, failed, or made but
// not yet set up) and whose one button leads to the page that fits. A scanned avatar hides it.
#include "app/ui/UIBase.h"
#include "app/ui/UIPanelType.h"
#include "app/ui/controls/ControlStates.h"
#include "app/ui/controls/UiControl.h"

#include <memory>

class AvatarData;
class MetaAvatarData;

class UIUnlockBanner : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the screen that shows it")
    UI_CONTROL(LabelState, m_Title)
    UI_CONTROL(LabelState, m_SubTitle)
    UI_CONTROL(LabelState, m_ButtonText)
    UI_CONTROL(ButtonState, m_ActionBtn)
    /// The button pulses (to 1.05 times its size in 0.2 s, back in 0.4 s) while a selfie avatar
    /// waits to be set up.
    Q_PROPERTY(bool pulsing READ pulsing NOTIFY pulsingChanged)
public:
    explicit UIUnlockBanner(QObject* parent = nullptr);
    /// Binds the banner; `parentPanel` is the screen that holds it.
    void Init(QuibixApp* app, UIPanelType parentPanel);
    /// Shows the banner for an own avatar: hidden for a scanned one.
    void ResetData(std::shared_ptr<AvatarData> data);
    void ResetMetaData(std::shared_ptr<MetaAvatarData> data);
    /// Visibility and texts only: the button's wiring and pulse stay.
    void ResetMetaDataText(const std::shared_ptr<MetaAvatarData>& data);
    void StartBtnScaleAni();
    void StopBtnScaleAni();
    void OnShowMetaAvatarStatus();
    bool pulsing() const { return m_Pulsing; }

signals:
    void pulsingChanged();

private:
    void setPulsing(bool on);
    void show(const QString& title, const QString& subTitle, const QString& button);
    std::shared_ptr<AvatarData> m_Data;
    std::shared_ptr<MetaAvatarData> m_MetaData;
    UIPanelType m_ParentPanel = UIPanelType::None;
    bool m_Pulsing = false;
};
