#pragma once
// Plays one humanoid motion on one rig: looping or held at the end, seekable by normalised time
// (0 the start, 1 one length of the motion), with the ground that the hips cover either kept
// (root motion, carried on from loop to loop) or taken out so that the figure moves on the spot;
// the sway and bounce of the hips within a pass stay either way.
// Without a motion the rig stands in its T-pose. It is a plain object: the owner advances it,
// or lets a frame loop do so each frame.
#include "engine/animation/Retarget.h"
#include "engine/loop/FrameLoop.h"

#include <QPointer>

#include <memory>

namespace engine {

class MotionPlayer {
public:
    explicit MotionPlayer(Rig rig);
    ~MotionPlayer();
    MotionPlayer(const MotionPlayer&) = delete;
    MotionPlayer& operator=(const MotionPlayer&) = delete;

    /// Starts `motion` at time 0; none holds the T-pose.
    void play(std::shared_ptr<const HumanoidMotion> motion);
    const std::shared_ptr<const HumanoidMotion>& motion() const { return m_motion; }

    void setLooping(bool loop) { m_loop = loop; }
    bool looping() const { return m_loop; }
    /// Root motion on: the figure travels as the motion moves it and goes on from where a loop ended.
    void setRootMotion(bool on) { m_rootMotion = on; }
    bool rootMotion() const { return m_rootMotion; }
    void setSpeed(float speed) { m_speed = speed; }

    /// Seconds since the motion started (not wrapped).
    float time() const { return m_time; }
    /// Where the motion stands: in [0, 1) while looping, clamped to [0, 1] otherwise.
    float normalisedTime() const;
    /// Jumps to `normalised` times the motion's length and poses the rig there.
    void seek(float normalised);
    /// Moves on by `seconds` times the speed and poses the rig.
    void advance(float seconds);
    /// Poses the rig at the current time.
    void apply() const;
    /// The pose that apply() sets.
    HumanoidPose pose() const;

    /// Advances with the loop's frame time every frame until stop() or destruction.
    void drive(FrameLoop& loop);
    void stop();

    const Rig& rig() const { return m_rig; }

private:
    Rig m_rig;
    std::shared_ptr<const HumanoidMotion> m_motion;
    float m_time = 0;
    float m_speed = 1;
    bool m_loop = true;
    bool m_rootMotion = false;
    QPointer<FrameLoop> m_driver;
    int m_handler = -1;
};

/// Every mapped bone as in the T-pose, the hips at rest.
HumanoidPose tPose();

} // namespace engine
