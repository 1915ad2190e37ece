/*
 * Builds the hair from one main shell, a cap over the skull with an opening carved for the face,
 * to which the chosen style adds locks or balls. Most locks are given as angles on a slightly
 * stretched sphere and turned into head space, and the rest as direct head coordinates. Ornaments,
 * puffs and hanging tails are shells of their own because they differ in colour or stand apart
 * from the cap. All of them follow the head bone.
 */
#include "FigureParts.h"

namespace cast {
namespace {

// A point on the head's surface by azimuth and elevation in degrees.
V3 sphere(float az, float el, float r)
{
    // Azimuth 0 faces forward and positive azimuth goes to the figure's left. The sphere is
    // widened, slightly flattened and raised: at r = 0.5, azimuth 0 and elevation 0 give (0, 0.02,
    // 0.5), and azimuth 90 gives (0.54, 0.02, 0).
    return {std::sin(az * Degree) * std::cos(el * Degree) * r * 1.08f, std::sin(el * Degree) * r * 0.98f + 0.02f,
            std::cos(az * Degree) * std::cos(el * Degree) * r};
}

} // namespace

using namespace figure;

std::vector<Shell> hairShells(const Figure& f, const Look& look)
{
    std::vector<Shell> out;
    const Frame H = f.head;
    const int hb = bone(Joint::Head);
    const Hair style = look.hairStyle;
    Shell g = makeShell("hair", look.hair, hb);
    // Lays one lock through three azimuth and elevation pairs. The radii make it arch: it starts
    // at 0.49, inside the cap, swells out to 0.66 and comes back to `tip`, so a larger `tip` makes
    // the end stand off the forehead.
    auto L = [&](float a0, float e0, float a1, float e1, float a2, float e2, float r, float tip = 0.52f) {
        g.lock(H(sphere(a0, e0, 0.49f)), H(sphere(a1, e1, 0.66f)), H(sphere(a2, e2, tip)), r * 0.8f, r * 1.45f, 0.018f);
    };
    g.ellipsoid(H.sub({0, 0.08f, -0.05f}), {0.61f, 0.54f, 0.56f});
    if (style == Hair::Bob)
        g.ellipsoid(H.sub({0, -0.2f, -0.12f}), {0.66f, 0.42f, 0.5f}, 0.12f)
            .cut(H({0, -0.5f, 0}), H.dir({0, -1, 0}), 0.1f);
    // Opens the face. The top of the opening is at -0.2 + 0.52 = 0.32, or 0.35 for Puffs, and the
    // narrower 0.50 for Bob leaves hair over the cheeks.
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
        // Petals sit 72 degrees apart on a circle of 0.07, starting straight up: the first is at
        // (0, 0.07), the second near (0.067, 0.022).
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
        // The hairline is an arc of seven balls that falls away with the square of the step:
        // elevation is 41 in the middle and 41 - 9 * 2.6 = 17.6 at azimuth 63 on both sides.
        for (int i = -3; i <= 3; ++i)
            g.ball(H(sphere(float(i) * 21, 41 - float(i * i) * 2.6f, 0.52f)), 0.105f, 0.02f);
        for (float s : {-1.f, 1.f}) {
            const V3 c{s * 0.50f, 0.60f, -0.06f};
            Shell puff = makeShell(s > 0 ? "puff_L" : "puff_R", look.hair, hb);
            puff.ball(H(c), 0.25f);
            for (int i = 0; i < 26; ++i) {
                // Spreads the balls evenly over a sphere: equal steps in height, and a turn of 2.4
                // radians, about the golden angle, between neighbours. The 13 must stay half the
                // count of 26; y then runs from 0.96 to -0.96, and the square root never meets a
                // negative number.
                const float y = 1 - (float(i) + 0.5f) / 13, r = std::sqrt(1 - y * y);
                puff.ball(H(c + V3{r * std::cos(float(i) * 2.4f), y, r * std::sin(float(i) * 2.4f)} * 0.2f), 0.105f,
                          0.02f);
            }
            out.push_back(std::move(puff));
            Shell band = makeShell(s > 0 ? "band_L" : "band_R", 0xFF6F91, hb);
            // The ring's axis points from its own centre almost straight at the puff's centre, so
            // the band circles the puff's root.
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
            // The second lock starts at y = -0.25, above the first one's end at -0.38, and the
            // overlap joins them at the bend.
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
    // The main shell keeps growing through the switch, so it is added last but put in front: the
    // hair is the first shell in the result for every style.
    out.insert(out.begin(), std::move(g));
    return out;
}

} // namespace cast
