#pragma once
// Small humanoids built in code, all on one skeleton (1.6 m, A-pose, facing +Z, X to its left),
// in the kinds of rig that artists and studios hand in: names of any tool or language, meshes
// named like bones, IK control nodes beside the joints. Each can be written as a glTF binary, so
// that the importer and the tools take it as they take any file.
#include "engine/animation/Humanoid.h"
#include "engine/import/ModelData.h"

#include <array>

namespace testrig {

/// The skeleton's joints are the humanoid roles but the upper chest, in the roles' order, which
/// puts parents before children.
using Joint = engine::Bone;
/// A name for each joint; none for the upper chest.
using Names = std::array<const char*, engine::BoneCount>;

/// The names of a common tool, the reference that the others are compared with.
inline constexpr Names Standard = {
    "Hips",        "Spine",       "Chest",         nullptr,    "Neck",         "Head",        "LeftShoulder", "LeftArm",
    "LeftForeArm", "LeftHand",    "RightShoulder", "RightArm", "RightForeArm", "RightHand",   "LeftUpLeg",    "LeftLeg",
    "LeftFoot",    "LeftToeBase", "RightUpLeg",    "RightLeg", "RightFoot",    "RightToeBase"};
/// Hands called palms, feet soles, below limbs named the other way round.
inline constexpr Names Palms = {"Root",       "Torso",      "Ribs",       nullptr,      "Collar",     "Skull",
                                "Shoulder.L", "UpperArm.L", "LowerArm.L", "Palm.L",     "Shoulder.R", "UpperArm.R",
                                "LowerArm.R", "Palm.R",     "UpperLeg.L", "LowerLeg.L", "Sole.L",     "Tip.L",
                                "UpperLeg.R", "LowerLeg.R", "Sole.R",     "Tip.R"};
/// French.
inline constexpr Names French = {"bassin",   "colonne", "poitrine", nullptr,    "cou",      "tête",
                                 "épaule_g", "bras_g",  "avant_g",  "main_g",   "épaule_d", "bras_d",
                                 "avant_d",  "main_d",  "cuisse_g", "jambe_g",  "pied_g",   "orteils_g",
                                 "cuisse_d", "jambe_d", "pied_d",   "orteils_d"};

struct Options {
    Names names = Standard;
    float legSpread = 0;        ///< degrees each leg stands out from straight down at rest
    float legScale = 1;         ///< the legs' length against the reference's
    int fingers = 0;            ///< on each hand, three joints each
    bool face = false;          ///< eyes and a jaw on the head
    bool meshParts = false;     ///< one skinned mesh node a body part beside the skeleton, named like its bone
    bool controls = false;      ///< IK control nodes beside the joints, which no skin follows
    bool skin = true;           ///< false: no mesh at all, as a motion comes on its own
    int extraSpineJoints = 0;   ///< more joints in a row between the chest and the neck
    bool splitSegments = false; ///< the upper arm, forearm, thigh and shin each two joints in a row
    float turn = 0;             ///< degrees the whole figure is turned about Y
    QString name = "figure";
};

/// The built model: one skinned body, one skinned mesh a part, or none, and no clip.
engine::ModelData humanoid(const Options& options);

/// The rig's name for a joint.
inline const char* jointName(const Options& o, Joint j)
{
    return o.names[std::size_t(j)];
}

/// Writes `model` (nodes, meshes, skins; no clips or pictures) as a glTF binary.
QByteArray glb(const engine::ModelData& model);

/// The reference skeleton as an FBX text file whose body (boxes around the joints, unskinned)
/// carries the shape "bulge": at 50 % an in-between target lifts the top of the head's box by
/// `BulgeHalf`, at 100 % the full target by `BulgeFull`.
QByteArray bulgingFbx();
inline constexpr float BulgeHalf = 0.2f, BulgeFull = 0.1f;

} // namespace testrig
