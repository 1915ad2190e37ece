/*
 * Ties each sheet's buttons to its Choice values through the shared base class, and lets the
 * gallery picker hand one file path back through a callback. The picker counts as open exactly
 * while it holds that callback.
 */
#include "app/ui/overlays/UIPhoneSheets.h"

#include "app/ui/TextConst.h"

void UIPermissionPrompt::Init(QuibixApp* app)
{
    UIChoiceSheet::Init(app);
    bindChoice(m_AllowBtn, Allow);
    bindChoice(m_DenyBtn, Deny);
    m_DenyBtn.setStyle(1);
}

void UIPermissionPrompt::SetButtonTexts()
{
    m_AllowBtn.setText(TextConst::Phone_Permission_Allow());
    m_DenyBtn.setText(TextConst::Phone_Permission_Deny());
}

void UIShareSheet::Init(QuibixApp* app)
{
    UIChoiceSheet::Init(app);
    bindChoice(m_CopyBtn, Copy);
    bindChoice(m_ShowFileBtn, ShowFile);
    bindChoice(m_ShareCancelBtn, Cancel);
    m_ShowFileBtn.setStyle(1);
}

void UIShareSheet::SetButtonTexts()
{
    m_CopyBtn.setText(TextConst::Phone_Share_Copy());
    m_ShowFileBtn.setText(TextConst::Phone_Share_ShowFile());
}

void UIAccountChooser::Init(QuibixApp* app)
{
    // Joins the close buttons before the base Init runs, and gets no Choice value of its own.
    m_CloseBtns.push_back(&m_ChooserCancelBtn);
    UIChoiceSheet::Init(app);
    bindChoice(m_NewMemberBtn, NewMember);
    bindChoice(m_FurnishedMemberBtn, FurnishedMember);
    m_NewMemberBtn.setStyle(1);
}

void UIAccountChooser::SetButtonTexts()
{
    m_NewMemberBtn.setText(TextConst::Phone_Account_New());
    m_FurnishedMemberBtn.setText(TextConst::Phone_Account_Furnished());
}

void UIGalleryPicker::Show(bool videos, std::function<void(const QString& path)> chosen)
{
    if (auto earlier = std::exchange(m_Chosen, {}))
        earlier({});
    m_Videos = videos;
    m_Chosen = std::move(chosen);
    emit openChanged();
}

void UIGalleryPicker::choose(const QUrl& file)
{
    // Emptied first, so that `open` already reads false at the signal and the callback may call
    // Show again. cancel() passes an empty QUrl, which is no local file, so the callback gets an
    // empty path.
    auto chosen = std::exchange(m_Chosen, {});
    emit openChanged();
    if (chosen)
        chosen(file.isLocalFile() ? file.toLocalFile() : QString());
}
