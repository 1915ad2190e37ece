#include "app/AppScene.h"

#include "engine/scene/Camera.h"

std::unique_ptr<engine::Node> buildAppScene()
{
    auto root = std::make_unique<engine::Node>(QStringLiteral("QuibixApp"));
    engine::Node& avatar = root->addChild(QStringLiteral("Avatar"));
    for (const char* name : {"AvatarCache", "MetaAvatarCache", "HairCache", "OutfitCache", "MainMenuAvatar"})
        avatar.addChild(QString::fromLatin1(name));
    // The thumbnail camera looks along +Z at avatars standing at depth 0, turned to face it.
    engine::Node& thumbnail = avatar.addChild(QStringLiteral("ThumbnailCamera"));
    thumbnail.setLocalRotation(QQuaternion::fromAxisAndAngle(0, 1, 0, 180));
    thumbnail.setActive(false);
    auto& camera = thumbnail.add<engine::Camera>();
    camera.projection = engine::Camera::Projection::Orthographic;
    // The home stage's camera frames a person of 1.65 m standing on the podium, which the home
    // layout draws at four fifths of the stage's height: 2.75 m are visible at the avatar.
    engine::Node& home = avatar.addChild(QStringLiteral("MainMenuCamera"));
    home.setLocalPosition({0, 0.825f, 5.13f});
    home.setActive(false);
    home.add<engine::Camera>().fieldOfView = 30;
    engine::Node& stage = root->addChild(QStringLiteral("ARMeta"));
    stage.setActive(false);
    stage.addChild(QStringLiteral("MetaAvatarCache"));
    // The shooting stage: hidden until the shooting screen opens. Its camera stands in front of
    // the model (which is turned half round to face it) and frames a standing person whole:
    // 2.95 m are visible at the model, so a head of 1.85 m clears the top buttons and the feet
    // (0.1 m up) stand above the shutter.
    engine::Node& shooting = root->addChild(QStringLiteral("ARVideo"));
    shooting.setActive(false);
    engine::Node& shootingCamera = shooting.addChild(QStringLiteral("StageCamera"));
    shootingCamera.setLocalPosition({0, 0.95f, -5.5f});
    shootingCamera.setLocalRotation(QQuaternion::fromAxisAndAngle(0, 1, 0, 180));
    shootingCamera.setActive(false);
    shootingCamera.add<engine::Camera>().fieldOfView = 30;
    // The sticker stage: hidden until a sticker screen shows it.
    root->addChild(QStringLiteral("ARSticker")).setActive(false);
    return root;
}
