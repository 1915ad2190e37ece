/*
 * Colours a point on the head by testing its x and y, in the head's frame, against flat shapes.
 * `face` starts from the base colour and lays blush, eye, brow, nose and mouth over it in that
 * order, so a later mark covers an earlier one. `segment` and `arc` give distances, compared with
 * half a stroke's thickness, while `ellipse` gives a ratio that is 1 on the edge.
 */
#include "FigureParts.h"

namespace cast::figure {
namespace {

// Projects the point onto the line and clamps to the ends, which gives strokes round caps. The two
// ends must differ, since dot(d, d) is the divisor.
float segment(float x, float y, float ax, float ay, float bx, float by)
{
    const V3 p{x - ax, y - ay, 0}, d{bx - ax, by - ay, 0};
    return length(p - d * saturate(dot(p, d) / dot(d, d)));
}

// Distance to a parabola arc of half-width w and height h.
float arc(float x, float y, float w, float h)
{
    float d = 1e9f;
    // Ten chords run from (-w, 0) over the apex (0, h) to (w, 0); a negative h makes the arc hang
    // down.
    for (int i = 0; i < 10; ++i) {
        const float a = float(i) / 5.f - 1, b = a + 0.2f;
        d = std::min(d, segment(x, y, a * w, h * (1 - a * a), b * w, h * (1 - b * b)));
    }
    return d;
}

} // namespace

// A scaled radius, not a distance: ellipse(0.056, 0, 0.112, 0.130) is 0.5, halfway to the edge.
// Neither a nor b may be zero.
float ellipse(float x, float y, float a, float b)
{
    return std::sqrt(x * x / (a * a) + y * y / (b * b));
}

// The painted face, in the head's frame; the nose is only painted.
V3 face(V3 q, V3 c, const Look& look)
{
    // The tests below ignore depth, so without this exit the back of the head would get a face
    // too.
    if (q.z < 0.05f)
        return c;
    const V3 iris = rgb(look.iris), brow = rgb(look.hair) * 0.7f;
    const bool lash = look.lashes;
    const int s = q.x > 0;
    // Both halves share one set of shapes through |x|; `sg` keeps the real side for what must not
    // mirror.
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
            // Undoes the mirroring, so the highlights sit on the same side of both eyes, as from
            // one light.
            const float hx = (ex + 0.012f) * sg;
            if (ellipse(hx + 0.030f, ey - 0.048f, 0.032f, 0.034f) < 1 ||
                ellipse(hx - 0.036f, ey + 0.052f, 0.015f, 0.015f) < 1)
                c = White;
        }
        if (ellipse(ex - 0.004f, ey - 0.016f, 0.124f, 0.134f) < 1 && white > 0.97f && ey > -0.015f)
            c = Ink;
        // The stroke tapers outwards: its half-thickness is 0.016 at ex = 0.1 and about 0.008 at
        // the tip, ex = 0.148.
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
    // The ex term lowers the brow's outer end, and the round mouth (4) lifts the whole brow by
    // 0.025.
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
        // The upper lip is a shallow parabola that rises to the corners: 0 at the middle, 0.011 at
        // x = 0.1.
        const float top = x * x * 1.1f;
        const float o = ellipse(x, my - 0.012f, w, h);
        if (o < 1 && my < top) {
            c = rgb(0x8A2440);
            if (ellipse(x, my + h * 0.9f, w * 0.7f, h * 0.45f) < 1)
                c = rgb(0xFF8088);
            if (my > top - 0.036f)
                c = White;
            // The outline comes last, over tongue and teeth. At x = 0 the ink takes my from -0.010
            // up to the lip at 0, leaving teeth from -0.036 to -0.010.
            if (ellipse(x, my - 0.012f, w - 0.011f, h - 0.011f) > 1 || my > top - 0.010f)
                c = Ink;
        }
    }
    return c;
}

} // namespace cast::figure
