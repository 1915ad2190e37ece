/*
 * Converts a skeleton's pose into body-frame rotations and puts such a pose back on a rig. Rig::of
 * measures the rest pose and derives the T-pose from it; capture takes that T-pose out of the
 * current rotations and apply multiplies it back in, so the two must stay exact inverses.
 * HumanoidMotion::fromClip stores captures at a fixed rate and sample blends between them.
 * Positions and rotations in model space are rebuilt from the nodes at each call, so they follow
 * whatever was last written there.
 */
#include "engine/animation/Retarget.h"

#include "engine/animation/ClipPose.h"
#include "engine/scene/ModelInstance.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Where each bone points in the body frame once the rig stands in a T-pose.
std::optional<QVector3D> tposeDirection(Bone b)
{
    switch (b) {
    case Bone::Spine:
    case Bone::Chest:
    case Bone::UpperChest:
    case Bone::Neck:
        return QVector3D(0, 1, 0);
    case Bone::LeftShoulder:
    case Bone::LeftUpperArm:
    case Bone::LeftLowerArm:
    case Bone::LeftHand:
        return QVector3D(1, 0, 0);
    case Bone::RightShoulder:
    case Bone::RightUpperArm:
    case Bone::RightLowerArm:
    case Bone::RightHand:
        return QVector3D(-1, 0, 0);
    case Bone::LeftUpperLeg:
    case Bone::LeftLowerLeg:
    case Bone::RightUpperLeg:
    case Bone::RightLowerLeg:
        return QVector3D(0, -1, 0);
    default:
        return std::nullopt; // hips, head, feet and toes keep their rest orientation
    }
}

// The mapped bone that a bone points at.
std::optional<Bone> next(Bone b)
{
    switch (b) {
    case Bone::LeftShoulder:
        return Bone::LeftUpperArm;
    case Bone::LeftUpperArm:
        return Bone::LeftLowerArm;
    case Bone::LeftLowerArm:
        return Bone::LeftHand;
    case Bone::RightShoulder:
        return Bone::RightUpperArm;
    case Bone::RightUpperArm:
        return Bone::RightLowerArm;
    case Bone::RightLowerArm:
        return Bone::RightHand;
    case Bone::LeftUpperLeg:
        return Bone::LeftLowerLeg;
    case Bone::LeftLowerLeg:
        return Bone::LeftFoot;
    case Bone::RightUpperLeg:
        return Bone::RightLowerLeg;
    case Bone::RightLowerLeg:
        return Bone::RightFoot;
    default:
        return std::nullopt;
    }
}

// The next mapped bone up the spine from a spine bone.
std::optional<Bone> nextUp(const HumanoidMap& m, Bone b)
{
    // Listed from the bottom up, so unmapped bones are skipped: without an UpperChest, Chest
    // points at Neck. Head has nothing above it and gets none.
    constexpr Bone spine[] = {Bone::Spine, Bone::Chest, Bone::UpperChest, Bone::Neck, Bone::Head};
    const auto* at = std::find(std::begin(spine), std::end(spine), b);
    if (at == std::end(spine))
        return std::nullopt;
    for (++at; at != std::end(spine); ++at)
        if (m[std::size_t(*at)])
            return *at;
    return std::nullopt;
}

int depthOf(const Node* n)
{
    // Counts up to the top of the tree, not to the rig's root; that adds the same amount to each
    // bone, and only the comparison matters.
    int d = 0;
    for (; n->parent(); n = n->parent())
        ++d;
    return d;
}

} // namespace

QQuaternion Rig::modelRotation(const Node* n) const
{
    // The walk stops before m_root, so the root's own transform stays out. Each parent goes on the
    // left, and a null node or the root itself gives identity.
    QQuaternion r;
    for (; n && n != m_root; n = n->parent())
        r = n->local().rotation * r;
    return r;
}

QVector3D Rig::modelPosition(const Node* n) const
{
    // Whole matrices are chained, not just rotations, so scale in the ancestors counts towards the
    // position.
    QMatrix4x4 m;
    for (; n && n != m_root; n = n->parent())
        m = n->local().matrix() * m;
    return m.column(3).toVector3D();
}

