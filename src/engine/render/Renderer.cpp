#include "engine/render/Renderer.h"

#include "engine/render/FaceWeights.h"
#include "engine/render/TextureUploads.h"
#include "engine/render/ToonShader.h"

#include <QOpenGLBuffer>
#include <QOpenGLExtraFunctions>
#include <QOpenGLVertexArrayObject>
#include <QThread>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <unordered_map>

namespace engine {
namespace {

Bounds noBounds()
{
    constexpr float Far = std::numeric_limits<float>::max();
    return {{Far, Far, Far}, {-Far, -Far, -Far}};
}

void include(Bounds& b, const QVector3D& p, float pad = 0)
{
    const QVector3D r(pad, pad, pad);
    for (int a = 0; a < 3; ++a) {
        b.min[a] = std::min(b.min[a], p[a] - r[a]);
        b.max[a] = std::max(b.max[a], p[a] + r[a]);
    }
}

/// Adds the corners of `box` grown by `inside`, carried by `m`, then grown by `outside`.
void include(Bounds& b, const Bounds& box, const QMatrix4x4& m, float inside, float outside)
{
    const QVector3D grow(inside, inside, inside), lo = box.min - grow, hi = box.max + grow;
    for (int c = 0; c < 8; ++c)
        include(b, m.map(QVector3D(c & 1 ? hi.x() : lo.x(), c & 2 ? hi.y() : lo.y(), c & 4 ? hi.z() : lo.z())),
                outside);
}

/// Where an unskinned mesh can reach: its box, grown by each shape at most its longest offset
/// (of any of its targets) times the weights of the two targets that the shape's weight blends.
/// Skinned meshes are posed on the CPU, and bounded by where they are.
struct Reach {
    Bounds whole = noBounds();
    std::vector<float> shapes; ///< the longest offset of each shape

    explicit Reach(const MeshData& mesh)
    {
        for (const auto& p : mesh.positions)
            include(whole, p);
        auto longest = [](const std::vector<QVector3D>& deltas, float from) {
            for (const auto& d : deltas)
                from = std::max(from, d.length());
            return from;
        };
        for (const auto& shape : mesh.blendShapes) {
            float most = longest(shape.positionDeltas, 0);
            for (const auto& step : shape.inBetweens)
                most = longest(step.positionDeltas, most);
            shapes.push_back(most);
        }
    }

    /// How far shape `s` of `mesh` at `weight` can move a vertex.
    float shaped(const MeshData& mesh, std::size_t s, float weight) const
    {
        if (weight == 0 || s >= shapes.size())
            return 0;
        const ShapeSpan span = blendShapeAt(mesh.blendShapes[s], weight);
        return shapes[s] * ((span.firstPositions ? std::abs(1 - span.t) : 0.f) + std::abs(span.t));
    }
};

/// The pixels that a world box can cover, a little grown for the samples of its edge pixels;
/// all of them when part of the box is behind the eye.
QRect pixelsCovered(const Bounds& world, const QMatrix4x4& viewProjection, QSize size)
{
    if (world.empty())
        return {};
    float x0 = 1, y0 = 1, x1 = -1, y1 = -1;
    for (int c = 0; c < 8; ++c) {
        const QVector4D p =
            viewProjection * QVector4D(c & 1 ? world.max.x() : world.min.x(), c & 2 ? world.max.y() : world.min.y(),
                                       c & 4 ? world.max.z() : world.min.z(), 1);
        if (p.w() <= 1e-6f)
            return QRect(QPoint(0, 0), size);
        const float x = p.x() / p.w(), y = p.y() / p.w();
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
    }
    auto pixel = [](float ndc, int length) { return (std::clamp(ndc, -1.f, 1.f) * 0.5f + 0.5f) * float(length); };
    constexpr int Margin = 2;
    const QRect area(
        QPoint(int(std::floor(pixel(x0, size.width()))) - Margin, int(std::floor(pixel(y0, size.height()))) - Margin),
        QPoint(int(std::ceil(pixel(x1, size.width()))) + Margin, int(std::ceil(pixel(y1, size.height()))) + Margin));
    return area & QRect(QPoint(0, 0), size);
}

struct GpuMesh {
    std::weak_ptr<const MeshData> owner;
    std::unique_ptr<Reach> reach;
    QOpenGLVertexArrayObject vao;
    // Position and normal a vertex: of the rest shape for an unskinned mesh, re-sent when
    // morphed; in world space for a skinned one, posed on the CPU and sent every frame.
    QOpenGLBuffer vertices{QOpenGLBuffer::VertexBuffer};
    QOpenGLBuffer uvs{QOpenGLBuffer::VertexBuffer};
    QOpenGLBuffer faces{QOpenGLBuffer::VertexBuffer}; // each vertex's face weight
    QOpenGLBuffer indices{QOpenGLBuffer::IndexBuffer};
    std::vector<float> sentWeights; // the shape weights in `vertices` of an unskinned mesh
    std::vector<float> staging;     // the interleaved vertices being sent
};

struct Draw {
    const SkinnedMeshRenderer* renderer;
    const SubMesh* sub;
    const Material* material;
    float depth;
    int copy; ///< which of the frame's renderers of the same mesh this is
};

} // namespace

struct Renderer::Impl {
    GpuContext& gpu;
    QOpenGLExtraFunctions* gl;
    // The toon programs by pass, then by whether they clip; each is made when a frame first needs
    // it, as most scenes use no cut-out.
    std::array<std::unique_ptr<QOpenGLShaderProgram>, 4> programs;
    // By mesh and by copy: renderers that share a mesh (one avatar standing twice, a character
    // in each slot) each pose it their own way, so each has buffers of its own within a frame.
    std::map<std::pair<const MeshData*, int>, std::unique_ptr<GpuMesh>> meshes;

