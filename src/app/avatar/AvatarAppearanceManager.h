#pragma once
// The appearance stage on which a selfie avatar is dressed: a holder for one copy of the
// avatar, a camera made for it, the recorded head height and two framings.
#include "app/AbstractAppManager.h"

#include <QCoroTask>
#include <QVector3D>

#include <memory>

namespace engine {
class Camera;
class Node;
} // namespace engine
class MetaAvatarData;
class MetaAvatarRoot;

class AvatarAppearanceManager : public AbstractAppManager {
public:
    explicit AvatarAppearanceManager(QuibixApp& app);
    ~AvatarAppearanceManager() override;

    /// Shows or hides the stage; the first show makes its camera.
    void setEnableStickerPreview(bool value);
    /// Stages a copy of the avatar in place of the one staged before.
    QCoro::Task<> ChangeAppearanceAvatar(std::shared_ptr<MetaAvatarData> data);
    void ClearAppearanceAvatar();
    MetaAvatarRoot* GetAppearanceAvatar() const { return mMetaAvatarRoot; }
    engine::Camera* GetAppearanceCamera() const { return addedCamera; }
    float GetHeadPositionY() const { return headPosition.y(); }
    void SetAvatarRotation(float f);
    void ShowMetaAllBody();
    void ShowMetaUpperBody();

private:
    void moveCamera(QVector3D to);

    engine::Node* mParent = nullptr;
    engine::Node* mCharacterParent = nullptr;
    engine::Camera* addedCamera = nullptr;
    QVector3D headPosition;
    /// From the head bone to the crown, recorded with `headPosition`.
    float headHeight = 0.2f;
    MetaAvatarRoot* mMetaAvatarRoot = nullptr;
    /// Cleared at destruction, so that a camera move still running touches nothing.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};
