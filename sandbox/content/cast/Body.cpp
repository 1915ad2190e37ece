/*
 * Builds the body as a list of shells, each made of ellipsoids and capsules with a colour or a
 * paint function. Shapes and painted patterns are both placed from the figure's joints and frames,
 * so they move together with its pose. bodyShells puts the head first, then the neck, the torso if
 * asked for, and for each side an arm, a leg and perhaps a shoe; addHand and shoe supply the ends
 * of the limbs. Callers rely on places in that list.
 */
#include "FigureParts.h"

namespace cast {
namespace figure {
namespace {

void addHand(Shell& sh, const Frame& wrist, float s, float scale, int handBone)
{
    const Frame hand = wrist;
    auto at = [&](V3 r) { return hand(r * scale); };
    // The thumb lies on the side opposite to `s`; the same sign mirrors the fingers, so one set of
    // numbers serves both hands.
    const float ts = -s;
    sh.ellipsoid(hand.sub(V3{0, 0.11f, 0} * scale), V3{0.115f, 0.12f, 0.07f} * scale, 0.04f, handBone);
    for (int k = 0; k < 4; ++k) {
        // Apart from the sign, u runs over -1.5, -0.5, 0.5 and 1.5. The outer fingers start lower
        // and are shorter: root at y = 0.162 and a rise of 0.117, against 0.174 and 0.139 for the
        // inner two.
        const float u = (float(k) - 1.5f) * ts;
        const V3 r{u * 0.054f, 0.18f - std::fabs(u) * 0.012f, 0};
        const V3 d{u * 0.012f, 0.15f - std::fabs(u) * 0.022f, 0.045f};
        sh.capsule(at(r), at(r + d), 0.039f * scale, 0.036f * scale, 0.012f, handBone);
    }
    sh.capsule(at({ts * 0.07f, 0.07f, 0.02f}), at({ts * 0.15f, 0.15f, 0.04f}), 0.046f * scale, 0.038f * scale, 0.02f,
               handBone);
}

} // namespace

Shell shoe(const Figure& f, float s, int colour, bool outfitTrim)
{
    const float fs = f.size.foot;
    const Frame ft{f.at(side(Joint::LeftFoot, s))};
    const V3 c = rgb(colour);
    // Captures copies, as the shell calls this after the function has returned. Dividing by the
    // foot's size lets the limits below hold for a foot of any size.
    auto paint = [ft, c, fs, outfitTrim](V3 w) {
        const V3 q = ft.local(w) * (1 / fs);
        // Tested before the trim, so that the sole runs unbroken under the toe: an ink line from
        // -0.15 down to -0.165, white below.
        if (q.y < -0.15f)
            return q.y > -0.165f ? Ink : White;
        if (outfitTrim && q.z > 0.27f)
            return White;
        // Leaves two laces, at z from 0.14 to 0.168 and from 0.21 to 0.238; the stripe before them
        // ends at 0.098, short of the 0.1 limit.
        if (outfitTrim && std::fabs(q.x) < 0.07f && q.z > 0.1f && q.z < 0.24f && std::fmod(q.z, 0.07f) < 0.028f)
            return White;
        return c;
    };
    Shell sh = makeShell(s > 0 ? "shoe_L" : "shoe_R", paint, bone(side(Joint::LeftFoot, s)));
    sh.ellipsoid(ft.sub(V3{0, -0.13f, 0.13f} * fs), V3{0.175f, 0.16f, 0.27f} * fs, 0.04f)
        .capsule(ft(V3{0, -0.05f, -0.01f} * fs), ft(V3{0, -0.18f, -0.02f} * fs), 0.135f * fs, 0.145f * fs, 0.07f)
        .cut(ft(V3{0, -0.23f, 0} * fs), {0, -1, 0});
    return sh;
}

} // namespace figure

using namespace figure;

// The number and order of the shells depend on `torso` and `shoesOnBody` alone, not on colours.
// selfieBodies needs this when it repaints one layout with another look's shells.
std::vector<Shell> bodyShells(const Figure& f, const Look& look, bool torso)
{
    const Proportions& p = f.size;
    std::vector<Shell> out;
    const Frame H = f.head;
    const V3 skin = rgb(look.skin);
    Shell head = makeShell("head", [H, skin, look](V3 w) { return face(H.local(w), skin, look); }, bone(Joint::Head));
    head.ellipsoid(H.sub({0, 0.03f, 0}), {0.54f, 0.47f, 0.49f}, 0.04f, -1, 3)
        .ellipsoid(H.sub({0, -0.17f, 0.05f}), {0.50f, 0.33f, 0.42f}, 0.1f, -1, 3);
    for (float s : {-1.f, 1.f})
        head.ellipsoid(H.sub({s * 0.54f, -0.13f, 0.02f}, {0, s * -25, 0}), {0.085f, 0.105f, 0.055f}, 0.02f);
    head.lean = faceLean(H);
    // Has to stay shell number 0, to which the face and jaw blend shapes are added. changedHead
    // repeats the shapes above, so the two must change together.
    out.push_back(std::move(head));

    Shell neck = makeShell("neck", look.skin, bone(Joint::Neck));
    neck.capsule(f.chest(torsoScaled(p, {0, 0.3f, 0})), f.at(Joint::Head) + V3{0, 0.17f, 0}, 0.115f * p.limb,
                 0.11f * p.limb, 0.04f);
    out.push_back(std::move(neck));

    if (torso) {
        const Frame hips = f.hips, chest = f.chest;
        const float tw = p.torsoWidth, th = p.torsoHeight;
        auto underwear = [hips, chest, skin, tw, th](V3 w) {
            // The lower band is measured from the hips and the upper from the chest, so each stays
            // in place when the spine bends.
            const V3 q = hips.local(w);
            if (q.y < 0.1f * th && q.y > -0.5f * th)
                return rgb(0xE8E4F0);
            const V3 c = chest.local(w);
            if (c.y > 0.0f * th && c.y < 0.3f * th && c.z > -0.4f * tw)
                return rgb(0xE8E4F0);
            return skin;
        };
        Shell t = makeShell("torso", underwear, bone(Joint::Spine1));
        t.ellipsoid(chest.sub(torsoScaled(p, {0, 0.1f, 0})), torsoScaled(p, {0.34f, 0.35f, 0.25f}), 0.04f,
                    bone(Joint::Spine2))
            .ellipsoid(hips.sub(torsoScaled(p, {0, 0.2f, 0.01f})), torsoScaled(p, {0.34f, 0.36f, 0.26f}), 0.16f,
                       bone(Joint::Spine))
            .ellipsoid(hips.sub(torsoScaled(p, {0, -0.02f, 0})), torsoScaled(p, {0.33f, 0.2f, 0.24f}), 0.1f,
                       bone(Joint::Hips))
            .capsule(chest(torsoScaled(p, {-0.24f, 0.29f, 0})), chest(torsoScaled(p, {0.24f, 0.29f, 0})), 0.13f * tw,
                     0.13f * tw, 0.08f, bone(Joint::Spine2));
        out.push_back(std::move(t));
    }

    for (float s : {-1.f, 1.f}) {
        const Limb l = limb(f, s);
        Shell arm = makeShell(s > 0 ? "arm_L" : "arm_R", look.skin, bone(side(Joint::LeftArm, s)));
        // Both capsules have the same radius where they meet, 0.095 at the elbow and 0.13 at the
        // knee below, so the limb has no step there.
        arm.capsule(l.shoulder, l.elbow, 0.105f * p.limb, 0.095f * p.limb, 0.04f, bone(side(Joint::LeftArm, s)))
            .capsule(l.elbow, l.wrist, 0.095f * p.limb, 0.075f * p.limb, 0.01f, bone(side(Joint::LeftForeArm, s)));
        addHand(arm, l.hand, s, p.hand, bone(side(Joint::LeftHand, s)));
        out.push_back(std::move(arm));

        const V3 an = l.ankle, sd = normalized(l.ankle - l.knee);
        const float sock = look.outfit == Outfit::HoodieSkirt ? 0.34f : 0.2f;
        const bool socks = look.shoesOnBody;
        const int stripe = look.top;
        auto legPaint = [an, sd, sock, socks, skin, stripe](V3 w) {
            // Distance from the ankle up the shin, negative below the ankle.
            const float u = dot(an - w, sd);
            // The height alone would also catch parts of a thigh folded back past the ankle, hence
            // the limit on distance. Only the long sock, 0.34, gets a stripe, from 0.24 to 0.29.
            if (socks && u < sock && length(w - an) < 0.5f)
                return sock > 0.3f && u > sock - 0.1f && u < sock - 0.05f ? rgb(stripe) : White;
            return skin;
        };
        Shell leg = makeShell(s > 0 ? "leg_L" : "leg_R", legPaint, bone(side(Joint::LeftUpLeg, s)));
        leg.capsule(l.hip, l.knee, 0.165f * p.limb, 0.13f * p.limb, 0.04f, bone(side(Joint::LeftUpLeg, s)))
            .capsule(l.knee, l.ankle, 0.13f * p.limb, 0.105f * p.limb, 0.01f, bone(side(Joint::LeftLeg, s)));
        if (!look.shoesOnBody) {
            // Bare feet, which outfits cover with their own shoes.
            const float fs = p.foot;
            const Frame ft{l.ankle};
            // Smaller than the shoe in each direction, a half-width of 0.12 against 0.175, and cut
            // at the same ground height, so that it fits inside one. It belongs to the leg's shell
            // and adds none to the list.
            leg.ellipsoid(ft.sub(V3{0, -0.15f, 0.12f} * fs), V3{0.12f, 0.1f, 0.25f} * fs, 0.08f,
                          bone(side(Joint::LeftFoot, s)))
                .cut(ft(V3{0, -0.23f, 0} * fs), {0, -1, 0}, 0.02f);
        }
        out.push_back(std::move(leg));
        if (look.shoesOnBody)
            out.push_back(shoe(f, s, look.shoes, look.outfit != Outfit::Dress));
    }
    return out;
}

} // namespace cast