Rig Rig::of(const Node& root)
{
    // The steps build on each other: footHeight needs the bones and m_frame, the hip height needs
    // the floor, and levelLiftedFoot needs the hip height and the T-pose rotations. The rig keeps
    // pointers into the tree, so the nodes must outlive it.
    Rig rig;
    rig.m_root = &root;
    rig.m_bones = mapHumanoid(root);
    auto pos = [&](Bone b) { return rig.modelPosition(rig.bone(b)); };
    // Models stand with Y up, whatever pose they arrive in: a rest pose that leans or lifts a leg
    // still has the body upright and the floor level.
    const QVector3D up(0, 1, 0);
    // The line between the upper leg joints gives the body's left. Flattened, it ignores a tilted
    // pelvis; if nothing level remains, X stands in.
    QVector3D left = pos(Bone::LeftUpperLeg) - pos(Bone::RightUpperLeg);
    left.setY(0);
    left = left.lengthSquared() > 1e-12f ? left.normalized() : QVector3D(1, 0, 0);
    const QVector3D forward = QVector3D::crossProduct(left, up);
    rig.m_frame = QQuaternion::fromAxes(left, up, forward);
    rig.m_restHips = pos(Bone::Hips);
    rig.m_restFloor = rig.footHeight();
    // The lower bound keeps capture from dividing by zero.
    rig.m_hipsHeight = std::max(1e-3f, QVector3D::dotProduct(rig.m_restHips, up) - rig.m_restFloor);

    for (int i = 0; i < BoneCount; ++i) {
        const Bone b = Bone(i);
        const Node* n = rig.bone(b);
        if (!n)
            continue;
        rig.m_restLocal[std::size_t(i)] = n->local();
        QQuaternion t = rig.modelRotation(n);
        const auto dir = tposeDirection(b);
        std::optional<QVector3D> target;
        if (auto nb = next(b); nb && rig.bone(*nb))
            target = pos(*nb);
        else if (auto up = nextUp(rig.m_bones, b))
            target = pos(*up);
        // The shortest swing onto the T-pose direction, put on top of the rest rotation, so the
        // bone's own axes are kept. A left upper arm pointing along (1, -1, 0) in the body frame
        // is swung up by 45 degrees to (1, 0, 0). No node moves; the result is only stored.
        if (dir && target && (*target - pos(b)).lengthSquared() > 1e-10f)
            t = QQuaternion::rotationTo((*target - pos(b)).normalized(), rig.m_frame.rotatedVector(*dir)) * t;
        rig.m_tpose[std::size_t(i)] = t;
        rig.m_order.push_back(b);
    }
    rig.levelLiftedFoot();
    // Enum order says nothing about the hierarchy, while apply needs a bone's mapped ancestors
    // posed before it.
    std::sort(rig.m_order.begin(), rig.m_order.end(),
              [&](Bone a, Bone b) { return depthOf(rig.bone(a)) < depthOf(rig.bone(b)); });
    return rig;
}

void Rig::levelLiftedFoot()
{
    const Bone feet[2][2] = {{Bone::LeftFoot, Bone::LeftToes}, {Bone::RightFoot, Bone::RightToes}};
    for (const auto& side : feet)
        for (Bone b : side)
            if (!bone(b))
                return;
    const QVector3D up = m_frame.rotatedVector(QVector3D(0, 1, 0));
    auto lowest = [&](const Bone* side) {
        return std::min(QVector3D::dotProduct(modelPosition(bone(side[0])), up),
                        QVector3D::dotProduct(modelPosition(bone(side[1])), up));
    };
    const float left = lowest(feet[0]), right = lowest(feet[1]);
    // Feet within a twentieth of the hip height count as level: at a hip height of 1, a gap of
    // 0.03 changes nothing, one of 0.2 marks the higher foot as lifted.
    if (std::abs(left - right) <= 0.05f * m_hipsHeight)
        return;
    const Bone* standing = left < right ? feet[0] : feet[1];
    const Bone* lifted = left < right ? feet[1] : feet[0];
    auto toesWay = [&](const Bone* side) { return modelPosition(bone(side[1])) - modelPosition(bone(side[0])); };
    // The standing foot's way to its toes, mirrored to the other side of the body.
    QVector3D mirrored = m_frame.inverted().rotatedVector(toesWay(standing));
    // In the body frame a mirror flips only X: (0.1, -0.05, 0.2) becomes (-0.1, -0.05, 0.2), so
    // toes that point outwards still do so on the other side.
    mirrored.setX(-mirrored.x());
    const QQuaternion level =
        QQuaternion::rotationTo(toesWay(lifted).normalized(), m_frame.rotatedVector(mirrored).normalized());
    // Foot and toes take the same turn, which keeps the angle between them.
    for (int k = 0; k < 2; ++k)
        m_tpose[std::size_t(lifted[k])] = level * m_tpose[std::size_t(lifted[k])];
}

HumanoidPose Rig::capture() const
{
    HumanoidPose pose;
    const QQuaternion toBody = m_frame.inverted();
    for (Bone b : m_order) {
        const std::size_t i = std::size_t(b);
        // The model-space turn from the T-pose to the current pose; identity when the bone stands
        // as in the T-pose.
        const QQuaternion delta = modelRotation(bone(b)) * m_tpose[i].inverted();
        // Expresses the same turn along the body's axes, so it no longer depends on which way the
        // model faces.
        pose.rotation[i] = (toBody * delta * m_frame).normalized();
        pose.present[i] = true;
    }
    // Dividing by the hip height makes travel scale with the figure: 0.4 on a hip height of 0.8 is
    // stored as 0.5 and moves a rig of height 1.2 by 0.6.
    pose.hipsOffset = toBody.rotatedVector(modelPosition(bone(Bone::Hips)) - m_restHips) / m_hipsHeight;
    pose.footLift = (footHeight() - m_restFloor) / m_hipsHeight;
    return pose;
}