    explicit Impl(GpuContext& g) : gpu(g), gl(g.context().extraFunctions()) {}

    QOpenGLShaderProgram& toon(ToonPass pass, bool clip)
    {
        auto& program = programs[std::size_t(pass == ToonPass::Ink) * 2 + clip];
        if (!program)
            program = makeToonProgram(gpu.isES(), pass, clip);
        return *program;
    }

    /// Sends position and normal interleaved, and adds the positions, grown by `pad`, to `world`
    /// when it is given.
    static void sendVertices(GpuMesh& g, const PosedMesh& mesh, Bounds* world = nullptr, float pad = 0)
    {
        g.staging.resize(mesh.positions.size() * 6);
        float* out = g.staging.data();
        for (std::size_t v = 0; v < mesh.positions.size(); ++v, out += 6) {
            const QVector3D& p = mesh.positions[v];
            const QVector3D& n = mesh.normals[v];
            out[0] = p.x(), out[1] = p.y(), out[2] = p.z(), out[3] = n.x(), out[4] = n.y(), out[5] = n.z();
            if (world)
                include(*world, p, pad);
        }
        g.vertices.bind();
        // A fresh store each time, so that the driver need not wait for frames still reading the last.
        g.vertices.allocate(g.staging.data(), int(g.staging.size() * sizeof(float)));
    }

    /// Frees what was sent for meshes that nobody holds any more: each scene built anew brings
    /// its own, and without this every one stayed on the GPU for the whole run.
    void dropUnowned()
    {
        std::erase_if(meshes, [](const auto& entry) { return entry.second->owner.expired(); });
    }

