/*
 * Dresses a figure in one of several outfits, each a set of shells fitted to its torso proportions
 * and limb thickness. Torso pieces are written in toy numbers and scaled into the chest or hip
 * frame, while sleeves and legs follow the joints from `limb`. The top is the central shell:
 * hoodie sleeves and overall legs are blended into it, so it stays open until the limb loop has
 * finished. Trousers, cuffs and sleeves gather both sides in one shell and are kept only if the
 * outfit gave them parts.
 */
#include "FigureParts.h"

namespace cast {

using namespace figure;

std::vector<Shell> outfitShells(const Figure& f, const Look& look)
{
    const Proportions& p = f.size;
    const Frame ch = f.chest, hip = f.hips;
    const float tw = p.torsoWidth, th = p.torsoHeight, rs = p.limb;
    // These turn toy numbers into world points, `C` from the chest and `Hp` from the hips.
    auto C = [&](V3 v) { return ch(torsoScaled(p, v)); };
    auto Hp = [&](V3 v) { return hip(torsoScaled(p, v)); };
    const Outfit fit = look.outfit;
    const bool overBody = tw > 1.01f; // people wear clothes over a whole body
    std::vector<Shell> out;
    const int top = look.top, low = fit == Outfit::Overalls ? 0x4F8BE0 : fit == Outfit::Dress ? look.top : look.bottom;
    const V3 den = rgb(0x4F8BE0);
    auto topPaint = [ch, tw, th, fit, top, den, look](V3 w) {
        V3 q = ch.local(w);
        // Undoes the torso scaling, so the limits below are toy numbers and the pattern stretches
        // with the body.
        q = {q.x / tw, q.y / th, q.z / tw};
        const float x = std::fabs(q.x);
        V3 c = rgb(top);
        if (fit == Outfit::HoodieSkirt && q.z > 0) {
            // Negative inside the front pocket, whose sides slope: the half width is 0.209 at the
            // bottom, y = -0.33, and 0.146 at the top, y = -0.12. Painting only where d is near
            // zero leaves just its outline.
            const float d = std::max({x - 0.2f + (q.y + 0.3f) * 0.3f, -0.33f - q.y, q.y + 0.12f});
            if (std::fabs(d) < 0.009f)
                c = rgb(look.accent) * 0.8f;
        }
        if (fit == Outfit::JacketTrousers && q.z > 0) {
            // A front strip with ink edges and accent stripes repeating every 0.15. fmod keeps the
            // sign of its first argument, so without the + 2 everything below y = 0 would count as
            // stripe. At y = -0.3, 1.7 leaves 0.05, which is accent.
            if (x < 0.125f)
                c = x > 0.108f ? Ink : std::fmod(q.y + 2, 0.15f) < 0.055f ? rgb(look.accent) : White;
            // Uses the signed x, so the spot appears on the figure's left only.
            if (ellipse(q.x - 0.245f, q.y - 0.13f, 0.05f, 0.05f) < 1)
                c = rgb(0xFFCF40);
        }
        if (fit == Outfit::Overalls) {
            // The minimum joins three areas: the bib up to y = 0.15, everything below y = -0.18,
            // and straps from x = 0.13 to 0.22. The last 0.012 inside the joined edge is inked,
            // and above the bib's top the straps are painted in front only.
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
    // How far the top stands out from the toy torso. The dress is drawn in by 0.02, but over a
    // whole body it is raised to 0.035 so that the body does not show through; the hoodie and
    // jacket keep their 0.04.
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
        // The hem is cut at 0.06 and the waistband runs from 0.02 to 0.13, so it covers the cut
        // edge. Its half width of 0.39 is just over the top's 0.34 + 0.04.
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
        // The skirt hangs from y0 down by hh: from 0.36 to -0.40 for the dress and from 0.12 to
        // -0.36 otherwise, before scaling by the torso's height.
        const float y0 = (dress ? 0.36f : 0.12f) * th, hh = (dress ? 0.76f : 0.48f) * th;
        const float r0 = (dress ? 0.27f : 0.32f) * tw + (overBody ? 0.05f : 0),
                    r1 = (dress ? 0.64f : 0.55f) * tw + (overBody ? 0.1f : 0);
        const int skirtColour = dress ? top : low;
        auto paint = [hip, y0, hh, dress, skirtColour](V3 w) {
            // Height above the hem. The dress is white right down to the edge, the other skirt has
            // a white stripe a little above it.
            const float u = hip.local(w).y - (y0 - hh);
            if (dress)
                return u < 0.09f ? White : rgb(skirtColour);
            return u > 0.06f && u < 0.1f ? White : rgb(skirtColour);
        };
        Shell skirt = makeShell("skirt", paint, int(Joint::Hips));
        skirt.free(
            [hip, y0, hh, r0, r1](V3 w) {
                const V3 q = hip.local(w);
                // 0 at the waist and 1 at the hem. The power of 0.8 widens the skirt sooner near
                // the waist, and the twelve pleats deepen with u, so the waist stays smooth.
                const float u = saturate((y0 - q.y) / hh);
                const float r = r0 + (r1 - r0) * std::pow(u, 0.8f) + 0.022f * u * std::cos(std::atan2(q.x, q.z) * 12);
                // The factor 1.4 makes the skirt shallower from front to back than from side to
                // side. The sideways gap overstates the distance to a sloping, rippled wall, and
                // 0.6 scales it down.
                const float d = (std::sqrt(q.x * q.x + q.z * q.z * 1.4f) - r) * 0.6f;
                // A smooth maximum, written as a negated smooth minimum: it keeps the part of the
                // cone between hem and waist and rounds the rims.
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
            // Hoodie sleeves go into the top itself, so they blend at the shoulder and share its
            // paint. The jacket's go into a separate shell because they have another colour.
            Shell& sl = fit == Outfit::JacketTrousers ? sleeves : t;
            sl.capsule(l.shoulder, l.elbow, 0.145f * rs, 0.145f * rs, 0.03f, arm)
                .capsule(l.elbow, l.wrist - fd * (0.13f * rs), 0.145f * rs, 0.125f * rs, 0.01f, fore);
            // The ring sits between the sleeve's end, 0.13 short of the wrist, and the wrist
            // itself. The hint for Z is slightly off straight ahead, so that an arm pointing
            // exactly forward still gives a usable cross product.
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
            // The leg is a shell of its own so that the cut at three quarters of the thigh trims
            // only the leg. The lambda keeps a copy, because `leg` ends with this block while the
            // top still needs its field.
            Shell leg;
            leg.capsule(l.hip, l.knee, 0.2f * rs, 0.19f * rs).cut(mix(l.hip, l.knee, 0.75f), l.knee - l.hip);
            t.free([leg](V3 q) { return leg.distance(q); }, mix(l.hip, l.knee, 0.4f), 0.5f * rs, 0.06f, up);
            cuffs.torus(aim(mix(l.hip, l.knee, 0.75f), l.knee - l.hip, {0.3f, 0.2f, 1}), 0.16f * rs, 0.05f * rs, 0.02f,
                        up);
        }
        if (!look.shoesOnBody)
            out.push_back(shoe(f, s, look.shoes, fit != Outfit::Dress));
    }
    // Inserted only now because the loop was still adding sleeves or legs to it; the result begins
    // with the top for every outfit.
    out.insert(out.begin(), std::move(t));
    // Empty shells are dropped here: a dress, for example, leaves all four without parts.
    for (Shell* s : {&pants, &cuffs, &sleeves, &sleeveCuffs})
        if (!s->parts.empty())
            out.push_back(std::move(*s));
    return out;
}

} // namespace cast