float Rig::footHeight() const
{
    // Needs m_frame to be set. Toes may be unmapped, but mapHumanoid guarantees both feet, so the
    // infinity is replaced.
    const QVector3D up = m_frame.rotatedVector(QVector3D(0, 1, 0));
    float lowest = INFINITY;
    for (Bone b : {Bone::LeftFoot, Bone::RightFoot, Bone::LeftToes, Bone::RightToes})
        if (bone(b))
            lowest = std::min(lowest, QVector3D::dotProduct(modelPosition(bone(b)), up));
    return lowest;
}

void Rig::apply(const HumanoidPose& pose) const
{
    for (Bone b : m_order) {
        const std::size_t i = std::size_t(b);
        Node* n = bone(b);
        if (!pose.present[i]) {
            // Restores the whole rest transform, position included, so nothing from an earlier
            // pose lingers.
            n->setLocal(m_restLocal[i]);
            continue;
        }
        // Undoes capture: back from body to model axes, then on top of this rig's own T-pose.
        const QQuaternion world = m_frame * pose.rotation[i] * m_frame.inverted() * m_tpose[i];
        // The parent's rotation is read live, so it already holds this pose, along with any
        // unmapped nodes in between.
        n->setLocalRotation((modelRotation(n->parent()).inverted() * world).normalized());
    }
    Node* hips = bone(Bone::Hips);
    QVector3D target = m_restHips + m_frame.rotatedVector(pose.hipsOffset * m_hipsHeight);
    QMatrix4x4 parent;
    for (const Node* p = hips->parent(); p && p != m_root; p = p->parent())
        parent = p->local().matrix() * parent;
    const QMatrix4x4 toParent = parent.inverted();
    // A first placement, needed because footHeight below measures the feet with the hips and legs
    // already posed.
    hips->setLocalPosition(toParent.map(target));
    // Legs of other lengths and rest stances put the feet elsewhere than the source's: the floor
    // that the source's feet kept is what carries over.
    const float off = m_restFloor + pose.footLift * m_hipsHeight - footHeight();
    // The legs hang from the hips, so one shift along the body's up settles it: with the floor at
    // 0, a wanted lift of 0.1 and feet at 0.04, the hips rise by 0.06.
    target += m_frame.rotatedVector(QVector3D(0, off, 0));
    hips->setLocalPosition(toParent.map(target));
}

HumanoidMotion HumanoidMotion::fromClip(const Model& model, const ClipData& clip)
{
    auto skeleton = instantiate(model);
    // Taken before the first applyClip, while the fresh instance still stands in its rest pose.
    const Rig rig = Rig::of(*skeleton);
    HumanoidMotion m;
    m.m_duration = clip.duration;
    // The extra one gives the clip's end its own sample: one second makes 31, from 0/30 to 30/30.
    const int frames = std::max(1, int(std::ceil(clip.duration * Rate))) + 1;
    for (int f = 0; f < frames; ++f) {
        applyClip(clip, std::min(clip.duration, float(f) / Rate), *skeleton);
        m.m_frames.push_back(rig.capture());
    }
    return m;
}

HumanoidPose HumanoidMotion::sample(float seconds, bool loop) const
{
    // Also keeps a zero duration away from fmod.
    if (m_frames.size() == 1 || m_duration <= 0)
        return m_frames.front();
    float t = loop ? std::fmod(seconds, m_duration) : std::clamp(seconds, 0.f, m_duration);
    // fmod keeps the sign, so -0.25 in a one-second loop becomes 0.75.
    if (t < 0)
        t += m_duration;
    const float at = t * Rate;
    // Both indices stop at the last sample, so the very end blends it with itself. At 0.55 s, 16.5
    // blends samples 16 and 17 by half.
    const std::size_t a = std::min(m_frames.size() - 1, std::size_t(at));
    const std::size_t b = std::min(m_frames.size() - 1, a + 1);
    const float f = at - float(a);
    // The copy also brings the present flags, which are not blended.
    HumanoidPose out = m_frames[a];
    for (int i = 0; i < BoneCount; ++i)
        out.rotation[std::size_t(i)] =
            QQuaternion::slerp(m_frames[a].rotation[std::size_t(i)], m_frames[b].rotation[std::size_t(i)], f);
    out.hipsOffset = m_frames[a].hipsOffset + (m_frames[b].hipsOffset - m_frames[a].hipsOffset) * f;
    out.footLift = m_frames[a].footLift + (m_frames[b].footLift - m_frames[a].footLift) * f;
    return out;
}

} // namespace engine
