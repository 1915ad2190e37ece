/*
 * Shows a picked picture for framing and captures the result. Pinch and Move change the scale and
 * offset, and framingChanged tells the layout. Save waits for the capture, then raises the photo
 * event and closes the page, so a listener finds the new photo already stored.
 */
#include "screens/home/account/UIProfilePhotoEditPanel.h"

#include "app/AppLogger.h"
#include "app/QuibixApp.h"
#include "app/Utility.h"
#include "app/files/FileManager.h"
#include "app/ui/TextConst.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"

#include <QGuiApplication>

#include <algorithm>
#include <cmath>

// ---- the preview ------------------------------------------------------------------------------

void UIPreviewProfilePhoto::ShowPhoto(const QImage& texture)
{
    setEnabled(true);
    EnableMask(true);
    m_Picture.setTexture(texture);
    // A 4000 x 3000 picture gives about 1.33. A null image has height 0 and gets 1.0, which avoids
    // a division by zero.
    m_Aspect = texture.height() > 0 ? double(texture.width()) / texture.height() : 1.0;
    m_Scale = Min_Scale;
    m_Offset = {};
    emit framingChanged();
}

void UIPreviewProfilePhoto::ClearPhoto()
{
    setEnabled(false);
    m_Picture.clear();
}

void UIPreviewProfilePhoto::Pinch(double pinchScale)
{
    if (pinchScale == 1.0 || pinchScale <= 0.0)
        return;
    // The factor multiplies the current scale: at 3.0, a pinch of 2.0 asks for 6.0 and stops at
    // 5.0.
    m_Scale = std::clamp(pinchScale * m_Scale, Min_Scale, Max_Scale);
    emit framingChanged();
}

void UIPreviewProfilePhoto::Move(double dx, double dy)
{
    // Compares squared lengths, so moves shorter than 0.00001 points are dropped without a signal.
    if (dx * dx + dy * dy < 1e-10)
        return;
    // The picture may leave the mask: the user frames it freely.
    m_Offset += QPointF(dx, dy);
    emit framingChanged();
}

QCoro::Task<QImage> UIPreviewProfilePhoto::Capture()
{
    EnableMask(false);
    // The frame has to be drawn without the mask before the screen is captured.
    co_await app()->loop().endOfFrame(this);
    // Points become device pixels: at a ratio of 3, the 320-point mask is 960 pixels wide.
    const double side = MaskSide * qGuiApp->devicePixelRatio();
    QImage photo;
    std::exception_ptr failure;
    try {
        photo = FileManager::SaveTempProfilePhoto(float(side), float(side));
    } catch (...) {
        failure = std::current_exception();
    }
    // The exception is held until here so that the mask returns after a failed capture too.
    EnableMask(true);
    if (failure)
        std::rethrow_exception(failure);
    co_return photo;
}

// ---- the page ---------------------------------------------------------------------------------

QString UIProfilePhotoEditPanel::PanelTitle() const
{
    return TextConst::Title_UIProfilePhotoEditPanel();
}

void UIProfilePhotoEditPanel::Init(QuibixApp* app)
{
    UIPanel::Init(app);
    m_Preview.Init(app);
    m_Preview.setEnabled(false);
    m_SaveBtn.onClick([this] { engine::forget(Save()); });
}

void UIProfilePhotoEditPanel::Dispose()
{
    m_SaveBtn.clearListeners();
    UIPanel::Dispose();
}

void UIProfilePhotoEditPanel::OnOpen(const UIParams& uiParams)
{
    StatusBarUtility::SetStatusMode(StatusBarUtility::StatusMode::Light);
    m_SaveBtn.setText(TextConst::ProfilePhotoEdit_Save());
    m_Hint.setText(TextConst::ProfilePhotoEdit_Hint());
    try {
        // If loading throws, ShowPhoto is not reached and the previous framing values stay.
        m_Preview.ShowPhoto(FileManager::LoadGalleryPhoto(uiParam<QString>(uiParams, 0).value_or(QString())));
    } catch (...) {
        AppLogger::LogException(LogLevel::CRITICAL, std::current_exception());
    }
}

void UIProfilePhotoEditPanel::OnClose()
{
    m_Preview.ClearPhoto();
}

QCoro::Task<> UIProfilePhotoEditPanel::Save()
{
    QuibixApp* a = app();
    // The returned image is not used, since the listener reads the stored photo. If the capture
    // throws, no event is raised and the page stays open.
    co_await m_Preview.Capture();
    a->userProfilePhotoNeedUpdateEvent.raise();
    a->ClosePanel(this);
}
