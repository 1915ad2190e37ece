#pragma once
// What the figure's shells share: the palette's fixed inks, the skeleton's sides, the painted face
// and the limbs' joints.
#include "Figure.h"

namespace cast::figure {

inline const V3 Ink = rgb(0x33202E);
inline const V3 White{1, 1, 1};
inline const V3 Cream = rgb(0xFFF6E6);

inline int bone(Joint j)
{
    return int(j);
}
/// The joint on side `s` (positive is the figure's left) given its left one.
Joint side(Joint left, float s);

/// Normalised distance inside an axis-aligned ellipse.
float ellipse(float x, float y, float a, float b);
/// The face painted over `c` at `q`, a point in the head's frame.
V3 face(V3 q, V3 c, const Look& look);

struct Limb {
    V3 shoulder, elbow, wrist;
    Frame hand;
    V3 hip, knee, ankle;
};
Limb limb(const Figure& f, float s);

/// Scales toy numbers given in a frame by the torso's proportions.
V3 torsoScaled(const Proportions& p, V3 v);
/// A shoe on side `s`; `outfitTrim` adds the white toe cap and laces.
Shell shoe(const Figure& f, float s, int colour, bool outfitTrim);

} // namespace cast::figure
