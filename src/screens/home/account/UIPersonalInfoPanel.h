/*
 * Holds the pending edits beside one change flag for each, so that the save button and the save
 * itself agree on what is new.
 */
#pragma once
// The personal data page: the display name, a UID set once, and the profile photo, saved
// together. A new photo is picked from the gallery and framed on the photo edit page.
#include "app/ui/UIAnimatedPanel.h"
#include "app/ui/widgets/InputWidgets.h"

#include <QImage>

class UIPersonalInfoPanel : public UIAnimatedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    UI_CONTROL(PictureState, m_PhotoThumbnail)
    UI_CONTROL(ButtonState, m_ChoosePhoto)
    UI_CONTROL(UIInputField, m_NameInput)
    UI_CONTROL(LabelState, m_NameTextCount)
    UI_CONTROL(LabelState, m_NameErrorMessage)
    UI_CONTROL(UIInputField, m_IdInput)
    UI_CONTROL(LabelState, m_IdTextCount)
    UI_CONTROL(LabelState, m_IdErrorMessage)
    UI_CONTROL(LabelState, m_IdHint)
    UI_CONTROL(ButtonState, m_SaveButton)
public:
    // Lengths are in the units of Utility::GetStrLength, which may differ from the raw character
    // limit set on the inputs.
    static constexpr int Min_Name_Count = 1;
    static constexpr int Max_Name_Count = 20;
    static constexpr int Min_Uid_Count = 6;
    static constexpr int Max_Uid_Count = 20;

    explicit UIPersonalInfoPanel(QObject* parent = nullptr);
    void Init(QuibixApp* app) override;
    QString PanelTitle() const override;
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override {}
    QCoro::Task<> Refresh(UIParams uiParams) override;
    void Dispose() override;

    bool NeedUpdateThumbnail() const { return mNeedUpdateThumbnail; }

private:
    // Ties an input to its counter, its last accepted text and its limit, so one handler serves
    // both fields. The pointers refer to members of the panel, so a Field must not outlive it.
    struct Field {
        UIInputField* input;
        LabelState* count;
        QString* temp;
        int maxCount;
    };
    void OnFieldChange(const Field& f, const QString& text);
    bool IsNameLegal();
    bool IsIdLegal();
    void UpdateNeeds();
    void SetSaveButton();
    void OnChoosePhoto();
    void OnFramedPhoto();
    void DropPendingPhoto();
    QCoro::Task<> Save();

    QString mTempName, mTempId;
    bool mNeedUpdateThumbnail = false, mNeedUpdateName = false, mNeedUpdateId = false;
    QImage mTempThumbnail;
    // True while OnFieldChange puts back refused text, so that this change is not handled as
    // typing.
    bool m_Restoring = false;
    // Ids returned when the event handlers were added; Dispose needs them to remove the handlers.
    int m_PhotoListener = 0;
    int m_AccountListener = 0;
    int m_DataListener = 0;
};
