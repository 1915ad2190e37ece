#pragma once
// The one modal dialog: a bottom sheet with a picture, a title, a message and up to two
// buttons. A new dialog replaces the one shown; the replaced one's callbacks never run, but
// its `onDropped` tells whoever waits on it.
#include "app/ui/UIAnimatedComponent.h"
#include "app/ui/controls/UIButtons.h"
#include "app/ui/controls/UiControl.h"

#include <functional>

class UIDialog : public UIAnimatedComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the panel manager")
    UI_CONTROL(LabelState, m_Title)
    UI_CONTROL(LabelState, m_Description)
    UI_CONTROL(PictureState, m_Image)
    UI_CONTROL(UIButtons, m_YesBtn)
    UI_CONTROL(UIButtons, m_NoBtn)
    UI_CONTROL(ButtonState, m_CloseBtn)
    Q_PROPERTY(int descriptionAlignment READ descriptionAlignment NOTIFY stateChanged)
    Q_PROPERTY(int buttonSpacing READ buttonSpacing NOTIFY stateChanged)
    Q_PROPERTY(double imageAspect READ imageAspect NOTIFY stateChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY stateChanged)
public:
    using DialogCallback = std::function<void()>;
    /// The style of a dialog button; Danger is the answer that deletes: danger fill, white text.
    enum class DialogBtnMode { Light = 0, Normal = 1, Danger = 2 };

    struct DialogData {
        QString title;
        QString imageUrl;
        QString description;
        DialogCallback onYes;
        QString buttonYesText;
        DialogCallback onNo;
        QString buttonNoText;
        bool buttonCloseEnable = true;
        DialogCallback onExist;
        int buttonSpaceing = 27;
        DialogBtnMode buttonYesMode = DialogBtnMode::Light;
        DialogBtnMode buttonNoMode = DialogBtnMode::Normal;
        int descriptionTextAlignment = 4097; ///< left; 514 centres
        /// Runs when another dialog replaces this one before it was answered.
        DialogCallback onDropped;
        bool empty() const { return title.isEmpty() && description.isEmpty() && !onYes && !onNo; }
    };

    /// A dialog that reports a failure: the error title over its cause, centred as the error
    /// states of the lists centre theirs.
    static DialogData Failure(QString description);

    explicit UIDialog(QObject* parent = nullptr);
    void Init(QuibixApp* app) override;
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override;
    void OnYes();
    void OnNo();

    int descriptionAlignment() const { return m_Alignment; }
    int buttonSpacing() const { return m_Spacing; }
    /// The picture's width over its height, for the fitter.
    double imageAspect() const { return m_ImageAspect; }
    /// Whether the dialog on screen reports a failure (it carries the error title): it shows
    /// Mochi surprised on rose instead of waving on peach.
    bool failed() const { return m_Failed; }
    /// Shows a downloaded picture, unless a newer dialog has opened since `generation`.
    void LoadImage(QString url);
    /// Whether a dialog is up or on its way up.
    bool isShowing() const { return Enabled(); }

private:
    void answer(const DialogCallback& cb);
    QCoro::Task<> loadImage(QString url, int generation);
    int m_Spacing = 27;
    double m_ImageAspect = 1.0;
    DialogCallback CallbackYes, CallbackNo, CallbackExist, CallbackDropped;
    bool callExist = true;
    int m_Alignment = 4097;
    bool m_Failed = false;
    int m_Generation = 0;
};
