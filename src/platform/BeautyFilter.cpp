#include "platform/BeautyFilter.h"

#include "platform/Camera.h"

#include <QPointF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {
namespace {

// Sums over a square window through an integral image: the same cost whatever the radius.
class BoxMean {
public:
    BoxMean(int w, int h, int r) : m_W(w), m_H(h), m_R(r), m_Sum((w + 1) * static_cast<std::size_t>(h + 1)) {}

    std::vector<float> operator()(const std::vector<float>& v)
    {
        for (int y = 0; y < m_H; ++y) {
            double row = 0;
            for (int x = 0; x < m_W; ++x) {
                row += v[idx(x, y)];
                at(x + 1, y + 1) = at(x + 1, y) + row;
            }
        }
        std::vector<float> out(v.size());
        for (int y = 0; y < m_H; ++y) {
            const int y0 = std::max(0, y - m_R), y1 = std::min(m_H, y + m_R + 1);
            for (int x = 0; x < m_W; ++x) {
                const int x0 = std::max(0, x - m_R), x1 = std::min(m_W, x + m_R + 1);
                const double s = at(x1, y1) - at(x0, y1) - at(x1, y0) + at(x0, y0);
                out[idx(x, y)] = static_cast<float>(s / ((x1 - x0) * (y1 - y0)));
            }
        }
        return out;
    }

private:
    std::size_t idx(int x, int y) const { return static_cast<std::size_t>(y) * m_W + x; }
    double& at(int x, int y) { return m_Sum[static_cast<std::size_t>(y) * (m_W + 1) + x]; }
    int m_W, m_H, m_R;
    std::vector<double> m_Sum;
};

// A guided filter with the channel as its own guide: flat regions (low variance) take the local
// mean, edges (high variance) keep the original value.
std::vector<float> guided(const std::vector<float>& in, BoxMean& box, float eps)
{
    const std::vector<float> mean = box(in);
    std::vector<float> sq(in.size());
    for (std::size_t i = 0; i < in.size(); ++i)
        sq[i] = in[i] * in[i];
    const std::vector<float> corr = box(sq);
    std::vector<float> a(in.size()), b(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        const float var = std::max(0.0f, corr[i] - mean[i] * mean[i]);
        a[i] = var / (var + eps);
        b[i] = (1.0f - a[i]) * mean[i];
    }
    const std::vector<float> ma = box(a), mb = box(b);
    std::vector<float> out(in.size());
    for (std::size_t i = 0; i < in.size(); ++i)
        out[i] = ma[i] * in[i] + mb[i];
    return out;
}

// The usual skin-brightening curve: lifts the mid-tones and keeps black and white in place.
float brighten(float v, float beta)
{
    return std::log(v * (beta - 1.0f) + 1.0f) / std::log(beta);
}

float smoothstep(float from, float to, float v)
{
    const float t = std::clamp((v - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Where each pixel of the reshaped face is taken from. Without landmarks the face is taken to
// fill the camera's guide, with its eyes where the guide's sample face has them.
class FaceWarp {
public:
    FaceWarp(QSize size, double slim, double eyes)
    {
        const QRectF guide = faceGuide();
        m_Face = QRectF(guide.x() * size.width(), guide.y() * size.height(), guide.width() * size.width(),
                        guide.height() * size.height());
        m_Squeeze = static_cast<float>(std::clamp(slim, 0.0, 1.0) / 6.0);
        // A bulge that pulls each point towards the eye's centre by a share that fades out at the
        // rim: at the centre everything is (1 + level) times larger.
        const float level = static_cast<float>(std::clamp(eyes, 0.0, 1.0));
        m_Pull = level / (1.0f + level);
        m_EyeRadius = static_cast<float>(m_Face.width() * 0.16);
        for (double x : {0.33, 0.67})
            m_Eyes.emplace_back(m_Face.x() + m_Face.width() * x, m_Face.y() + m_Face.height() * 0.45);
    }

    QPointF source(QPointF p) const { return slimmed(enlarged(p)); }

private:
    QPointF enlarged(QPointF p) const
    {
        for (const QPointF& eye : m_Eyes) {
            const QPointF d = p - eye;
            const float r = static_cast<float>(std::hypot(d.x(), d.y())) / m_EyeRadius;
            if (r < 1.0f)
                return eye + d * (1.0f - m_Pull * (1.0f - r * r));
        }
        return p;
    }

    // Draws the sides of the lower face in towards its middle: most at the jaw, nothing from
    // the eyes up, and nothing past a little beyond the cheeks, so the background stays put.
    QPointF slimmed(QPointF p) const
    {
        const float v = static_cast<float>((p.y() - m_Face.y()) / m_Face.height());
        const double centre = m_Face.center().x();
        const float u = static_cast<float>(std::abs(p.x() - centre) / (m_Face.width() / 2));
        const float weight =
            smoothstep(0.45f, 0.85f, v) * (1.0f - smoothstep(1.0f, 1.2f, v)) * (1.0f - smoothstep(1.0f, 1.6f, u));
        return {centre + (p.x() - centre) * (1.0f + m_Squeeze * weight), p.y()};
    }

    QRectF m_Face;
    float m_Squeeze = 0, m_Pull = 0, m_EyeRadius = 1;
    std::vector<QPointF> m_Eyes;
};

QRgb bilinear(const QImage& img, QPointF at)
{
    const double x = std::clamp(at.x(), 0.0, img.width() - 1.0), y = std::clamp(at.y(), 0.0, img.height() - 1.0);
    const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
    const int x1 = std::min(x0 + 1, img.width() - 1), y1 = std::min(y0 + 1, img.height() - 1);
    const double fx = x - x0, fy = y - y0;
    const QRgb corners[4] = {img.pixel(x0, y0), img.pixel(x1, y0), img.pixel(x0, y1), img.pixel(x1, y1)};
    auto mix = [&](int shift) {
        auto c = [&](int i) { return static_cast<double>((corners[i] >> shift) & 0xff); };
        const double top = c(0) * (1 - fx) + c(1) * fx, bottom = c(2) * (1 - fx) + c(3) * fx;
        return static_cast<int>(std::lround(top * (1 - fy) + bottom * fy));
    };
    return qRgb(mix(16), mix(8), mix(0));
}

QImage reshape(const QImage& img, double slim, double eyes)
{
    if (slim <= 0 && eyes <= 0)
        return img;
    const FaceWarp warp(img.size(), slim, eyes);
    QImage out(img.size(), QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            line[x] = bilinear(img, warp.source(QPointF(x, y)));
    }
    return out;
}

} // namespace

QImage beautify(const QImage& source, const BeautyLevels& levels)
{
    if (source.isNull())
        return {};
    QImage img = reshape(source.convertToFormat(QImage::Format_RGB32), levels.slim, levels.eyes);
    const int w = img.width(), h = img.height();
    const float smooth = static_cast<float>(std::clamp(levels.smooth, 0.0, 1.0));
    const float white = static_cast<float>(std::clamp(levels.white, 0.0, 1.0));
    // Window and strength grow with the level and the picture's size, so a level looks the same
    // on a small preview and on the full photo.
    const int radius = std::max(1, static_cast<int>(std::lround(std::min(w, h) / 160.0 * (0.5 + smooth))));
    const float eps = std::pow(0.02f + 0.08f * smooth, 2.0f);
    const float beta = 1.0f + 5.0f * white;
    BoxMean box(w, h, radius);

    std::vector<float> ch[3];
    for (auto& c : ch)
        c.resize(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * w + x;
            ch[0][i] = qRed(line[x]) / 255.0f;
            ch[1][i] = qGreen(line[x]) / 255.0f;
            ch[2][i] = qBlue(line[x]) / 255.0f;
        }
    }
    for (auto& c : ch) {
        if (smooth > 0) {
            const std::vector<float> q = guided(c, box, eps);
            for (std::size_t i = 0; i < c.size(); ++i)
                c[i] += (q[i] - c[i]) * smooth;
        }
        if (white > 0)
            for (float& v : c)
                v = brighten(std::clamp(v, 0.0f, 1.0f), beta);
    }
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * w + x;
            auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
            line[x] = qRgb(byte(ch[0][i]), byte(ch[1][i]), byte(ch[2][i]));
        }
    }
    return img;
}

} // namespace platform
