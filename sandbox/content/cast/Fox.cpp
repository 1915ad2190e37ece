/*
 * Builds the fox as a list of separate shells set in the figure's head, chest and hip frames and
 * along its limbs. Plain shells take a colour number, while the head, ears, body and tail take a
 * paint function that carries a world point back into one of those frames and picks fur or cream
 * there. Where one shell spans several joints, as the body, arms and legs do, its parts name their
 * own bones.
 */
#include "FigureParts.h"

namespace cast {

using namespace figure;

std::vector<Shell> foxShells(const Figure& f, const Expression& expression)
{
    // The fur colour stands here for the paint functions and again as 0xF9A23F for the skin, arms
    // and legs. Change them together, or the limbs no longer match the body; Cream and 0xFFF6E6 on
    // the paws and feet are tied in the same way.
    const V3 fur = rgb(0xF9A23F);
    const Frame H = f.head, chest = f.chest, hips = f.hips;
    Look look;
    look.skin = 0xF9A23F, look.hair = 0x8A4A1E, look.iris = 0x6B3A1E, look.lashes = false, look.face = expression;
    std::vector<Shell> out;

    // The head: the painted face over a cream muzzle and lower cheeks.
    auto headPaint = [H, fur, look](V3 w) {
        // Testing in head space makes the markings turn with the head. The cheek line rises
        // sideways: cream ends at y = -0.12 in the middle and at -0.02 where x is 0.4. The muzzle
        // oval lifts that to y = 0 at the centre.
        const V3 q = H.local(w);
        const bool cream =
            q.z > 0.1f && (q.y < -0.12f + 0.25f * std::fabs(q.x) || ellipse(q.x, q.y + 0.2f, 0.3f, 0.2f) < 1);
        return face(q, cream ? Cream : fur, look);
    };
    Shell head = makeShell("head", headPaint, bone(Joint::Head));
    head.ellipsoid(H.sub({0, 0.03f, 0}), {0.56f, 0.47f, 0.49f}, 0.04f, -1, 3)
        .ellipsoid(H.sub({0, -0.17f, 0.05f}), {0.52f, 0.33f, 0.42f}, 0.1f, -1, 3)
        .ellipsoid(H.sub({0, -0.2f, 0.4f}), {0.19f, 0.14f, 0.15f}, 0.1f, -1, 3);
    // Cheek tufts, pointing out and down.
    for (float s : {-1.f, 1.f})
        head.ellipsoid(H.sub({s * 0.5f, -0.25f, 0.08f}, {0, 0, s * 30}), {0.16f, 0.07f, 0.12f}, 0.06f);
    head.lean = faceLean(H);
    out.push_back(std::move(head));

    Shell nose = makeShell("nose", 0x33202E, bone(Joint::Head));
    nose.ellipsoid(H.sub({0, -0.13f, 0.55f}), {0.055f, 0.04f, 0.04f}, 0.01f);
    out.push_back(std::move(nose));

    // Cone ears with cream insides.
    for (float s : {-1.f, 1.f}) {
        const V3 base = H({s * 0.3f, 0.38f, -0.02f}), tip = H({s * 0.5f, 0.86f, 0.0f});
        auto earPaint = [H, fur, s](V3 w) {
            // The cream strip narrows upwards: its half width is 0.07 + (0.8 - 0.38) * 0.1 = 0.112
            // at the ear's base and 0.064 at the tip.
            const V3 q = H.local(w);
            return q.z > 0.06f && std::fabs(q.x - s * 0.38f) < 0.07f + (0.8f - q.y) * 0.1f ? Cream : fur;
        };
        Shell ear = makeShell(s > 0 ? "ear_L" : "ear_R", earPaint, bone(Joint::Head));
        ear.capsule(base, tip, 0.17f, 0.025f, 0.04f);
        out.push_back(std::move(ear));
    }

    // Neck, belly and chest in one, cream in front.
    auto bodyPaint = [hips, fur](V3 w) {
        const V3 q = hips.local(w);
        return q.z > 0.12f && ellipse(q.x, q.y - 0.3f, 0.26f, 0.42f) < 1 ? Cream : fur;
    };
    Shell body = makeShell("body", bodyPaint, bone(Joint::Spine1));
    body.ellipsoid(hips.sub({0, 0.28f, 0.02f}), {0.51f * 0.8f, 0.56f * 0.8f, 0.42f * 0.8f}, 0.04f, bone(Joint::Spine))
        .ellipsoid(chest.sub({0, 0.08f, 0}), {0.36f, 0.34f, 0.3f}, 0.16f, bone(Joint::Spine2))
        .ellipsoid(hips.sub({0, -0.02f, 0}), {0.36f, 0.24f, 0.3f}, 0.12f, bone(Joint::Hips))
        .capsule(chest({0, 0.25f, 0}), f.at(Joint::Head) + V3{0, 0.17f, 0}, 0.14f, 0.12f, 0.06f, bone(Joint::Neck));
    out.push_back(std::move(body));

    // Limbs thick and round, ending in cream paws.
    for (float s : {-1.f, 1.f}) {
        const Limb l = limb(f, s);
        Shell arm = makeShell(s > 0 ? "arm_L" : "arm_R", 0xF9A23F, bone(side(Joint::LeftArm, s)));
        arm.capsule(l.shoulder, l.elbow, 0.16f, 0.14f, 0.04f, bone(side(Joint::LeftArm, s)))
            .capsule(l.elbow, l.wrist, 0.14f, 0.125f, 0.01f, bone(side(Joint::LeftForeArm, s)));
        out.push_back(std::move(arm));
        Shell paw = makeShell(s > 0 ? "paw_L" : "paw_R", 0xFFF6E6, bone(side(Joint::LeftHand, s)));
        paw.ellipsoid(l.hand.sub({0, 0.1f, 0}), {0.14f, 0.15f, 0.12f}, 0.03f);
        out.push_back(std::move(paw));

        Shell leg = makeShell(s > 0 ? "leg_L" : "leg_R", 0xF9A23F, bone(side(Joint::LeftUpLeg, s)));
        leg.capsule(l.hip, l.knee, 0.24f, 0.17f, 0.05f, bone(side(Joint::LeftUpLeg, s)))
            .capsule(l.knee, l.ankle, 0.17f, 0.15f, 0.02f, bone(side(Joint::LeftLeg, s)));
        out.push_back(std::move(leg));
        // Only the origin is given, so the axes stay the world's and the foot lies level however
        // the leg is turned. The oval reaches 0.24 below the ankle and the cut at 0.23 flattens it
        // into a sole.
        const Frame ft{l.ankle};
        Shell foot = makeShell(s > 0 ? "foot_L" : "foot_R", 0xFFF6E6, bone(side(Joint::LeftFoot, s)));
        foot.ellipsoid(ft.sub({0, -0.1f, 0.1f}), {0.18f, 0.14f, 0.25f}, 0.04f).cut(ft({0, -0.23f, 0}), {0, -1, 0});
        out.push_back(std::move(foot));
    }

    // The fat tail sweeps out behind and up, its tip cream.
    auto tailPaint = [hips, fur](V3 w) { return hips.local(w).y > 0.62f ? Cream : fur; };
    Shell tail = makeShell("tail", tailPaint, bone(Joint::Hips));
    tail.lock(hips({0.05f, 0.02f, -0.3f}), hips({0.55f, 0.05f, -0.75f}), hips({0.7f, 0.85f, -0.55f}), 0.12f, 0.26f,
              0.06f);
    out.push_back(std::move(tail));

    Shell scarf = makeShell("scarf", 0x624BEE, bone(Joint::Spine2));
    // Tilting by 14 degrees lowers the front of the ring by 0.22 * sin 14, about 0.05, to y =
    // 0.29, close to the knot at 0.28.
    scarf.torus(chest.sub({0, 0.34f, 0.02f}, {14, 0, 0}), 0.22f, 0.085f);
    out.push_back(std::move(scarf));
    Shell knot = makeShell("scarf_knot", 0xFFCF40, bone(Joint::Spine2));
    knot.ball(chest({0, 0.28f, 0.33f}), 0.07f);
    out.push_back(std::move(knot));
    return out;
}

} // namespace cast
