#pragma once
// Carries poses from one humanoid to another. Each rig is first brought into a T-pose of its own
// (limbs swung along the body's axes from whatever rest pose it has, A or T); a humanoid pose
// is the rotation of each bone away from that T-pose, in a frame fixed to the body (X to the
// character's left, Y up, Z forward), the hips' offset in hip heights, and how high the lowest
// foot joint stands above the rest floor, also in hip heights. So one clip plays on rigs with other
// rest poses, bone axes and proportions, and the feet keep to the floor they stood on at rest.
#include "engine/animation/Humanoid.h"

namespace engine {

struct HumanoidPose {
    std::array<QQuaternion, BoneCount> rotation{}; ///< identity: as in the T-pose
    std::array<bool, BoneCount> present{};
    QVector3D hipsOffset; ///< from the rest hips, in hip heights, body frame
    float footLift = 0;   ///< the lowest foot or toe joint above the rest floor, in hip heights
};

class Rig {
public:
    /// Maps the humanoid below `root` and takes its current pose as the rest pose.
    static Rig of(const Node& root);

    HumanoidPose capture() const;
    /// Poses the rig's bones; bones that the pose lacks keep their rest rotation. The hips then
    /// rise or sink so that the lowest foot joint stands the pose's foot lift above the floor.
    void apply(const HumanoidPose& pose) const;

    Node* bone(Bone b) const { return m_bones[std::size_t(b)]; }
    float hipsHeight() const { return m_hipsHeight; }
    /// Height of the lowest foot or toe joint, in the model's space along the body's up; at
    /// rest, the floor.
    float footHeight() const;
    float restFloor() const { return m_restFloor; }

private:
    /// A rest pose that lifts a leg tilts its foot; in the T-pose both feet stand alike, the
    /// lifted one as the standing one does, mirrored.
    void levelLiftedFoot();
    QQuaternion modelRotation(const Node* n) const;
    QVector3D modelPosition(const Node* n) const;

    const Node* m_root = nullptr;
    HumanoidMap m_bones{};
    std::array<QQuaternion, BoneCount> m_tpose{}; ///< model-space rotations in the T-pose
    std::array<Transform, BoneCount> m_restLocal{};
    std::vector<Bone> m_order; ///< parents before children
    QQuaternion m_frame;       ///< body frame to model space
    QVector3D m_restHips;
    float m_hipsHeight = 1;
    float m_restFloor = 0;
};

/// A humanoid clip sampled at a fixed rate, ready to play on any rig.
class HumanoidMotion {
public:
    static constexpr float Rate = 30; ///< samples a second

    /// `model` holds the skeleton that the clip moves, in its rest pose.
    static HumanoidMotion fromClip(const Model& model, const ClipData& clip);

    float duration() const { return m_duration; }
    /// The pose at `seconds`, wrapped into the clip when `loop`, else held at the ends.
    HumanoidPose sample(float seconds, bool loop = true) const;

private:
    std::vector<HumanoidPose> m_frames;
    float m_duration = 0;
};

} // namespace engine
