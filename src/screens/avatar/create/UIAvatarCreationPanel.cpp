/*
 * Shows the photo of the creation record under a running scan and takes the user home with the
 * record's avatar id. The record is shared with whoever opened the page: OnClose empties its
 * photo, and the next OnOpen loads the picture from file again. Both buttons leave through
 * ReturnHomePage.
 */
#include "screens/avatar/create/UIAvatarCreationPanel.h"

#include "app/QuibixApp.h"
#include "app/files/FileManager.h"
#include "app/records/Avatars.h"
#include "app/ui/TextConst.h"
#include "screens/home/UIMainPanel.h"

#include <QDebug>

void UIAvatarCreationPanel::Init(QuibixApp* app)
{
    UIAnimatedPanel::Init(app);
    m_Heading.setText(TextConst::AvatarCreation_Heading());
    m_Tip.setText(TextConst::AvatarCreation_Tip());
    returnHomepageButton.setText(TextConst::AvatarCreation_Home());
    returnHomepageButton.onClick([this] { ReturnHomePage(); });
    // Replaces any earlier handler, so closing also goes home with the avatar id.
    m_CloseBtn.clearListeners();
    m_CloseBtn.onClick([this] { ReturnHomePage(); });
}

QString UIAvatarCreationPanel::PanelTitle() const
{
    return TextConst::Title_UIAvatarCreationPanel();
}

void UIAvatarCreationPanel::OnOpen(const UIParams& uiParams)
{
    // Opening without parameters keeps the record of the former opening, and ReturnHomePage still
    // uses its id.
    if (!uiParams.empty()) {
        mTempCreateMetaAvatarData = uiParam<std::shared_ptr<TempCreateMetaAvatarData>>(uiParams, 0).value_or(nullptr);
        try {
            if (mTempCreateMetaAvatarData && mTempCreateMetaAvatarData->photo.isNull())
                mTempCreateMetaAvatarData->photo = FileManager::LoadMetaScreenShot(mTempCreateMetaAvatarData->avatarId);
            // The photo can still be null after the load; the picture is then cleared so that no
            // former one remains.
            if (mTempCreateMetaAvatarData && !mTempCreateMetaAvatarData->photo.isNull())
                photoImage.setTexture(mTempCreateMetaAvatarData->photo);
            else
                photoImage.clear();
        } catch (const std::exception& e) {
            qDebug() << "UIAvatarCreationPanel OnOpen" << e.what();
        }
    }
    // Every opening sweeps from the top again.
    setScanning(false);
    // setScanning ignores an unchanged value, so only the step through false makes this call emit
    // a change.
    setScanning(true);
}

void UIAvatarCreationPanel::OnClose()
{
    if (mTempCreateMetaAvatarData)
        mTempCreateMetaAvatarData->photo = QImage();
    photoImage.clear();
    setScanning(false);
}

void UIAvatarCreationPanel::setScanning(bool on)
{
    if (m_Scanning == on)
        return;
    m_Scanning = on;
    emit scanningChanged();
}

void UIAvatarCreationPanel::ReturnHomePage()
{
    // Without a record the home screen receives an empty id.
    app()->JumpToPanel<UIMainPanel>(true,
                                    {mTempCreateMetaAvatarData ? mTempCreateMetaAvatarData->avatarId : QString()});
}
