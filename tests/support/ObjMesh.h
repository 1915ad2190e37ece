#pragma once
// Reads the vertex positions of a Wavefront OBJ reference mesh, and measures how far a posed mesh
// lies from it, as point sets (the importers order vertices differently).
#include <QFile>
#include <QVector3D>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

namespace testdata {

inline std::vector<QVector3D> objPositions(const QString& path)
{
    std::vector<QVector3D> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    while (!f.atEnd()) {
        const QByteArray line = f.readLine().trimmed();
        if (!line.startsWith("v "))
            continue;
        const auto parts = line.split(' ');
        if (parts.size() >= 4)
            out.emplace_back(parts[1].toFloat(), parts[2].toFloat(), parts[3].toFloat());
    }
    return out;
}

/// The largest distance from a point of `a` to its nearest point of `b`.
inline float farthestNearest(const std::vector<QVector3D>& a, const std::vector<QVector3D>& b, float cell)
{
    std::map<std::tuple<int, int, int>, std::vector<QVector3D>> grid;
    auto key = [cell](QVector3D p) {
        return std::tuple{int(std::floor(p.x() / cell)), int(std::floor(p.y() / cell)), int(std::floor(p.z() / cell))};
    };
    for (auto p : b)
        grid[key(p)].push_back(p);
    float worst = 0;
    for (auto p : a) {
        auto [x, y, z] = key(p);
        float best = INFINITY;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                for (int dz = -1; dz <= 1; ++dz)
                    if (auto it = grid.find({x + dx, y + dy, z + dz}); it != grid.end())
                        for (auto q : it->second)
                            best = std::min(best, (p - q).length());
        worst = std::max(worst, std::min(best, cell));
    }
    return worst;
}

} // namespace testdata
