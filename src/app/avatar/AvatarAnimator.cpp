/*
 * Poses a humanoid model by building a Rig from its node tree and applying a fixed pose, once for
 * each call and not per frame. Where Rig::of throws a std::runtime_error the model counts as no
 * humanoid: it keeps its pose, and the callers get nullptr or false.
 */
#include "app/avatar/AvatarAnimator.h"

namespace {
std::optional<engine::Rig> rigOf(const engine::Node& root)
{
    try {
        return engine::Rig::of(root);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

engine::HumanoidPose tPose()
{
    engine::HumanoidPose pose;
    // Marks every bone as given; the rotations stay at the identity, which is the T-pose.
    pose.present.fill(true);
    return pose;
}
} // namespace

std::shared_ptr<const AnimationController> AnimationController::armsLowered(QString name, float degrees)
{
    using engine::Bone;
    engine::HumanoidPose pose = tPose();
    // Body frame: X to the character's left, Y up, Z forward; a turn about Z swings an arm down.
    const QQuaternion left = QQuaternion::fromAxisAndAngle(0, 0, 1, -degrees);
    // The left arm points along +X and the right along -X, so the same downward swing needs
    // opposite signs.
    const QQuaternion right = QQuaternion::fromAxisAndAngle(0, 0, 1, degrees);
    for (Bone b : {Bone::LeftUpperArm, Bone::LeftLowerArm, Bone::LeftHand})
        pose.rotation[std::size_t(b)] = left;
    for (Bone b : {Bone::RightUpperArm, Bone::RightLowerArm, Bone::RightHand})
        pose.rotation[std::size_t(b)] = right;
    return std::make_shared<const AnimationController>(std::move(name), pose);
}

void Animator::setController(AnimationControllerPtr controller)
{
    m_Controller = std::move(controller);
    // A null controller only drops the old one; the model stays as it was last posed.
    if (!m_Controller)
        return;
    if (auto rig = rigOf(node()))
        rig->apply(m_Controller->pose());
}

engine::Node* Animator::headBone() const
{
    auto rig = rigOf(node());
    return rig ? rig->bone(engine::Bone::Head) : nullptr;
}

bool enforceTPose(engine::Node& root)
{
    auto rig = rigOf(root);
    if (rig)
        rig->apply(tPose());
    return rig.has_value();
}
