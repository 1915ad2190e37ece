#include "screens/sticker/stage/StickerStage.h"

#include "engine/animation/Ik.h"
#include "engine/scene/SkinnedMeshRenderer.h"
#include "screens/sticker/stage/PropMeshes.h"

#include <cmath>
#include <stdexcept>

using namespace engine;

namespace {

void addProp(Node& parent, const StickerProp& prop)
{
    auto material = std::make_shared<Material>();
    material->set(prop::Color, QVector4D(prop.color.redF(), prop.color.greenF(), prop.color.blueF(), 1));
    Node& n = parent.addChild(prop.name.isEmpty() ? QStringLiteral("prop") : prop.name);
    n.setLocalPosition(prop.position);
    n.setLocalRotation(QQuaternion::fromEulerAngles(prop.rotation));
    n.setLocalScale(prop.scale);
    n.add<SkinnedMeshRenderer>(propMesh(prop.shape), std::vector<MaterialPtr>{material});
}

float headTop(const Node& character)
{
    float top = -INFINITY;
    for (auto* r : character.getInChildren<SkinnedMeshRenderer>(false))
        top = std::max(top, r->bounds().max.y());
    return top;
}

} // namespace

Node& StickerStage::spawnScene(const StickerTemplate& t)
{
    destroyScene();
    m_template = t;
    m_scene = &m_root.addChild(t.name);
    const StickerScene& s = t.stickerPrefab;
    Node& eye = m_scene->addChild(QStringLiteral("Camera"));
    eye.setLocalPosition(s.camera.position);
    m_camera = &eye.add<Camera>();
    m_camera->projection = Camera::Projection::Orthographic;
    m_camera->orthographicSize = s.camera.orthographicSize;
    m_camera->farPlane = 50;
    m_camera->lookAt(s.camera.target);
    for (auto it = s.targets.begin(); it != s.targets.end(); ++it)
        m_scene->addChild(it.key()).setLocalPosition(it.value());
    for (const StickerProp& p : s.props)
        if (p.holder.isEmpty())
            addProp(*m_scene, p);
    return *m_scene;
}

void StickerStage::addCharacter(int slot, std::unique_ptr<Node> instance, const StickerController& controller,
                                std::shared_ptr<const HumanoidMotion> motion, float height, bool normalize,
                                bool posterize, IKAvatarType ikType)
{
    if (!m_scene)
        throw std::logic_error("a character needs a sticker scene");
    Node& n = m_scene->addChild(std::move(instance));
    n.setActive(true);
    n.setLocalPosition({});
    n.setLocalRotation({});
    for (auto* r : n.getInChildren<SkinnedMeshRenderer>(true))
        for (std::size_t i = 0; i < r->materials().size(); ++i) {
            Material& m = r->ownMaterial(i);
            m.set(prop::Posterize, posterize ? 1 : 0);
            if (posterize)
                m.set(prop::PosterizeCount, float(20 - 4 * m_template.compressLevel));
        }
    // Measured in the rest pose at the origin, before the slot's place is applied.
    if (normalize && height > 0) {
        const float top = headTop(n);
        if (top > 0)
            n.setLocalScale(QVector3D(1, 1, 1) * (height / top));
    }
    n.setLocalPosition(controller.position);
    n.setLocalRotation(QQuaternion::fromAxisAndAngle(0, 1, 0, controller.yaw));
    m_actors.push_back({slot, &n, Rig::of(n), std::move(motion), controller.offset, unitFor(slot, ikType)});
}

void StickerStage::finishScene()
{
    attachHeldProps();
    frameCamera();
}

Bounds StickerStage::seenAt(const std::vector<float>& shares)
{
    // Seen from the camera: x to the right, y up.
    const QMatrix4x4 view = m_camera->view();
    Bounds seen{QVector3D(INFINITY, INFINITY, 0), QVector3D(-INFINITY, -INFINITY, 0)};
    for (const float share : shares) {
        poseThrough(share);
        for (const auto* r : m_scene->getInChildren<SkinnedMeshRenderer>(false))
            for (const QVector3D& p : r->posed().positions) {
                const QVector3D v = view.map(p);
                seen.min = QVector3D(std::min(seen.min.x(), v.x()), std::min(seen.min.y(), v.y()), 0);
                seen.max = QVector3D(std::max(seen.max.x(), v.x()), std::max(seen.max.y(), v.y()), 0);
            }
    }
    return seen;
}

float StickerStage::frameWhole(const Bounds& seen)
{
    const float half = std::max(seen.extents().x(), seen.extents().y()) / (1 - 2 * FrameMargin);
    m_camera->orthographicSize = half;
    // The figures stand on the picture's lower margin, whether they fill its height or a row of
    // them its width: the caption then lies over their legs. An orthographic view slid across
    // itself keeps its look, so the camera moves to where the picture's centre belongs.
    const QVector3D centre(seen.center().x(), seen.min.y() + half * (1 - 2 * FrameMargin), 0);
    Node& eye = m_camera->node();
    eye.setWorldPosition(eye.worldPosition() + eye.worldRotation().rotatedVector(centre));
    return half;
}

void StickerStage::frameCamera()
{
    if (!m_camera)
        return;
    // Poses spread over the whole motion.
    constexpr int Samples = 12;
    std::vector<float> shares;
    for (int i = 0; i <= Samples; ++i)
        shares.push_back(float(i) / Samples);
    const Bounds seen = seenAt(shares);
    if (seen.empty())
        return;
    m_motionSize = frameWhole(seen);
    m_motionEye = m_camera->node().worldPosition();
}

