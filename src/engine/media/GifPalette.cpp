#include "engine/media/GifPalette.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace engine {

namespace {

// A colour of the frames with the number of pixels that have it.
struct Swatch {
    float c[3];
    double weight;
};

struct Box {
    int begin, end; // range of swatches
    double error;   // weighted squared distance of its swatches to its mean
    int axis;       // axis of the largest spread
};

// Colour counts sorted by colour, each colour once with the sum of its counts.
ColourCounts merged(ColourCounts counts)
{
    std::sort(counts.begin(), counts.end());
    ColourCounts out;
    for (const auto& [rgb, n] : counts) {
        if (!out.empty() && out.back().first == rgb)
            out.back().second += n;
        else
            out.emplace_back(rgb, n);
    }
    return out;
}

// The frames' colours. Drawn stickers hold few distinct colours, so the frames' own lists are
// merged rather than counted in a table of every possible colour.
std::vector<Swatch> histogram(const std::vector<ColourCounts>& frames)
{
    ColourCounts all;
    for (const ColourCounts& f : frames)
        all.insert(all.end(), f.begin(), f.end());
    std::vector<Swatch> out;
    for (const auto& [rgb, n] : merged(std::move(all)))
        out.push_back({{float(rgb >> 16), float((rgb >> 8) & 0xff), float(rgb & 0xff)}, double(n)});
    return out;
}

void measure(const std::vector<Swatch>& s, Box& box)
{
    double w = 0, mean[3] = {0, 0, 0};
    for (int i = box.begin; i < box.end; ++i) {
        w += s[i].weight;
        for (int k = 0; k < 3; ++k)
            mean[k] += s[i].c[k] * s[i].weight;
    }
    for (double& m : mean)
        m /= w;
    double spread[3] = {0, 0, 0};
    for (int i = box.begin; i < box.end; ++i)
        for (int k = 0; k < 3; ++k) {
            const double d = s[i].c[k] - mean[k];
            spread[k] += d * d * s[i].weight;
        }
    box.error = spread[0] + spread[1] + spread[2];
    box.axis = int(std::max_element(spread, spread + 3) - spread);
}

// Splits the box at the weighted median of its widest axis.
std::pair<Box, Box> split(std::vector<Swatch>& s, const Box& box)
{
    const int axis = box.axis;
    std::sort(s.begin() + box.begin, s.begin() + box.end,
              [axis](const Swatch& a, const Swatch& b) { return a.c[axis] < b.c[axis]; });
    double total = 0;
    for (int i = box.begin; i < box.end; ++i)
        total += s[i].weight;
    double run = 0;
    int cut = box.begin + 1;
    for (int i = box.begin; i < box.end - 1; ++i) {
        run += s[i].weight;
        cut = i + 1;
        if (run >= total / 2)
            break;
    }
    Box a{box.begin, cut, 0, 0}, b{cut, box.end, 0, 0};
    measure(s, a);
    measure(s, b);
    return {a, b};
}

std::vector<std::array<float, 3>> medianCut(std::vector<Swatch>& s, int colours)
{
    std::vector<Box> boxes;
    if (s.empty())
        return {};
    Box all{0, int(s.size()), 0, 0};
    measure(s, all);
    boxes.push_back(all);
    while (int(boxes.size()) < colours) {
        auto worst = std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
            return (a.end - a.begin > 1 ? a.error : -1) < (b.end - b.begin > 1 ? b.error : -1);
        });
        if (worst->end - worst->begin < 2)
            break;
        const auto [a, b] = split(s, *worst);
        *worst = a;
        boxes.push_back(b);
    }
    std::vector<std::array<float, 3>> out;
    for (const Box& box : boxes) {
        double w = 0, m[3] = {0, 0, 0};
        for (int i = box.begin; i < box.end; ++i) {
            w += s[i].weight;
            for (int k = 0; k < 3; ++k)
                m[k] += s[i].c[k] * s[i].weight;
        }
        out.push_back({float(m[0] / w), float(m[1] / w), float(m[2] / w)});
    }
    return out;
}

