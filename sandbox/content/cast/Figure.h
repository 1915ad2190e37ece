#pragma once
// A figure in its rest pose (arms down at 45 degrees, legs straight): the skeleton that carries it
// and the shells of its body, hair and clothes, built from a look and the proportions of a toy
// character or of a life-size person.
#include "Shape.h"

#include <array>
#include <string>

namespace cast {

enum class Joint : int {
    Hips,
    Spine,
    Spine1,
    Spine2,
    Neck,
    Head,
    HeadTop,
    LeftShoulder,
    LeftArm,
    LeftForeArm,
    LeftHand,
    RightShoulder,
    RightArm,
    RightForeArm,
    RightHand,
    LeftUpLeg,
    LeftLeg,
    LeftFoot,
    LeftToe,
    RightUpLeg,
    RightLeg,
    RightFoot,
    RightToe,
    Count
};
constexpr int JointCount = int(Joint::Count);
int parentOf(Joint j);

struct Proportions {
    float hipY, spineUp, chestUp, headPivotUp; ///< hips height; hips to spine, spine to chest, chest to head pivot
    float torsoWidth, torsoHeight;             ///< scale of chest and belly
    float shoulderX, shoulderY;                ///< shoulder joints from the chest
    float upperArm, foreArm, upperLeg, lowerLeg, hipX, ankleY;
    float limb, hand, foot; ///< scale of limb radii, hands, feet

    static Proportions toy();
    static Proportions person();
};

struct Expression {
    int leftEye = 0, rightEye = 0; ///< 0 open, 1 happy arc, 2 wink
    int mouth = 1;                 ///< 0 smile, 1 small open smile, 3 laugh, 4 round
};

enum class Hair { Bob, Spiky, Puffs, Tails, Short };
enum class Outfit { None, HoodieSkirt, JacketTrousers, Overalls, Dress };

struct Look {
    int skin = 0xFFD9BE, hair = 0x8A4A32, iris = 0xC9772E;
    Hair hairStyle = Hair::Bob;
    Outfit outfit = Outfit::HoodieSkirt;
    int top = 0xFF8A1E, bottom = 0x424C8C, accent = 0xF0700A, shoes = 0xFF6F61;
    bool lashes = true;
    Expression face;
    bool shoesOnBody = true; ///< toy characters wear painted shoes; people's outfits bring theirs
};

struct Figure {
    Proportions size;
    std::array<V3, JointCount> joints; ///< rest positions
    Frame hips, chest, head;           ///< rest frames that shapes are placed in

    explicit Figure(const Proportions& p);
    V3 at(Joint j) const { return joints[std::size_t(j)]; }
};

/// How a head's normals lean (`Shell::lean`): forward and towards the light, so that a face seen
/// from the front is lit whole and its shadow stays at the rim.
V3 faceLean(const Frame& head);
/// Skin: head with the painted face, ears, neck, arms with hands, legs, feet (bare or shod) and,
/// when `torso`, the chest and belly in plain underwear.
std::vector<Shell> bodyShells(const Figure& f, const Look& look, bool torso);
std::vector<Shell> hairShells(const Figure& f, const Look& look);
std::vector<Shell> outfitShells(const Figure& f, const Look& look);
/// Mochi the fox on the toy skeleton: fur with a cream belly, muzzle and paws, cone ears, cheek
/// tufts, a fat tail and a purple scarf, in `face`'s expression.
std::vector<Shell> foxShells(const Figure& f, const Expression& face);

} // namespace cast
