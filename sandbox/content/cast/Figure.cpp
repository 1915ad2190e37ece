#include "Figure.h"

namespace cast {
namespace {

const V3 Ink = rgb(0x33202E);
const V3 White{1, 1, 1};
const V3 Cream = rgb(0xFFF6E6);

int bone(Joint j)
{
    return int(j);
}
Joint side(Joint left, float s)
{
    if (s > 0)
        return left;
    if (left >= Joint::LeftUpLeg)
        return Joint(int(left) + int(Joint::RightUpLeg) - int(Joint::LeftUpLeg));
    return Joint(int(left) + int(Joint::RightShoulder) - int(Joint::LeftShoulder));
}

// Normalised distance inside an axis-aligned ellipse.
float ellipse(float x, float y, float a, float b)
{
    return std::sqrt(x * x / (a * a) + y * y / (b * b));
}

float segment(float x, float y, float ax, float ay, float bx, float by)
{
    const V3 p{x - ax, y - ay, 0}, d{bx - ax, by - ay, 0};
    return length(p - d * saturate(dot(p, d) / dot(d, d)));
}

// Distance to a parabola arc of half-width w and height h.
float arc(float x, float y, float w, float h)
{
    float d = 1e9f;
    for (int i = 0; i < 10; ++i) {
        const float a = float(i) / 5.f - 1, b = a + 0.2f;
        d = std::min(d, segment(x, y, a * w, h * (1 - a * a), b * w, h * (1 - b * b)));
    }
    return d;
}

// The painted face, in the head's frame; the nose is only painted.
V3 face(V3 q, V3 c, const Look& look)
{
    if (q.z < 0.05f)
        return c;
    const V3 iris = rgb(look.iris), brow = rgb(look.hair) * 0.7f;
    const bool lash = look.lashes;
    const int s = q.x > 0;
    const float x = std::fabs(q.x), y = q.y, sg = s ? 1.f : -1.f;
    c = mix(c, rgb(0xFF6F7D), 0.55f * smoothstep(1.15f, 0.45f, ellipse(x - 0.345f, y + 0.225f, 0.105f, 0.066f)));
    const float ex = x - 0.225f, ey = y + 0.065f;
    const int eye = s ? look.face.leftEye : look.face.rightEye;
    if (eye == 0) {
        const float white = ellipse(ex, ey, 0.112f, 0.130f);
        if (white < 1)
            c = ey > 0.07f ? rgb(0xE2DDF0) : White;
        const float ring = ellipse(ex + 0.012f, ey + 0.002f, 0.088f, 0.118f);
        if (ring < 1 && white < 1) {
            c = mix(iris * 0.35f, iris, smoothstep(0.05f, -0.08f, ey));
            if (ring > 0.88f || ellipse(ex + 0.012f, ey - 0.012f, 0.046f, 0.064f) < 1)
                c = Ink * 0.8f;
            const float hx = (ex + 0.012f) * sg;
            if (ellipse(hx + 0.030f, ey - 0.048f, 0.032f, 0.034f) < 1 ||
                ellipse(hx - 0.036f, ey + 0.052f, 0.015f, 0.015f) < 1)
                c = White;
        }
        if (ellipse(ex - 0.004f, ey - 0.016f, 0.124f, 0.134f) < 1 && white > 0.97f && ey > -0.015f)
            c = Ink;
        if (lash && segment(ex, ey, 0.095f, 0.075f, 0.148f, 0.105f) < 0.016f - (ex - 0.1f) * 0.16f)
            c = Ink;
    } else if (eye == 1) {
        if (arc(ex, ey + 0.03f, 0.095f, 0.07f) < 0.019f ||
            (lash && segment(ex, ey, 0.08f, -0.005f, 0.135f, 0.012f) < 0.012f))
            c = Ink;
    } else if (std::min(segment(ex, ey, -0.07f, -0.015f, 0.09f, 0.05f),
                        segment(ex, ey, -0.07f, -0.015f, 0.095f, -0.05f)) < 0.018f) {
        c = Ink;
    }
    if (arc(ex, y - 0.135f - (look.face.mouth == 4 ? 0.025f : 0) + ex * 0.08f, 0.07f, 0.02f) < (lash ? 0.012f : 0.018f))
        c = brow;
    if (arc(x, y + 0.185f, 0.018f, -0.008f) < 0.008f)
        c = c * V3{0.88f, 0.70f, 0.66f};
    const float my = y + 0.255f;
    const int m = look.face.mouth;
    if (m == 0) {
        if (arc(x, my + 0.005f, 0.078f, -0.042f) < 0.012f)
            c = Ink;
    } else if (m == 4) {
        const float o = ellipse(x, my + 0.05f, 0.052f, 0.064f);
        if (o < 1)
            c = o > 0.82f ? Ink : my < -0.065f ? rgb(0xFF8088) : rgb(0x8A2440);
    } else {
        const float w = m == 1 ? 0.098f : 0.125f, h = m == 3 ? 0.15f : m == 2 ? 0.135f : 0.128f;
        const float top = x * x * 1.1f;
        const float o = ellipse(x, my - 0.012f, w, h);
        if (o < 1 && my < top) {
            c = rgb(0x8A2440);
            if (ellipse(x, my + h * 0.9f, w * 0.7f, h * 0.45f) < 1)
                c = rgb(0xFF8088);
            if (my > top - 0.036f)
                c = White;
            if (ellipse(x, my - 0.012f, w - 0.011f, h - 0.011f) > 1 || my > top - 0.010f)
                c = Ink;
        }
    }
    return c;
}

// A point on the head's surface by azimuth and elevation in degrees.
V3 sphere(float az, float el, float r)
{
    return {std::sin(az * Degree) * std::cos(el * Degree) * r * 1.08f, std::sin(el * Degree) * r * 0.98f + 0.02f,
            std::cos(az * Degree) * std::cos(el * Degree) * r};
}

struct Limb {
    V3 shoulder, elbow, wrist;
    Frame hand;
    V3 hip, knee, ankle;
};

Limb limb(const Figure& f, float s)
{
    Limb l;
    l.shoulder = f.at(side(Joint::LeftArm, s));
    l.elbow = f.at(side(Joint::LeftForeArm, s));
    l.wrist = f.at(side(Joint::LeftHand, s));
    const V3 along = normalized(l.wrist - l.elbow);
    l.hand = aim(l.wrist, along, normalized(V3{-s * 0.707f, -0.707f, 0}));
    l.hip = f.at(side(Joint::LeftUpLeg, s));
    l.knee = f.at(side(Joint::LeftLeg, s));
    l.ankle = f.at(side(Joint::LeftFoot, s));
    return l;
}

// Scales toy numbers given in a frame by the torso's proportions.
V3 torsoScaled(const Proportions& p, V3 v)
{
    return {v.x * p.torsoWidth, v.y * p.torsoHeight, v.z * p.torsoWidth};
}

void addHand(Shell& sh, const Frame& wrist, float s, float scale, int handBone)
{
    const Frame hand = wrist;
    auto at = [&](V3 r) { return hand(r * scale); };
    const float ts = -s;
    sh.ellipsoid(hand.sub(V3{0, 0.11f, 0} * scale), V3{0.115f, 0.12f, 0.07f} * scale, 0.04f, handBone);
    for (int k = 0; k < 4; ++k) {
        const float u = (float(k) - 1.5f) * ts;
        const V3 r{u * 0.054f, 0.18f - std::fabs(u) * 0.012f, 0};
        const V3 d{u * 0.012f, 0.15f - std::fabs(u) * 0.022f, 0.045f};
        sh.capsule(at(r), at(r + d), 0.039f * scale, 0.036f * scale, 0.012f, handBone);
    }
    sh.capsule(at({ts * 0.07f, 0.07f, 0.02f}), at({ts * 0.15f, 0.15f, 0.04f}), 0.046f * scale, 0.038f * scale, 0.02f,
               handBone);
}

Shell shoe(const Figure& f, float s, int colour, bool outfitTrim)
{
    const float fs = f.size.foot;
    const Frame ft{f.at(side(Joint::LeftFoot, s))};
    const V3 c = rgb(colour);
    auto paint = [ft, c, fs, outfitTrim](V3 w) {
        const V3 q = ft.local(w) * (1 / fs);
        if (q.y < -0.15f)
            return q.y > -0.165f ? Ink : White;
        if (outfitTrim && q.z > 0.27f)
            return White;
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

} // namespace

int parentOf(Joint j)
{
    switch (j) {
    case Joint::Hips:
        return -1;
    case Joint::Spine:
        return int(Joint::Hips);
    case Joint::Spine1:
        return int(Joint::Spine);
    case Joint::Spine2:
        return int(Joint::Spine1);
    case Joint::Neck:
        return int(Joint::Spine2);
    case Joint::Head:
        return int(Joint::Neck);
    case Joint::HeadTop:
        return int(Joint::Head);
    case Joint::LeftShoulder:
    case Joint::RightShoulder:
        return int(Joint::Spine2);
    case Joint::LeftUpLeg:
    case Joint::RightUpLeg:
        return int(Joint::Hips);
    default:
        return int(j) - 1;
    }
}

Proportions Proportions::toy()
{
    return {1.40f, 0.22f, 0.30f, 0.48f, 1, 1, 0.34f, 0.28f, 0.45f, 0.42f, 0.58f, 0.56f, 0.18f, 0.23f, 1, 1, 1};
}

Proportions Proportions::person()
{
    // About six heads tall: a longer trunk and limbs under the same head.
    return {2.89f, 0.50f, 0.55f, 0.80f, 1.5f,  1.65f, 0.34f * 1.5f, 0.28f * 1.65f, 0.98f,
            0.90f, 1.30f, 1.25f, 0.27f, 0.30f, 1.55f, 1.35f,        1.35f};
}

Figure::Figure(const Proportions& p) : size(p)
{
    hips = Frame{{0, p.hipY, 0}};
    chest = Frame{{0, p.hipY + p.spineUp + p.chestUp, 0}};
    head = Frame{chest.o + V3{0, p.headPivotUp + 0.52f, 0.03f}};
    auto set = [&](Joint j, V3 v) { joints[std::size_t(j)] = v; };
    set(Joint::Hips, hips.o);
    set(Joint::Spine, hips.o + V3{0, p.spineUp, 0});
    set(Joint::Spine1, hips.o + V3{0, p.spineUp + p.chestUp * 0.5f, 0});
    set(Joint::Spine2, chest.o);
    set(Joint::Neck, chest.o + V3{0, p.shoulderY + 0.04f, 0});
    set(Joint::Head, chest.o + V3{0, p.headPivotUp, 0});
    set(Joint::HeadTop, head.o + V3{0, 0.55f, 0});
    for (float s : {1.f, -1.f}) {
        const V3 shoulder = chest(V3{s * p.shoulderX, p.shoulderY, 0});
        const V3 down = normalized(V3{s, -1, 0});
        set(side(Joint::LeftShoulder, s), chest(V3{s * 0.08f * p.torsoWidth, p.shoulderY, 0}));
        set(side(Joint::LeftArm, s), shoulder);
        set(side(Joint::LeftForeArm, s), shoulder + down * p.upperArm);
        set(side(Joint::LeftHand, s), shoulder + down * (p.upperArm + p.foreArm));
        const V3 hip = hips(V3{s * p.hipX, -0.04f, 0});
        set(side(Joint::LeftUpLeg, s), hip);
        set(side(Joint::LeftLeg, s), hip + V3{0, -p.upperLeg, 0.012f});
        set(side(Joint::LeftFoot, s), {hip.x, p.ankleY, 0});
        set(side(Joint::LeftToe, s), {hip.x, p.ankleY * 0.35f, 0.22f * p.foot});
    }
}

V3 faceLean(const Frame& head)
{
    // The light stands up, in front and to the figure's right.
    return head.Z * 0.6f + normalized(V3{-0.5f, 0.62f, 0.72f}) * 0.35f;
}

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
    out.push_back(std::move(head));

    Shell neck = makeShell("neck", look.skin, bone(Joint::Neck));
    neck.capsule(f.chest(torsoScaled(p, {0, 0.3f, 0})), f.at(Joint::Head) + V3{0, 0.17f, 0}, 0.115f * p.limb,
                 0.11f * p.limb, 0.04f);
    out.push_back(std::move(neck));

    if (torso) {
        const Frame hips = f.hips, chest = f.chest;
        const float tw = p.torsoWidth, th = p.torsoHeight;
        auto underwear = [hips, chest, skin, tw, th](V3 w) {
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
        arm.capsule(l.shoulder, l.elbow, 0.105f * p.limb, 0.095f * p.limb, 0.04f, bone(side(Joint::LeftArm, s)))
            .capsule(l.elbow, l.wrist, 0.095f * p.limb, 0.075f * p.limb, 0.01f, bone(side(Joint::LeftForeArm, s)));
        addHand(arm, l.hand, s, p.hand, bone(side(Joint::LeftHand, s)));
        out.push_back(std::move(arm));

        const V3 an = l.ankle, sd = normalized(l.ankle - l.knee);
        const float sock = look.outfit == Outfit::HoodieSkirt ? 0.34f : 0.2f;
        const bool socks = look.shoesOnBody;
        const int stripe = look.top;
        auto legPaint = [an, sd, sock, socks, skin, stripe](V3 w) {
            const float u = dot(an - w, sd);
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

std::vector<Shell> hairShells(const Figure& f, const Look& look)
{
    std::vector<Shell> out;
    const Frame H = f.head;
    const int hb = bone(Joint::Head);
    const Hair style = look.hairStyle;
    Shell g = makeShell("hair", look.hair, hb);
    auto L = [&](float a0, float e0, float a1, float e1, float a2, float e2, float r, float tip = 0.52f) {
        g.lock(H(sphere(a0, e0, 0.49f)), H(sphere(a1, e1, 0.66f)), H(sphere(a2, e2, tip)), r * 0.8f, r * 1.45f, 0.018f);
    };
    g.ellipsoid(H.sub({0, 0.08f, -0.05f}), {0.61f, 0.54f, 0.56f});
    if (style == Hair::Bob)
        g.ellipsoid(H.sub({0, -0.2f, -0.12f}), {0.66f, 0.42f, 0.5f}, 0.12f)
            .cut(H({0, -0.5f, 0}), H.dir({0, -1, 0}), 0.1f);
    g.carve(H.sub({0, -0.2f, 0.42f}),
            {style == Hair::Bob ? 0.50f : 0.62f, style == Hair::Puffs ? 0.55f : 0.52f, 0.56f});
    switch (style) {
    case Hair::Bob: {
        L(18, 68, -18, 46, -42, 14, 0.115f);
        L(20, 68, 4, 44, -13, 19, 0.105f);
        L(24, 68, 26, 44, 16, 22, 0.085f);
        L(30, 68, 52, 42, 50, 12, 0.1f);
        for (float s : {-1.f, 1.f})
            g.lock(H({s * 0.36f, 0.38f, 0.2f}), H({s * 0.76f, -0.12f, 0.24f}), H({s * 0.46f, -0.5f, 0.24f}), 0.12f,
                   0.17f, 0.03f)
                .lock(H({s * 0.45f, 0.2f, -0.05f}), H({s * 0.68f, -0.42f, -0.05f}), H({s * 0.76f, -0.44f, -0.03f}),
                      0.14f, 0.2f, 0.025f);
        g.lock(H({0.05f, 0.58f, 0}), H({0.05f, 0.86f, 0}), H({-0.18f, 0.76f, 0}), 0.035f, 0.05f, 0.012f);
        const Frame flower = H.sub(sphere(47, 27, 0.675f), {-25, 42, 0});
        Shell petals = makeShell("flower", 0xFFFFFF, hb);
        for (int i = 0; i < 5; ++i)
            petals.ball(flower({std::sin(float(i) * 72 * Degree) * 0.07f, std::cos(float(i) * 72 * Degree) * 0.07f, 0}),
                        0.046f, 0.005f);
        Shell centre = makeShell("flower_centre", 0xFFC93C, hb);
        centre.ball(flower({0, 0, 0.03f}), 0.042f);
        out.push_back(std::move(petals));
        out.push_back(std::move(centre));
        break;
    }
    case Hair::Spiky:
        L(-22, 66, 10, 48, 34, 20, 0.125f, 0.56f);
        L(-25, 66, -8, 46, 4, 20, 0.11f, 0.55f);
        L(-30, 64, -40, 44, -34, 20, 0.09f, 0.54f);
        L(0, 70, 50, 48, 64, 16, 0.12f, 0.62f);
        L(-50, 55, -68, 25, -68, -12, 0.08f);
        L(60, 45, 72, 20, 69, -12, 0.07f);
        g.lock(H({-0.2f, 0.45f, 0.15f}), H({0, 0.74f, 0.2f}), H({0.30f, 0.78f, 0.15f}), 0.17f, 0.16f, 0.015f)
            .lock(H({0.1f, 0.45f, 0}), H({0.42f, 0.62f, 0.05f}), H({0.66f, 0.56f, 0}), 0.17f, 0.14f, 0.015f)
            .lock(H({-0.2f, 0.45f, 0}), H({-0.34f, 0.62f, 0}), H({-0.26f, 0.80f, 0}), 0.15f, 0.1f, 0.015f)
            .lock(H({-0.35f, 0.35f, 0}), H({-0.55f, 0.42f, 0}), H({-0.68f, 0.48f, 0}), 0.15f, 0.1f, 0.015f);
        break;
    case Hair::Puffs:
        for (int i = -3; i <= 3; ++i)
            g.ball(H(sphere(float(i) * 21, 41 - float(i * i) * 2.6f, 0.52f)), 0.105f, 0.02f);
        for (float s : {-1.f, 1.f}) {
            const V3 c{s * 0.50f, 0.60f, -0.06f};
            Shell puff = makeShell(s > 0 ? "puff_L" : "puff_R", look.hair, hb);
            puff.ball(H(c), 0.25f);
            for (int i = 0; i < 26; ++i) {
                const float y = 1 - (float(i) + 0.5f) / 13, r = std::sqrt(1 - y * y);
                puff.ball(H(c + V3{r * std::cos(float(i) * 2.4f), y, r * std::sin(float(i) * 2.4f)} * 0.2f), 0.105f,
                          0.02f);
            }
            out.push_back(std::move(puff));
            Shell band = makeShell(s > 0 ? "band_L" : "band_R", 0xFF6F91, hb);
            band.torus(aim(H({s * 0.39f, 0.47f, -0.02f}), H.dir({s * 0.65f, 0.75f, 0}), H.Z), 0.22f, 0.055f);
            out.push_back(std::move(band));
        }
        break;
    case Hair::Tails:
        L(0, 70, 0, 46, 0, 17, 0.10f);
        for (float s : {-1.f, 1.f}) {
            L(s * 6, 70, s * 26, 46, s * 26, 18, 0.10f);
            L(s * 20, 68, s * 54, 42, s * 52, 10, 0.1f);
            g.lock(H({s * 0.47f, 0.25f, 0.2f}), H({s * 0.62f, -0.12f, 0.26f}), H({s * 0.47f, -0.44f, 0.26f}), 0.08f,
                   0.09f, 0.015f);
        }
        for (float s : {-1.f, 1.f}) {
            Shell tail = makeShell(s > 0 ? "tail_L" : "tail_R", look.hair, hb);
            tail.lock(H({s * 0.56f, 0.40f, -0.15f}), H({s * 1.08f, 0.5f, -0.15f}), H({s * 0.84f, -0.38f, -0.15f}),
                      0.09f, 0.26f, 0.14f)
                .lock(H({s * 0.86f, -0.25f, -0.15f}), H({s * 0.72f, -0.68f, -0.15f}), H({s * 0.98f, -0.80f, -0.12f}),
                      0.16f, 0.13f, 0.015f, 0.03f);
            out.push_back(std::move(tail));
            Shell ties = makeShell(s > 0 ? "ties_L" : "ties_R", 0x624BEE, hb);
            ties.ball(H({s * 0.52f, 0.49f, 0.08f}), 0.085f, 0.01f).ball(H({s * 0.62f, 0.36f, 0.08f}), 0.085f, 0.01f);
            out.push_back(std::move(ties));
        }
        break;
    case Hair::Short:
        L(0, 70, 4, 46, 2, 18, 0.10f);
        for (float s : {-1.f, 1.f}) {
            L(s * 8, 70, s * 30, 46, s * 28, 18, 0.095f);
            L(s * 24, 66, s * 58, 40, s * 60, 8, 0.09f);
        }
        break;
    }
    out.insert(out.begin(), std::move(g));
    return out;
}

std::vector<Shell> outfitShells(const Figure& f, const Look& look)
{
    const Proportions& p = f.size;
    const Frame ch = f.chest, hip = f.hips;
    const float tw = p.torsoWidth, th = p.torsoHeight, rs = p.limb;
    auto C = [&](V3 v) { return ch(torsoScaled(p, v)); };
    auto Hp = [&](V3 v) { return hip(torsoScaled(p, v)); };
    const Outfit fit = look.outfit;
    const bool overBody = tw > 1.01f; // people wear clothes over a whole body
    std::vector<Shell> out;
    const int top = look.top, low = fit == Outfit::Overalls ? 0x4F8BE0 : fit == Outfit::Dress ? look.top : look.bottom;
    const V3 den = rgb(0x4F8BE0);
    auto topPaint = [ch, tw, th, fit, top, den, look](V3 w) {
        V3 q = ch.local(w);
        q = {q.x / tw, q.y / th, q.z / tw};
        const float x = std::fabs(q.x);
        V3 c = rgb(top);
        if (fit == Outfit::HoodieSkirt && q.z > 0) {
            const float d = std::max({x - 0.2f + (q.y + 0.3f) * 0.3f, -0.33f - q.y, q.y + 0.12f});
            if (std::fabs(d) < 0.009f)
                c = rgb(look.accent) * 0.8f;
        }
        if (fit == Outfit::JacketTrousers && q.z > 0) {
            if (x < 0.125f)
                c = x > 0.108f ? Ink : std::fmod(q.y + 2, 0.15f) < 0.055f ? rgb(look.accent) : White;
            if (ellipse(q.x - 0.245f, q.y - 0.13f, 0.05f, 0.05f) < 1)
                c = rgb(0xFFCF40);
        }
        if (fit == Outfit::Overalls) {
            const float d = std::min({std::max(x - 0.22f, q.y - 0.15f), q.y + 0.18f, std::fabs(x - 0.175f) - 0.045f});
            if (d < 0 && (q.z > 0 || q.y < 0.15f))
                c = d > -0.012f ? Ink : den;
            if (q.z > 0 && ellipse(x - 0.17f, q.y - 0.11f, 0.034f, 0.034f) < 1)
                c = White;
            if (q.z > 0 && q.y < 0.02f && ellipse(x, q.y - 0.02f, 0.11f, 0.15f) < 1 && q.y > -0.18f)
                c = rgb(0x8DBBF7);
        }
        if (q.y < -0.45f && fit == Outfit::Overalls)
            c = den;
        return c;
    };
    float b = fit == Outfit::HoodieSkirt || fit == Outfit::JacketTrousers ? 0.04f : fit == Outfit::Dress ? -0.02f : 0;
    if (overBody)
        b = std::max(b, 0.035f);
    Shell t = makeShell("top", topPaint, int(Joint::Spine1));
    t.ellipsoid(ch.sub(torsoScaled(p, {0, 0.1f, 0})), torsoScaled(p, {0.34f + b, 0.35f, 0.25f + b}), 0.04f,
                int(Joint::Spine2))
        .ellipsoid(hip.sub(torsoScaled(p, {0, 0.2f, 0.01f})), torsoScaled(p, {0.34f + b, 0.36f, 0.26f + b}), 0.16f,
                   int(Joint::Spine))
        .capsule(C({-0.24f, 0.29f, 0}), C({0.24f, 0.29f, 0}), 0.13f * tw + b, 0.13f * tw + b, 0.08f,
                 int(Joint::Spine2));
    if (overBody && fit != Outfit::HoodieSkirt && fit != Outfit::JacketTrousers)
        t.ellipsoid(hip.sub(torsoScaled(p, {0, -0.02f, 0})), torsoScaled(p, {0.33f + b, 0.2f + b, 0.24f + b}), 0.1f,
                    int(Joint::Hips));
    if (fit == Outfit::HoodieSkirt || fit == Outfit::JacketTrousers) {
        t.cut(Hp({0, 0.06f, 0}), {0, -1, 0});
        Shell band = makeShell("waistband", fit == Outfit::JacketTrousers ? 0xFFF6E6 : look.accent, int(Joint::Spine));
        band.ellipsoid(hip.sub(torsoScaled(p, {0, 0.09f, 0.01f})), torsoScaled(p, {0.39f, 0.2f, 0.31f}))
            .cut(Hp({0, 0.02f, 0}), {0, -1, 0})
            .cut(Hp({0, 0.13f, 0}), {0, 1, 0});
        out.push_back(std::move(band));
    }
    if (fit == Outfit::HoodieSkirt) {
        Shell hood = makeShell("hood", top, int(Joint::Spine2));
        hood.torus(ch.sub(torsoScaled(p, {0, 0.45f, -0.04f}), {18, 0, 0}), 0.21f * tw, 0.09f * tw)
            .ellipsoid(ch.sub(torsoScaled(p, {0, 0.36f, -0.26f})), torsoScaled(p, {0.28f, 0.2f, 0.14f}));
        out.push_back(std::move(hood));
        Shell strings = makeShell("strings", 0xFFFFFF, int(Joint::Spine2));
        for (float s : {-1.f, 1.f})
            strings.capsule(C({s * 0.09f, 0.33f, 0.26f + b}), C({s * 0.1f, 0.1f, 0.315f + b}), 0.02f, 0.026f);
        out.push_back(std::move(strings));
    }
    if (fit == Outfit::JacketTrousers) {
        Shell collar = makeShell("collar", 0xFFF6E6, int(Joint::Spine2));
        collar.torus(ch.sub(torsoScaled(p, {0, 0.44f, 0}), {16, 0, 0}), 0.16f * tw, 0.055f * tw);
        out.push_back(std::move(collar));
    }
    if (fit == Outfit::Dress) {
        Shell collar = makeShell("collar", 0xFFFFFF, int(Joint::Spine2));
        for (float s : {-1.f, 1.f})
            collar.ellipsoid(ch.sub(torsoScaled(p, {s * 0.12f, 0.38f, 0.14f + b}), {-40, 0, s * 25}),
                             torsoScaled(p, {0.14f, 0.1f, 0.06f}));
        out.push_back(std::move(collar));
    }
    if (fit == Outfit::HoodieSkirt || fit == Outfit::Dress) {
        const bool dress = fit == Outfit::Dress;
        const float y0 = (dress ? 0.36f : 0.12f) * th, hh = (dress ? 0.76f : 0.48f) * th;
        const float r0 = (dress ? 0.27f : 0.32f) * tw + (overBody ? 0.05f : 0),
                    r1 = (dress ? 0.64f : 0.55f) * tw + (overBody ? 0.1f : 0);
        const int skirtColour = dress ? top : low;
        auto paint = [hip, y0, hh, dress, skirtColour](V3 w) {
            const float u = hip.local(w).y - (y0 - hh);
            if (dress)
                return u < 0.09f ? White : rgb(skirtColour);
            return u > 0.06f && u < 0.1f ? White : rgb(skirtColour);
        };
        Shell skirt = makeShell("skirt", paint, int(Joint::Hips));
        skirt.free(
            [hip, y0, hh, r0, r1](V3 w) {
                const V3 q = hip.local(w);
                const float u = saturate((y0 - q.y) / hh);
                const float r = r0 + (r1 - r0) * std::pow(u, 0.8f) + 0.022f * u * std::cos(std::atan2(q.x, q.z) * 12);
                const float d = (std::sqrt(q.x * q.x + q.z * q.z * 1.4f) - r) * 0.6f;
                return -smoothMin(-d, -std::max(q.y - y0, y0 - hh - q.y), 0.03f);
            },
            hip.o + V3{0, y0 - hh * 0.5f, 0}, std::max(hh, r1) + 0.1f);
        out.push_back(std::move(skirt));
    }
    Shell pants = makeShell("trousers", low, int(Joint::Hips));
    if (fit == Outfit::JacketTrousers)
        pants.ellipsoid(hip.sub({0, 0, 0}), torsoScaled(p, {0.35f, 0.22f, 0.26f}), 0.04f, int(Joint::Hips));
    Shell cuffs = makeShell("cuffs", fit == Outfit::JacketTrousers ? 0x7C86B5 : 0x8DBBF7, int(Joint::Hips));
    Shell sleeves = makeShell("sleeves", fit == Outfit::JacketTrousers ? 0xFFF6E6 : top, int(Joint::Spine2));
    Shell sleeveCuffs =
        makeShell("sleeve_cuffs", fit == Outfit::JacketTrousers ? top : look.accent, int(Joint::Spine2));
    for (float s : {-1.f, 1.f}) {
        const Limb l = limb(f, s);
        const int arm = int(side(Joint::LeftArm, s)), fore = int(side(Joint::LeftForeArm, s));
        const int up = int(side(Joint::LeftUpLeg, s)), down = int(side(Joint::LeftLeg, s));
        const V3 fd = normalized(l.wrist - l.elbow), sd = normalized(l.ankle - l.knee);
        if (fit == Outfit::HoodieSkirt || fit == Outfit::JacketTrousers) {
            Shell& sl = fit == Outfit::JacketTrousers ? sleeves : t;
            sl.capsule(l.shoulder, l.elbow, 0.145f * rs, 0.145f * rs, 0.03f, arm)
                .capsule(l.elbow, l.wrist - fd * (0.13f * rs), 0.145f * rs, 0.125f * rs, 0.01f, fore);
            sleeveCuffs.torus(aim(l.wrist - fd * (0.03f * rs), fd, {0.1f, 0.2f, 1}), 0.07f * rs, 0.042f * rs, 0.02f,
                              fore);
        }
        if (fit == Outfit::Overalls) {
            Shell sleeve = makeShell(s > 0 ? "sleeve_L" : "sleeve_R", top, arm);
            sleeve.capsule(l.shoulder, l.elbow, 0.14f * rs, 0.15f * rs, 0.04f)
                .cut(mix(l.shoulder, l.elbow, 0.62f), l.elbow - l.shoulder);
            out.push_back(std::move(sleeve));
        }
        if (fit == Outfit::Dress) {
            Shell puff = makeShell(s > 0 ? "puff_L" : "puff_R", 0xFFFFFF, arm);
            puff.capsule(l.shoulder, mix(l.shoulder, l.elbow, 0.25f), 0.15f * rs, 0.165f * rs);
            out.push_back(std::move(puff));
        }
        if (fit == Outfit::JacketTrousers) {
            pants.capsule(l.hip, l.knee, 0.2f * rs, 0.175f * rs, 0.03f, up)
                .capsule(l.knee, l.ankle - sd * (0.17f * rs), 0.175f * rs, 0.155f * rs, 0.01f, down);
            cuffs.torus(aim(l.ankle - sd * (0.09f * rs), sd, {0.1f, 0.2f, 1}), 0.115f * rs, 0.05f * rs, 0.02f, down);
        }
        if (fit == Outfit::Overalls) {
            Shell leg;
            leg.capsule(l.hip, l.knee, 0.2f * rs, 0.19f * rs).cut(mix(l.hip, l.knee, 0.75f), l.knee - l.hip);
            t.free([leg](V3 q) { return leg.distance(q); }, mix(l.hip, l.knee, 0.4f), 0.5f * rs, 0.06f, up);
            cuffs.torus(aim(mix(l.hip, l.knee, 0.75f), l.knee - l.hip, {0.3f, 0.2f, 1}), 0.16f * rs, 0.05f * rs, 0.02f,
                        up);
        }
        if (!look.shoesOnBody)
            out.push_back(shoe(f, s, look.shoes, fit != Outfit::Dress));
    }
    out.insert(out.begin(), std::move(t));
    for (Shell* s : {&pants, &cuffs, &sleeves, &sleeveCuffs})
        if (!s->parts.empty())
            out.push_back(std::move(*s));
    return out;
}

} // namespace cast

namespace cast {

std::vector<Shell> foxShells(const Figure& f, const Expression& expression)
{
    const V3 fur = rgb(0xF9A23F);
    const Frame H = f.head, chest = f.chest, hips = f.hips;
    Look look;
    look.skin = 0xF9A23F, look.hair = 0x8A4A1E, look.iris = 0x6B3A1E, look.lashes = false, look.face = expression;
    std::vector<Shell> out;

    // The head: the painted face over a cream muzzle and lower cheeks.
    auto headPaint = [H, fur, look](V3 w) {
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
    scarf.torus(chest.sub({0, 0.34f, 0.02f}, {14, 0, 0}), 0.22f, 0.085f);
    out.push_back(std::move(scarf));
    Shell knot = makeShell("scarf_knot", 0xFFCF40, bone(Joint::Spine2));
    knot.ball(chest({0, 0.28f, 0.33f}), 0.07f);
    out.push_back(std::move(knot));
    return out;
}

} // namespace cast
