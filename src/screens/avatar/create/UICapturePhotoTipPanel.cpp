/*
 * Fills the photo-tips sheet and decides which of its buttons can be seen. The opening parameters
 * bring an action and a type; the type picks the buttons, and this choice is applied again after
 * each page change reported by the pager. The skip and create buttons share one path that runs the
 * action and then closes, while the close button closes without running it.
 */
#include "screens/avatar/create/UICapturePhotoTipPanel.h"

#include "app/AppLogger.h"
#include "app/ui/TextConst.h"

UICapturePhotoTipPanel::UICapturePhotoTipPanel(QObject* parent) : UIAnimatedComponent(parent)
{
    closeBtn.setIcon(QStringLiteral("x-lg"));
}

void UICapturePhotoTipPanel::Init(QuibixApp* app)
{
    UIAnimatedComponent::Init(app);
    m_Title.setText(TextConst::PhotoTip_Title());
    closeBtn.setText(TextConst::Camera_Close());
    skipBtn.setText(TextConst::PhotoTip_Skip());
    creataAvatarBtn.setText(TextConst::PhotoTip_Create());
    skipBtn.onClick([this] { skipTip(); });
    creataAvatarBtn.onClick([this] { skipTip(); });
    closeBtn.onClick([this] { Close(); });
    skipBtn.setVisible(false);
}

// This list and the two below are read side by side: index 0 is light, 1 the face, 2 clearness. A
// new page needs an entry in all three and a higher PageCount.
QStringList UICapturePhotoTipPanel::pageTitles() const
{
    return {TextConst::PhotoTip_Light_Title(), TextConst::PhotoTip_Face_Title(), TextConst::PhotoTip_Clear_Title()};
}

QStringList UICapturePhotoTipPanel::pageTexts() const
{
    return {TextConst::PhotoTip_Light(), TextConst::PhotoTip_Face(), TextConst::PhotoTip_Clear()};
}

QStringList UICapturePhotoTipPanel::pageIcons() const
{
    return {QStringLiteral("brightness-high"), QStringLiteral("person-bounding-box"), QStringLiteral("eyeglasses")};
}

void UICapturePhotoTipPanel::OnOpen(const UIParams& uiParams)
{
    try {
        skipCallback = uiParam<std::function<void()>>(uiParams, 0).value_or(nullptr);
        // The callback is set before InitTipPage, so that a page reported during the
        // initialisation already reaches dotUpdate.
        tipPage.dotUpdate = [this](int page) { dotUpdate(page); };
        m_Type = uiParam<UITipType>(uiParams, 1).value_or(UITipType::None);
        tipPage.InitTipPage();
        showButtonsOfType();
    } catch (...) {
        AppLogger::LogException(LogLevel::CRITICAL, std::current_exception());
    }
}

void UICapturePhotoTipPanel::skipTip()
{
    // The action may be empty, as it is when the camera's info button opens the sheet.
    if (skipCallback)
        skipCallback();
    Close();
}

void UICapturePhotoTipPanel::dotUpdate(int page)
{
    if (m_SelectedDot != page) {
        m_SelectedDot = page;
        emit dotChanged();
    }
    showButtonsOfType();
}

// Any type other than Info and Tip leaves the buttons as they were.
void UICapturePhotoTipPanel::showButtonsOfType()
{
    // The skip button is never offered.
    if (m_Type == UITipType::Info) {
        closeBtn.setVisible(true);
        skipBtn.setVisible(false);
        creataAvatarBtn.setVisible(false);
    } else if (m_Type == UITipType::Tip) {
        closeBtn.setVisible(false);
        skipBtn.setVisible(false);
        creataAvatarBtn.setVisible(true);
    }
}
