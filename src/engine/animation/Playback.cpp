#include "engine/animation/Playback.h"

#include "engine/loop/FrameLoop.h"

#include <cmath>

namespace engine {

HumanoidPose tPose()
{
    HumanoidPose pose;
    pose.present.fill(true);
    return pose;
}

MotionPlayer::MotionPlayer(Rig rig) : m_rig(std::move(rig))
{
    apply();
}

MotionPlayer::~MotionPlayer()
{
    stop();
}

void MotionPlayer::play(std::shared_ptr<const HumanoidMotion> motion)
{
    m_motion = std::move(motion);
    m_time = 0;
    apply();
}

float MotionPlayer::normalisedTime() const
{
    if (!m_motion || m_motion->duration() <= 0)
        return 0;
    const float n = m_time / m_motion->duration();
    return m_loop ? n - std::floor(n) : std::clamp(n, 0.f, 1.f);
}

void MotionPlayer::seek(float normalised)
{
    m_time = m_motion ? normalised * m_motion->duration() : 0;
    apply();
}

void MotionPlayer::advance(float seconds)
{
    m_time += seconds * m_speed;
    apply();
}

HumanoidPose MotionPlayer::pose() const
{
    if (!m_motion)
        return tPose();
    HumanoidPose pose = m_motion->sample(m_time, m_loop);
    const float duration = m_motion->duration();
    if (duration <= 0)
        return pose;
    // The ground the hips cover in one pass of the motion; sway and bounce within it stay.
    QVector3D travel = m_motion->sample(duration, false).hipsOffset - m_motion->sample(0, false).hipsOffset;
    travel.setY(0);
    if (m_rootMotion && m_loop)
        pose.hipsOffset += travel * std::floor(m_time / duration); // each loop goes on from where the last ended
    else if (!m_rootMotion)
        pose.hipsOffset -= travel * normalisedTime(); // in place: a walk walks on the spot
    return pose;
}

void MotionPlayer::apply() const
{
    m_rig.apply(pose());
}

void MotionPlayer::drive(FrameLoop& loop)
{
    stop();
    m_driver = &loop;
    m_handler = loop.addUpdate([this] { advance(float(m_driver->deltaTime())); });
}

void MotionPlayer::stop()
{
    if (m_driver) // the loop may have ended first
        m_driver->removeHandler(m_handler);
    m_driver = nullptr;
    m_handler = -1;
}

} // namespace engine
