#include "platform/BeautyFilter.h"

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

} // namespace

QImage beautify(const QImage& source, const BeautyLevels& levels)
{
    if (source.isNull())
        return {};
    QImage img = source.convertToFormat(QImage::Format_RGB32);
    const int w = img.width(), h = img.height();
    const float smooth = static_cast<float>(std::clamp(levels.smooth, 0.0, 10.0) / 10.0);
    const float white = static_cast<float>(std::clamp(levels.white, 0.0, 10.0) / 10.0);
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
