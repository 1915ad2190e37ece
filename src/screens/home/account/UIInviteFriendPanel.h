#pragma once
// The invite-a-friend page: a UID checked while it is typed, a paste helper for the clipboard,
// the invitation, and after it the offer to share an invitation text.
#include "app/ui/UIAnimatedPanel.h"
#include "app/ui/widgets/InputWidgets.h"

class UIInviteFriendPanel : public UIAnimatedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    UI_CONTROL(UIInputField, m_FriendIdInput)
    UI_CONTROL(LabelState, m_IdErrorMessage)
    UI_CONTROL(ButtonState, m_PasteBtn)
    UI_CONTROL(LabelState, m_InviteTitle)
    UI_CONTROL(LabelState, m_InviteDetail)
    UI_CONTROL(LabelState, m_MyUid)
    UI_CONTROL(ButtonState, m_SendInviteBtn)
    Q_PROPERTY(bool sendEnabled READ sendEnabled NOTIFY stateChanged)
public:
    static constexpr int MinLength = 6;
    static constexpr int MaxLength = 20;

    explicit UIInviteFriendPanel(QObject* parent = nullptr);
    void Init(QuibixApp* app) override;
    QString PanelTitle() const override;
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override {}
    void Dispose() override;

    bool sendEnabled() const { return m_SendEnabled; }
    /// A long press on the field: offers the clipboard's text when it differs from the field's.
    Q_INVOKABLE void OnInputFieldOld();
    /// A tap anywhere else withdraws that offer and brings the page back to its top.
    Q_INVOKABLE void OnPanelTap();

signals:
    void scrollToTop();

private:
    void OnInputIdValueChange(const QString& text);
    bool IsIdLegal(const QString& text);
    void SetSaveBtnInteractable(bool legal);
    void OnPasteBtnClick();
    QCoro::Task<> InviteFriend();

    QString mTempId;
    bool m_SendEnabled = false;
    bool m_Restoring = false;
};