float distance2(const float* a, const std::array<float, 3>& b)
{
    const float d0 = a[0] - b[0], d1 = a[1] - b[1], d2 = a[2] - b[2];
    return d0 * d0 + d1 * d1 + d2 * d2;
}

// Lloyd's rounds: every swatch goes to its nearest colour, every colour to the mean of its swatches.
void refine(const std::vector<Swatch>& s, std::vector<std::array<float, 3>>& colours, int rounds)
{
    for (int round = 0; round < rounds; ++round) {
        std::vector<std::array<double, 4>> acc(colours.size(), {0, 0, 0, 0});
        for (const Swatch& sw : s) {
            std::size_t best = 0;
            float bestD = std::numeric_limits<float>::max();
            for (std::size_t j = 0; j < colours.size(); ++j) {
                const float d = distance2(sw.c, colours[j]);
                if (d < bestD) {
                    bestD = d;
                    best = j;
                }
            }
            for (int k = 0; k < 3; ++k)
                acc[best][k] += sw.c[k] * sw.weight;
            acc[best][3] += sw.weight;
        }
        for (std::size_t j = 0; j < colours.size(); ++j)
            if (acc[j][3] > 0)
                for (int k = 0; k < 3; ++k)
                    colours[j][k] = float(acc[j][k] / acc[j][3]);
    }
}

std::uint8_t toByte(float v)
{
    return std::uint8_t(std::clamp(int(std::lround(v)), 0, 255));
}

} // namespace

ColourCounts countColours(const QImage& frame)
{
    const QImage img = frame.convertToFormat(QImage::Format_ARGB32);
    // Drawn pictures hold long runs of one colour: runs are counted first, then merged.
    ColourCounts runs;
    for (int y = 0; y < img.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            if (qAlpha(row[x]) < GifAlphaThreshold)
                continue;
            const std::uint32_t rgb = row[x] & 0xffffff;
            if (!runs.empty() && runs.back().first == rgb)
                ++runs.back().second;
            else
                runs.emplace_back(rgb, 1);
        }
    }
    return merged(std::move(runs));
}

GifPalette GifPalette::build(const std::vector<ColourCounts>& frames)
{
    std::vector<Swatch> swatches = histogram(frames);
    std::vector<std::array<float, 3>> colours = medianCut(swatches, 255);
    refine(swatches, colours, 3);
    GifPalette p;
    p.m_rgb = {0, 0, 0};
    for (const auto& c : colours)
        for (float v : c)
            p.m_rgb.push_back(toByte(v));
    p.m_cache = std::make_shared<std::vector<std::atomic<std::uint8_t>>>(1u << 24);
    return p;
}

std::uint8_t GifPalette::nearest(std::uint32_t rgb) const
{
    std::atomic<std::uint8_t>& slot = (*m_cache)[rgb];
    if (const std::uint8_t known = slot.load(std::memory_order_relaxed))
        return known;
    const int r = int(rgb >> 16) & 0xff, g = int(rgb >> 8) & 0xff, b = int(rgb) & 0xff;
    int best = 1, bestD = std::numeric_limits<int>::max();
    for (int i = 1; i < size(); ++i) {
        const int dr = r - m_rgb[3 * i], dg = g - m_rgb[3 * i + 1], db = b - m_rgb[3 * i + 2];
        const int d = dr * dr + dg * dg + db * db;
        if (d < bestD) {
            bestD = d;
            best = i;
        }
    }
    slot.store(std::uint8_t(best), std::memory_order_relaxed);
    return std::uint8_t(best);
}

std::vector<std::uint8_t> GifPalette::map(const QImage& frame) const
{
    const QImage img = frame.convertToFormat(QImage::Format_ARGB32);
    std::vector<std::uint8_t> out(std::size_t(img.width()) * img.height());
    std::size_t i = 0;
    for (int y = 0; y < img.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x, ++i) {
            const QRgb p = row[x];
            // An opaque pixel when the table has no colour at all (no opaque pixel was seen
            // while building) cannot happen: the histogram saw every frame.
            out[i] = qAlpha(p) < GifAlphaThreshold || size() < 2 ? 0 : nearest(p & 0xffffff);
        }
    }
    return out;
}

} // namespace engine
