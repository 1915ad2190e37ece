#pragma once
// The sheet on which a signed-in user chooses how a new avatar is made: a scan at a 3D studio
// or a selfie. The selfie road first checks that nothing stands in its way: an unfinished or
// producing selfie avatar, a full avatar list, or today's allowance used up.
#include "app/ui/UIAnimatedComponent.h"
#include "app/ui/controls/UiControl.h"

class UIAvatarCreateSelect : public UIAnimatedComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the home screen")
    UI_CONTROL(LabelState, m_Title)
    UI_CONTROL(ButtonState, m_VRCBtn)
    UI_CONTROL(ButtonState, m_MetaBtn)
    UI_CONTROL(ButtonState, m_CloseBtn)
    /// The halo behind the selfie choice pulses (to 1.05 times its size and back, 0.3 s each
    /// way) while the user owns no usable avatar.
    Q_PROPERTY(bool pulsing READ pulsing NOTIFY pulsingChanged)
public:
    static constexpr int MaxMetaAvatars = 10;

    explicit UIAvatarCreateSelect(QObject* parent = nullptr);
    void Init(QuibixApp* app) override;
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override;

    void OnVRCBtnClick();
    QCoro::Task<> OnMetaBtnClick();
    bool pulsing() const { return m_Pulsing; }

signals:
    void pulsingChanged();

private:
    void setPulsing(bool on);
    void showUnfinishedDialog(const QString& avatarId);
    void showNoRoomDialog();
    void showDailyLimitDialog(int dailyAmount);
    bool m_Pulsing = false;
};
