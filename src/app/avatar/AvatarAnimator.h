#pragma once
// What holds an avatar's pose: an animator component on the model's root with the controller it
// was given. A controller here is a still humanoid pose (the A-pose that every imported avatar is
// held in); a model that is no humanoid keeps the pose it has.
#include "engine/animation/Retarget.h"

#include <QString>

#include <memory>

class AnimationController {
public:
    AnimationController(QString name, engine::HumanoidPose pose) : m_Name(std::move(name)), m_Pose(pose) {}
    const QString& name() const { return m_Name; }
    const engine::HumanoidPose& pose() const { return m_Pose; }

    /// Both arms lowered from the T-pose by `degrees`, every other bone as in the T-pose.
    static std::shared_ptr<const AnimationController> armsLowered(QString name, float degrees);

private:
    QString m_Name;
    engine::HumanoidPose m_Pose;
};
using AnimationControllerPtr = std::shared_ptr<const AnimationController>;

class Animator : public engine::Component {
public:
    bool applyRootMotion = false;

    const AnimationControllerPtr& runtimeAnimatorController() const { return m_Controller; }
    /// Takes the controller and poses the model below this node with it.
    void setController(AnimationControllerPtr controller);
    /// The humanoid head bone of the model, or nullptr when it is no humanoid.
    engine::Node* headBone() const;

    std::unique_ptr<engine::Component> cloneFor(engine::Node&) const override
    {
        return std::make_unique<Animator>(*this);
    }

private:
    AnimationControllerPtr m_Controller;
};

/// Brings the humanoid below `root` into its own T-pose; answers false for a model that is none.
bool enforceTPose(engine::Node& root);
