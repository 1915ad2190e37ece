#pragma once
// The "my" menu: the user's name, UID (with a copy button), profile photo and sign-in channel,
// and the way to every personal page. Signed out, the pages that need an account lead to the
// sign-in screen instead.
#include "app/ui/UIAnimatedPanel.h"

#include <functional>

class UIMyPanel : public UIAnimatedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    UI_CONTROL(PictureState, m_UserThumbnail)
    UI_CONTROL(LabelState, m_UserName)
    UI_CONTROL(LabelState, m_QuibixId)
    UI_CONTROL(ButtonState, m_LoginBtn)
    UI_CONTROL(ButtonState, m_EditBtn)
    UI_CONTROL(ButtonState, m_CopyBtn)
    UI_CONTROL(LabelState, m_CopyImage)
    UI_CONTROL(PictureState, m_LoginAccountIcon)
    UI_CONTROL(LabelState, m_LoginAccountMessage)
    UI_CONTROL(ButtonState, m_StickerBtn)
    UI_CONTROL(ButtonState, m_GalleryBtn)
    UI_CONTROL(ButtonState, m_CouponBtn)
    UI_CONTROL(ButtonState, m_AvatarListBtn)
    UI_CONTROL(ButtonState, m_FriendBtn)
    UI_CONTROL(ButtonState, m_TransactionButton)
    UI_CONTROL(ButtonState, m_SettingBtn)
public:
    using UIAnimatedPanel::UIAnimatedPanel;
    void Init(QuibixApp* app) override;
    QString PanelTitle() const override;
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override {}
    QCoro::Task<> Refresh(UIParams uiParams) override;
    void Dispose() override;

private:
    /// Signed in, runs `open`; signed out, opens the sign-in screen. Logs `value` or the sign-in.
    void openSignedIn(const QString& value, const std::function<void()>& open);
    void OnCopyBtnClick();
    void OnFriendBtnClick();
    void writeAccountTexts();
    void SetAccountMessage();
    void showDefaultThumbnail();
    int m_Listener = -1;
};
