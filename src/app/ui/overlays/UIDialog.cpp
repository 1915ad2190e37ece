/*
 * Turns a `DialogData` into the state of one reusable dialog and routes its end to the right
 * callback. Each opening raises `m_Generation`, which the answer path and the picture download
 * compare with the number they started with. `callExist` stays true until a button answers, which
 * keeps the close that follows from running the exist callback too.
 */
#include "app/ui/overlays/UIDialog.h"

#include "app/QuibixApp.h"
#include "app/files/FileManager.h"
#include "app/ui/TextConst.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"

UIDialog::DialogData UIDialog::Failure(QString description)
{
    DialogData d;
    d.title = TextConst::Dialog_Error_Title();
    d.description = std::move(description);
    d.descriptionTextAlignment = 514;
    return d;
}

UIDialog::UIDialog(QObject* parent) : UIAnimatedComponent(parent)
{
    m_CloseBtns.push_back(&m_CloseBtn);
}

void UIDialog::Init(QuibixApp* app)
{
    UIAnimatedComponent::Init(app);
    for (UIButtons* b : {&m_YesBtn, &m_NoBtn}) {
        // `OnOpen` uses the `DialogBtnMode` value as the style index, so the order of these lists
        // matters.
        b->m_BackgroundColor << QStringLiteral("danger");
        b->m_ColorStyle << QStringLiteral("white");
        b->m_DisableBackgroundColor = QStringLiteral("control");
        b->RefreshButton();
    }
    m_YesBtn.onClick([this] { OnYes(); });
    m_NoBtn.onClick([this] { OnNo(); });
}

void UIDialog::OnOpen(const UIParams& uiParams)
{
    const DialogData data = uiParam<DialogData>(uiParams, 0).value_or(DialogData{});
    ++m_Generation;
    // After a finished close `CallbackDropped` is empty, so only a dialog replaced while
    // unanswered is told.
    if (CallbackDropped && callExist)
        CallbackDropped();

    if (data.imageUrl.isEmpty())
        m_Image.setVisible(false);
    else
        LoadImage(data.imageUrl);
    m_Title.setText(data.title);
    m_Title.setVisible(!data.title.isEmpty());
    // A failure is recognised by its title alone; an empty title never counts as one.
    m_Failed = !data.title.isEmpty() && data.title == TextConst::Dialog_Error_Title();
    m_Alignment = data.descriptionTextAlignment;
    m_Description.setText(data.description);
    m_Description.setVisible(!data.description.isEmpty());

    m_Spacing = data.buttonSpaceing;

    m_YesBtn.currentStyleIdx = static_cast<int>(data.buttonYesMode);
    m_YesBtn.RefreshButton();
    m_YesBtn.SetButtonText(data.buttonYesText.isEmpty() ? TextConst::Dialog_Default_Confirm() : data.buttonYesText);
    m_NoBtn.setVisible(static_cast<bool>(data.onNo));
    if (data.onNo) {
        m_NoBtn.currentStyleIdx = static_cast<int>(data.buttonNoMode);
        m_NoBtn.RefreshButton();
        m_NoBtn.SetButtonText(data.buttonNoText.isEmpty() ? TextConst::Dialog_Default_Cancel() : data.buttonNoText);
    }

    CallbackYes = data.onYes;
    CallbackNo = data.onNo;
    CallbackExist = data.onExist;
    CallbackDropped = data.onDropped;
    callExist = true;
    m_CloseBtn.setVisible(data.buttonCloseEnable);
    m_CloseBtn.setInteractable(data.buttonCloseEnable);
    emit stateChanged();
}

void UIDialog::answer(const DialogCallback& cb)
{
    // If this is 4 and `cb` opens another dialog, `m_Generation` becomes 5 and the new dialog is
    // left open.
    const int generation = m_Generation;
    callExist = false;
    CallbackDropped = {};
    if (cb)
        cb();
    // A callback that opened the next dialog keeps it: only close what is still ours.
    if (generation == m_Generation)
        Close();
}

void UIDialog::OnYes()
{
    answer(CallbackYes);
}

void UIDialog::OnNo()
{
    answer(CallbackNo);
}

void UIDialog::OnClose()
{
    if (callExist && CallbackExist)
        CallbackExist();
    m_Title.setText({});
    m_Description.setText({});
    // Emptying these releases what they captured and keeps the next opening from reporting this
    // dialog as dropped.
    CallbackYes = CallbackNo = CallbackExist = CallbackDropped = {};
}

void UIDialog::LoadImage(QString url)
{
    // The generation is read now, before the download can suspend.
    engine::forget(loadImage(std::move(url), m_Generation));
}

QCoro::Task<> UIDialog::loadImage(QString url, int generation)
{
    const QImage image = co_await FileManager::DownloadImage(std::move(url));
    // A late picture never lands in a newer dialog.
    if (generation != m_Generation || image.isNull())
        co_return;
    m_Image.setTexture(image);
    // The cast avoids integer division: 300 by 200 gives 1.5, not 1.
    m_ImageAspect = image.height() > 0 ? double(image.width()) / image.height() : 1.0;
    m_Image.setVisible(true);
    emit stateChanged();
}