    GpuMesh& upload(const SkinnedMeshRenderer& r, int copy)
    {
        const MeshPtr& mesh = r.mesh();
        auto& slot = meshes[{mesh.get(), copy}];
        if (slot && !slot->owner.expired())
            return *slot;
        slot = std::make_unique<GpuMesh>();
        GpuMesh& g = *slot;
        g.owner = mesh;
        if (!mesh->skinned())
            g.reach = std::make_unique<Reach>(*mesh);
        constexpr int Stride = 6 * sizeof(float);
        g.vao.create();
        g.vao.bind();
        g.vertices.create();
        g.vertices.setUsagePattern(QOpenGLBuffer::DynamicDraw);
        g.vertices.bind();
        if (mesh->skinned())
            g.vertices.allocate(int(mesh->positions.size() * Stride));
        else
            sendVertices(g, {mesh->positions, mesh->normals});
        gl->glEnableVertexAttribArray(attr::Position);
        gl->glVertexAttribPointer(attr::Position, 3, GL_FLOAT, GL_FALSE, Stride, nullptr);
        gl->glEnableVertexAttribArray(attr::Normal);
        gl->glVertexAttribPointer(attr::Normal, 3, GL_FLOAT, GL_FALSE, Stride,
                                  reinterpret_cast<void*>(3 * sizeof(float)));
        std::vector<QVector2D> uvs(mesh->uvs);
        uvs.resize(mesh->positions.size());
        g.uvs.create();
        g.uvs.bind();
        g.uvs.allocate(uvs.data(), int(uvs.size() * sizeof(QVector2D)));
        gl->glEnableVertexAttribArray(attr::Uv);
        gl->glVertexAttribPointer(attr::Uv, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
        const std::vector<float> faces = faceWeights(r);
        g.faces.create();
        g.faces.bind();
        g.faces.allocate(faces.data(), int(faces.size() * sizeof(float)));
        gl->glEnableVertexAttribArray(attr::Face);
        gl->glVertexAttribPointer(attr::Face, 1, GL_FLOAT, GL_FALSE, 0, nullptr);
        g.indices.create();
        g.indices.bind();
        g.indices.allocate(mesh->indices.data(), int(mesh->indices.size() * sizeof(std::uint32_t)));
        g.vao.release();
        return g;
    }

    /// Sends what `r` draws this frame and adds where it draws, its outline of `outline` metres
    /// included. A skinned mesh is posed here, once for both passes: on a software driver the
    /// processor does it faster than a vertex program that writes a buffer.
    void prepare(const SkinnedMeshRenderer& r, int copy, float outline, Bounds& world)
    {
        GpuMesh& g = upload(r, copy);
        g.vao.bind();
        if (r.mesh()->skinned())
            sendVertices(g, r.posed(), &world, outline);
        else
            prepareUnskinned(g, r, outline, world);
        g.vao.release();
    }

    // Shapes of an unskinned mesh are sent only when their weights change.
    void prepareUnskinned(GpuMesh& g, const SkinnedMeshRenderer& r, float outline, Bounds& world)
    {
        const auto& w = r.blendShapeWeights();
        const bool morphed = std::any_of(w.begin(), w.end(), [](float x) { return x != 0; });
        const std::vector<float> wanted = morphed ? w : std::vector<float>();
        if (wanted != g.sentWeights) {
            sendVertices(g, morphed ? r.morphed() : PosedMesh{r.mesh()->positions, r.mesh()->normals});
            g.sentWeights = wanted;
        }
        float shaped = 0;
        for (std::size_t s = 0; s < w.size(); ++s)
            shaped += g.reach->shaped(*r.mesh(), s, w[s]);
        if (!g.reach->whole.empty())
            engine::include(world, g.reach->whole, r.node().worldMatrix(), shaped, outline);
    }

    static bool clips(const Material& mat)
    {
        return mat.surface() == Material::Surface::Cutout || mat.getFloat(prop::Alpha) > 0.5f;
    }

    /// Sets what the colour pass and the clipping ink read of the material.
    void setMaterial(QOpenGLShaderProgram& program, const Material& mat)
    {
        const GLuint texture = gpuTexture(mat.getTexture(prop::Texture));
        program.setUniformValue("uHasTexture", texture != 0);
        if (texture) {
            gl->glActiveTexture(GL_TEXTURE0);
            gl->glBindTexture(GL_TEXTURE_2D, texture);
        }
        program.setUniformValue("uTexture", 0);
        program.setUniformValue("uColor", mat.getColor(prop::Color));
        program.setUniformValue("uBrightness", mat.getFloat(prop::Brightness, 0.3f));
        program.setUniformValue("uContrast", mat.getFloat(prop::Contrast, 0.85f));
        program.setUniformValue("uPosterize", mat.getInt(prop::Posterize) != 0);
        program.setUniformValue("uPosterizeCount", std::max(1.f, mat.getFloat(prop::PosterizeCount, 20)));
        program.setUniformValue("uClipThreshold", mat.getFloat(prop::AlphaClipThreshold, 0.5f));
    }

    void draw(const Draw& d, bool outline, float outlineWidth)
    {
        QOpenGLVertexArrayObject& vao = upload(*d.renderer, d.copy).vao;
        const bool skinned = d.renderer->mesh()->skinned();
        vao.bind();
        const bool clip = clips(*d.material);
        QOpenGLShaderProgram& program = toon(outline ? ToonPass::Ink : ToonPass::Colour, clip);
        program.bind();
        // Posed vertices are in world space already.
        program.setUniformValue("uModel", skinned ? QMatrix4x4() : d.renderer->node().worldMatrix());
        if (!outline || clip)
            setMaterial(program, *d.material);
        program.setUniformValue("uOutline", outline ? outlineWidth : 0.f);
        gl->glDrawElements(GL_TRIANGLES, GLsizei(d.sub->indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(std::size_t(d.sub->firstIndex) * sizeof(std::uint32_t)));
        vao.release();
    }
};

QVector3D Lighting::towardsLight(const Camera& camera) const
{
    // Only the heading: a camera that looks down on its scene keeps the light's height.
    const QVector3D forward = camera.node().worldRotation().rotatedVector({0, 0, -1});
    const float heading = qRadiansToDegrees(std::atan2(-forward.x(), -forward.z()));
    return QQuaternion::fromAxisAndAngle(0, 1, 0, heading).rotatedVector(direction.normalized());
}

Renderer::Renderer(GpuContext& gpu) : m(std::make_unique<Impl>(gpu)) {}
Renderer::~Renderer() = default;

void Renderer::render(const Camera& camera, const Node& scene, RenderTarget& target)
{
    m->gpu.makeCurrent();
    m->dropUnowned();
    auto* gl = m->gl;

    // Y is flipped so that the texture's first row is the picture's top, as Qt Quick and
    // read-back expect; the flip turns the winding too.
    QMatrix4x4 flip;
    flip.scale(1, -1, 1);
    const float aspect = float(target.size().width()) / float(std::max(1, target.size().height()));
    const QMatrix4x4 viewProjection = flip * camera.projectionMatrix(aspect) * camera.view();

    std::vector<Draw> opaque, transparent;
    const QMatrix4x4 view = camera.view();
    Bounds world = noBounds();
    std::unordered_map<const MeshData*, int> copies;
    for (auto* r : scene.getInChildren<SkinnedMeshRenderer>(false)) {
        if (!r->mesh())
            continue;
        const float depth = -view.map(r->node().worldPosition()).z();
        const int copy = copies[r->mesh().get()];
        float outline = 0;
        bool drawn = false;
        for (std::size_t s = 0; s < r->mesh()->subMeshes.size(); ++s) {
            const Material* mat = s < r->materials().size() && r->materials()[s] ? r->materials()[s].get() : nullptr;
            if (!mat)
                continue;
            drawn = true;
            Draw d{r, &r->mesh()->subMeshes[s], mat, depth, copy};
            const bool clear = mat->surface() == Material::Surface::Transparent;
            (clear ? transparent : opaque).push_back(d);
            const float width = clear ? 0 : mat->getFloat(prop::Outline, lighting.outlineWidth);
            outline = std::max(outline, width);
            // Made now, so that the frame's own values below reach every program it draws with.
            m->toon(ToonPass::Colour, Impl::clips(*mat));
            if (width > 0)
                m->toon(ToonPass::Ink, Impl::clips(*mat));
        }
        if (drawn) {
            m->prepare(*r, copy, outline, world);
            ++copies[r->mesh().get()];
        }
    }
    const QVector4D c = camera.clearColor;
    target.clear({c.x() * c.w(), c.y() * c.w(), c.z() * c.w(), c.w()},
                 pixelsCovered(world, viewProjection, target.size()));

    std::sort(transparent.begin(), transparent.end(), [](const Draw& a, const Draw& b) { return a.depth > b.depth; });

    for (auto& program : m->programs) {
        if (!program)
            continue;
        program->bind();
        program->setUniformValue("uViewProjection", viewProjection);
        program->setUniformValue("uLight", lighting.towardsLight(camera));
        program->setUniformValue("uShadowTint", lighting.shadowTint);
        program->setUniformValue("uFaceShadowTint", lighting.faceShadowTint);
        program->setUniformValue("uInk", lighting.ink);
    }
    gl->glEnable(GL_DEPTH_TEST);
    gl->glDepthFunc(GL_LEQUAL);
    gl->glEnable(GL_CULL_FACE);
    gl->glFrontFace(GL_CW);
    gl->glDisable(GL_BLEND);
    gl->glDepthMask(GL_TRUE);

    for (const Draw& d : opaque) {
        const bool twoSided = d.material->getInt(prop::TwoSided) != 0;
        if (twoSided)
            gl->glDisable(GL_CULL_FACE);
        else
            gl->glCullFace(GL_BACK);
        m->draw(d, false, 0);
        const float width = d.material->getFloat(prop::Outline, lighting.outlineWidth);
        if (width > 0) {
            // The outline is the back of a slightly fattened copy.
            gl->glEnable(GL_CULL_FACE);
            gl->glCullFace(GL_FRONT);
            m->draw(d, true, width);
        }
        gl->glEnable(GL_CULL_FACE);
    }
    gl->glEnable(GL_BLEND);
    gl->glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl->glDepthMask(GL_FALSE);
    gl->glCullFace(GL_BACK);
    for (const Draw& d : transparent) {
        if (d.material->getInt(prop::TwoSided) != 0)
            gl->glDisable(GL_CULL_FACE);
        m->draw(d, false, 0);
        gl->glEnable(GL_CULL_FACE);
    }
    gl->glDepthMask(GL_TRUE);
    gl->glDisable(GL_BLEND);
    gl->glUseProgram(0);
    target.resolve();
}

void Renderer::handTo(QThread* thread)
{
    for (auto& program : m->programs)
        if (program)
            program->moveToThread(thread);
    for (auto& [mesh, g] : m->meshes)
        g->vao.moveToThread(thread);
    m->gpu.handTo(thread);
}

} // namespace engine
