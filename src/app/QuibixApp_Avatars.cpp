// The controller's one-line forwarders to the avatar manager and the appearance stage.
#include "app/QuibixApp.h"
#include "app/avatar/AvatarAppearanceManager.h"
#include "app/avatar/AvatarManager.h"
#include "app/records/Avatars.h"
#include "app/ui/UIManager.h"
#include "app/ui/overlays/UIMainCameraBackground.h"

// Gives callers one object for avatar work, so they need not know which of the two managers does
// it. The methods that return a task hold no co_await: they are plain functions that hand back the
// manager's own task, so a failure inside it reaches whoever awaits it, with no handling here.
// Arguments taken by value are moved on into the manager's call. EnableMainMenu,
// DeleteCacheMetaAvatar, AdjustFaceShape and EnableMetaPreview do slightly more, joining two calls
// or adapting an argument.
QCoro::Task<AvatarRoot*> QuibixApp::LoadAvatar(std::shared_ptr<IAvatarVrcData> data)
{
    return m_AvatarManager->LoadAvatar(std::move(data));
}

QCoro::Task<MetaAvatarRoot*> QuibixApp::LoadMetaAvatar(std::shared_ptr<IAvatarMetaData> data)
{
    return m_AvatarManager->LoadAvatar(std::move(data));
}

QCoro::Task<> QuibixApp::UpdateAvatarThumbnail(std::shared_ptr<VrcAvatarData> data)
{
    return m_AvatarManager->UpdateAvatarThumbnail(std::move(data));
}

QCoro::Task<> QuibixApp::UpdateMetaAvatarThumbnail(std::shared_ptr<MetaAvatarData> data)
{
    return m_AvatarManager->UpdateMetaAvatarThumbnail(std::move(data));
}

QCoro::Task<> QuibixApp::ChangeMainMenuAvatar(std::shared_ptr<AvatarData> data)
{
    return m_AvatarManager->ChangeMainMenuAvatar(std::move(data));
}

void QuibixApp::EnableMainMenu(bool value)
{
    // The background and the avatar in front of it take the same value, so one is not left showing
    // without the other.
    m_UiManager->mainCameraBackground()->EnableMainMenuBackground(value);
    m_AvatarManager->setEnableMainPanelAvatar(value);
}

void QuibixApp::ClearMainMenuAvatar()
{
    m_AvatarManager->ClearMainMenuAvatar();
}

QCoro::Task<QImage> QuibixApp::GenerateScanQRCode()
{
    return m_AvatarManager->GenerateScanQRCode();
}

std::optional<vrc::Response> QuibixApp::CreateVrcId(const QString& email, const QString& password)
{
    return m_AvatarManager->CreateVrcId(email, password);
}

QCoro::Task<> QuibixApp::ChangeHair_MetaAvatar(MetaAvatarRoot* avatarRoot, QString hairName)
{
    return m_AvatarManager->ChangeHair(avatarRoot, std::move(hairName));
}

QCoro::Task<> QuibixApp::ChangeCloth_MetaAvatar(MetaAvatarRoot* avatarRoot, QString clothName)
{
    return m_AvatarManager->ChangeOutfit(avatarRoot, std::move(clothName));
}

void QuibixApp::ClearHairCache(const QString& avatarId)
{
    m_AvatarManager->ClearHairCache(avatarId);
}

void QuibixApp::DeleteCacheMetaAvatar(const QString& avatarId)
{
    // The hair cache is a separate call in the manager, so it is cleared here under the same id.
    m_AvatarManager->DeleteCacheMetaAvatar(avatarId);
    m_AvatarManager->ClearHairCache(avatarId);
}

void QuibixApp::AdjustFaceShape(MetaAvatarRoot* root, FaceParam faceParam, float value)
{
    // A null root becomes a null body instead of being dereferenced. The call is still made, so
    // the manager is the one that receives the null.
    m_AvatarManager->AdjustFaceShape(root ? root->Body : nullptr, faceParam, value);
}

void QuibixApp::EnableMetaPreview(bool value)
{
    // Switching off drops the shown avatar before the preview stops. Switching on sets no avatar:
    // that takes a call to SetAppearanceAvatar.
    if (!value)
        m_AvatarAppearanceManager->ClearAppearanceAvatar();
    m_AvatarAppearanceManager->setEnableStickerPreview(value);
}

QCoro::Task<> QuibixApp::SetAppearanceAvatar(std::shared_ptr<MetaAvatarData> data)
{
    return m_AvatarAppearanceManager->ChangeAppearanceAvatar(std::move(data));
}

MetaAvatarRoot* QuibixApp::GetAppearanceAvatar() const
{
    return m_AvatarAppearanceManager->GetAppearanceAvatar();
}

engine::Camera* QuibixApp::GetAppearanceCamera() const
{
    return m_AvatarAppearanceManager->GetAppearanceCamera();
}

float QuibixApp::GetHeadPositionY() const
{
    return m_AvatarAppearanceManager->GetHeadPositionY();
}

void QuibixApp::SetAvatarRotation(float f)
{
    m_AvatarAppearanceManager->SetAvatarRotation(f);
}

void QuibixApp::ShowAllBody()
{
    m_AvatarAppearanceManager->ShowMetaAllBody();
}

void QuibixApp::ShowUpperBody()
{
    m_AvatarAppearanceManager->ShowMetaUpperBody();
}