void StickerStage::frameMotion()
{
    if (!m_camera || m_motionSize <= 0)
        return;
    m_camera->node().setWorldPosition(m_motionEye);
    m_camera->orthographicSize = m_motionSize;
}

float StickerStage::frameStill(float share)
{
    const StickerCaption& caption = m_template.stickerPrefab.caption;
    if (!m_camera || m_actors.empty())
        return 1;
    // Whole, the pose fills the picture as the motion's widest reach would not: a group that
    // dances across the stage stands as large as it is at this moment.
    const Bounds seen = seenAt({share});
    if (seen.empty())
        return 1;
    const float whole = frameWhole(seen);
    if (caption.text.isEmpty())
        return 1;
    const QMatrix4x4 view = m_camera->view();
    // The cut lies at the waist, a twentieth of the figure's upper body over the lowest hips: lower,
    // where a person's long trunk leaves more of the legs, the frame cut through the thighs
    // beside a short caption. The caption over the cut covers the belly.
    float hips = INFINITY, top = -INFINITY;
    for (const Actor& a : m_actors)
        if (const Node* bone = a.rig.bone(Bone::Hips))
            hips = std::min(hips, view.map(bone->worldPosition()).y());
    for (const auto* r : m_scene->getInChildren<SkinnedMeshRenderer>(false))
        for (const QVector3D& p : r->posed().positions)
            top = std::max(top, view.map(p).y());
    if (!std::isfinite(hips) || top <= hips)
        return 1;
    const float cut = hips + 0.05f * (top - hips);
    float left = INFINITY, right = -INFINITY;
    for (const auto* r : m_scene->getInChildren<SkinnedMeshRenderer>(false))
        for (const QVector3D& p : r->posed().positions)
            if (const QVector3D v = view.map(p); v.y() >= cut)
                left = std::min(left, v.x()), right = std::max(right, v.x());
    // Just under the caption's middle, so that its lower half covers the cut and its die-cut edge.
    const float cutRow = std::min(caption.y + 0.02f, 1 - FrameMargin);
    const float half =
        std::max((top - cut) / (2 * (cutRow - FrameMargin)), (right - left) / (2 * (1 - 2 * FrameMargin)));
    // Not worth cutting for less than a sixth more size: a row of figures is as wide as it is tall.
    if (half * 1.15f > whole)
        return 1;
    m_camera->orthographicSize = half;
    // The waist lies on the cut row even where the figures' width sets the size: placed by their
    // heads, it would sit above the row, and the legs would show down to the cleared part.
    const QVector3D centre((left + right) / 2, cut + half * (2 * cutRow - 1), 0);
    Node& eye = m_camera->node();
    eye.setWorldPosition(eye.worldPosition() + eye.worldRotation().rotatedVector(centre));
    return cutRow;
}

void StickerStage::attachHeldProps()
{
    for (const StickerProp& p : m_template.stickerPrefab.props) {
        if (p.holder.isEmpty())
            continue;
        const int slot = p.holder.section('/', 0, 0).toInt();
        const QString bone = p.holder.section('/', 1);
        for (const Actor& a : m_actors)
            if (a.slot == slot) {
                Node* holder = a.node->findDeep(bone);
                if (!holder)
                    holder = a.rig.bone(bone.contains(QLatin1String("Left")) ? Bone::LeftHand : Bone::RightHand);
                addProp(holder ? *holder : *a.node, p);
                break;
            }
    }
}

std::optional<IKUnit> StickerStage::unitFor(int slot, IKAvatarType ikType) const
{
    if (ikType == IKAvatarType::None)
        return std::nullopt;
    for (const IKUnit& u : m_template.stickerPrefab.m_Units)
        if (u.m_ControllerIndex == slot && u.m_IKAvatarType == ikType)
            return u;
    return std::nullopt;
}

void StickerStage::poseAt(float seconds)
{
    pose([seconds](const Actor& a) { return a.offset + seconds; });
}

void StickerStage::poseThrough(float share)
{
    pose([share](const Actor& a) { return a.offset + share * a.motion->duration(); });
}

void StickerStage::pose(const std::function<float(const Actor&)>& at)
{
    for (const Actor& a : m_actors) {
        if (a.motion)
            a.rig.apply(a.motion->sample(at(a)));
        if (a.ik)
            reachTargets(a);
    }
}

// Each limb with a goal reaches its target's world position, bending towards its hint when one is
// given. Targets absent from the scene or switched off are passed over. Head targets set no
// weight in the content, so the head keeps the clip's turn.
void StickerStage::reachTargets(const Actor& a) const
{
    std::array<std::optional<QVector3D>, 4> goals, hints;
    for (const TargetUnit& t : a.ik->targets) {
        const Node* target = m_scene->findDeep(t.m_TargetObj);
        if (!target || !target->activeInHierarchy())
            continue;
        if (t.enableIKGoal)
            goals[std::size_t(t.m_IKGoal)] = target->worldPosition();
        if (t.enableIKHint)
            hints[std::size_t(t.m_IKHint)] = target->worldPosition();
    }
    // Goals and hints are numbered left foot, right foot, left hand, right hand and knee, knee,
    // elbow, elbow: the same limb at the same index.
    static constexpr Limb limbs[] = {Limb::LeftFoot, Limb::RightFoot, Limb::LeftHand, Limb::RightHand};
    for (std::size_t i = 0; i < goals.size(); ++i)
        if (goals[i])
            applyLimbGoal(a.rig, limbs[i], {*goals[i], hints[i], 1});
}

void StickerStage::destroyScene()
{
    m_actors.clear();
    m_camera = nullptr;
    m_motionSize = 0;
    if (!m_scene)
        return;
    m_scene->detach();
    m_scene = nullptr;
}
