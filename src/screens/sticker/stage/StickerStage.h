#pragma once
// The scene side of the sticker stage: the template's scene under the stage root, its
// characters standing in their slots and playing their motions, posed at any moment of the
// sticker, and the camera that films it. It knows nothing of avatars or stores: the manager
// hands it model instances and motions.
#include "app/records/StickerTemplate.h"
#include "engine/animation/Retarget.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SkinnedMeshRenderer.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

/// Share of the picture's side kept clear around the figures: room for the die-cut edge and its
/// soft rim.
constexpr float FrameMargin = 0.05f;

class StickerStage {
public:
    /// `root` is the stage root; it stays, only what is below it changes.
    explicit StickerStage(engine::Node& root) : m_root(root) {}

    engine::Node& root() const { return m_root; }
    engine::Node* scene() const { return m_scene; }
    const StickerTemplate* stickerTemplate() const { return m_scene ? &m_template : nullptr; }

    /// Places the template's scene (camera, targets, props standing free) under the root,
    /// replacing any scene there.
    engine::Node& spawnScene(const StickerTemplate& t);

    /// One character instance of slot `slot` playing `controller`; scaled so its head's top is at
    /// `height` when `normalize`. With `posterize`, its materials get the posterised look of the
    /// template's level. `ikType` picks the scene's IK unit for the slot (Normal for the default
    /// character and scanned avatars, MetaPerson for selfie ones, None for no IK).
    void addCharacter(int slot, std::unique_ptr<engine::Node> instance, const StickerController& controller,
                      std::shared_ptr<const engine::HumanoidMotion> motion, float height, bool normalize,
                      bool posterize, IKAvatarType ikType);

    /// After the characters are placed: gives held props to the first character of their slot,
    /// then frames the camera on everything the sticker shows as it plays (`frameCamera`).
    void finishScene();

    /// Frames the camera on the figures and props through the whole sticker: they fill the picture
    /// less `FrameMargin` on each side along their longer extent, stand on its lower margin and
    /// are centred across, so no pose of the motion leaves the picture and figures of any height
    /// fill it alike. The template's camera gives only the direction of the view.
    void frameCamera();

    /// Frames the camera on the pose at `share` of the sticker alone, for a still picture: whole,
    /// as `frameCamera` frames the motion, or, where the figures shown from the waist up come out
    /// clearly larger than whole, as a figure standing alone does, so: their heads on the upper
    /// margin and their waists on the caption's line, which hides the cut. Returns the share of the
    /// picture's height below which the picture must be cleared (`StickerFinisher`), 1 where the
    /// figures show whole. A sticker without a caption always shows whole.
    float frameStill(float share);
    /// Frames the camera again as `frameCamera` last framed it, without playing the motion through.
    void frameMotion();

    /// Every character at `seconds` into its motion as it plays on, its limbs then reaching their
    /// IK targets: the live preview.
    void poseAt(float seconds);
    /// Every character at the same share of its own motion, 0 its start and 1 its end, whatever
    /// the motion's length: stills and GIF frames, so a GIF plays each motion once through and
    /// loops without a jump.
    void poseThrough(float share);

    /// The scene's camera, or nullptr while the stage is empty.
    engine::Camera* camera() const { return m_camera; }
    int characterCount() const { return int(m_actors.size()); }

    /// Removes the scene and its characters.
    void destroyScene();

private:
    struct Actor {
        int slot;
        engine::Node* node;
        engine::Rig rig;
        std::shared_ptr<const engine::HumanoidMotion> motion;
        float offset;
        std::optional<IKUnit> ik; ///< the IK unit in force, none to animate without IK
    };

    std::optional<IKUnit> unitFor(int slot, IKAvatarType ikType) const;
    /// What the camera sees of the figures and props, in its view's terms, over the poses at
    /// `shares` of the sticker; the last one stays posed.
    engine::Bounds seenAt(const std::vector<float>& shares);
    /// Frames `seen` whole on the picture's lower margin; returns the half height given.
    float frameWhole(const engine::Bounds& seen);
    void attachHeldProps();
    /// Poses each character at the time into its motion that `at` gives.
    void pose(const std::function<float(const Actor&)>& at);
    void reachTargets(const Actor& a) const;

    engine::Node& m_root;
    engine::Node* m_scene = nullptr;
    engine::Camera* m_camera = nullptr;
    QVector3D m_motionEye;  ///< where `frameCamera` put the camera
    float m_motionSize = 0; ///< and the half height it gave it
    StickerTemplate m_template;
    std::vector<Actor> m_actors;
};
