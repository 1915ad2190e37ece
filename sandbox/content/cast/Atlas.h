#pragma once
// Lays shells out on one texture and paints them. Every triangle goes to a chart: the primitive
// nearest to it, seen along the axis of that primitive's frame that the triangle faces most. Charts
// are packed on shelves at one texel density (more where a primitive asks for detail, as the
// face does), and each texel is painted with the shell's colour at the surface point it shows.
#include "Mesher.h"

#include <QImage>

namespace cast {

struct ShellMesh {
    const Shell* shell;
    Mesh mesh;
};

struct TexturedMesh {
    std::vector<V3> positions, normals;
    std::vector<float> uvs; ///< two a vertex; v counted from the bottom, as files do
    std::vector<std::uint32_t> indices;
    std::vector<int> shellOf;          ///< index into the input shells, one a vertex
    std::vector<std::uint32_t> source; ///< vertex of that shell's mesh, one a vertex
    QImage texture;
};

TexturedMesh layOut(const std::vector<ShellMesh>& shells, int textureSize);

/// Paints the texture anew from `shells`, which stand where the laid-out shells stood (a look
/// of other colours on the same layout).
void repaint(TexturedMesh& mesh, const std::vector<Shell>& shells);

/// A picture in the texture's layout: each texel `colour` of the surface point it shows, texels
/// that show none that of the nearest texel that shows one.
QImage paintMap(const TexturedMesh& mesh, const std::function<V3(V3)>& colour);

/// A mask in the texture's layout: white where `keep` holds at the surface point, black elsewhere.
QImage paintMask(const TexturedMesh& mesh, const std::function<bool(V3)>& keep);

} // namespace cast
