#pragma once
// The sheets that stand in for the phone's permission prompt, share sheet and account chooser.
#include "app/ui/overlays/UIChoiceSheet.h"

class UIPermissionPrompt : public UIChoiceSheet {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the phone services")
    UI_CONTROL(ButtonState, m_AllowBtn)
    UI_CONTROL(ButtonState, m_DenyBtn)
public:
    enum Choice { Deny = 0, Allow = 1 };
    using UIChoiceSheet::UIChoiceSheet;
    void Init(QuibixApp* app) override;

protected:
    void SetButtonTexts() override;
};

class UIShareSheet : public UIChoiceSheet {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the phone services")
    UI_CONTROL(ButtonState, m_CopyBtn)
    UI_CONTROL(ButtonState, m_ShowFileBtn)
    UI_CONTROL(ButtonState, m_ShareCancelBtn)
public:
    enum Choice { Copy = 0, ShowFile = 1, Cancel = 2 };
    using UIChoiceSheet::UIChoiceSheet;
    void Init(QuibixApp* app) override;
    /// The file button shows only when there is a file to show.
    void setHasFile(bool hasFile) { m_ShowFileBtn.setVisible(hasFile); }

protected:
    void SetButtonTexts() override;
};

class UIAccountChooser : public UIChoiceSheet {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the phone services")
    UI_CONTROL(ButtonState, m_NewMemberBtn)
    UI_CONTROL(ButtonState, m_FurnishedMemberBtn)
    UI_CONTROL(ButtonState, m_ChooserCancelBtn)
public:
    enum Choice { NewMember = 0, FurnishedMember = 1 };
    using UIChoiceSheet::UIChoiceSheet;
    void Init(QuibixApp* app) override;

protected:
    void SetButtonTexts() override;
};

/// The file dialog that stands in for the phone's picture picker. The layout opens the dialog
/// while `open` holds and reports the file chosen, or that none was.
class UIGalleryPicker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the phone services")
    Q_PROPERTY(bool open READ open NOTIFY openChanged)
    Q_PROPERTY(bool videos READ videos NOTIFY openChanged)
public:
    using QObject::QObject;
    bool open() const { return static_cast<bool>(m_Chosen); }
    /// The dialog offers videos rather than pictures.
    bool videos() const { return m_Videos; }
    /// Opens the dialog; an earlier one still open is answered with nothing.
    void Show(bool videos, std::function<void(const QString& path)> chosen);
    Q_INVOKABLE void choose(const QUrl& file);
    Q_INVOKABLE void cancel() { choose({}); }

signals:
    void openChanged();

private:
    std::function<void(const QString&)> m_Chosen;
    bool m_Videos = false;
};
