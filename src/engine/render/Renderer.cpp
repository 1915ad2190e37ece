#include "engine/render/Renderer.h"

#include "engine/render/TextureUploads.h"
#include "engine/render/ToonShader.h"

#include <QOpenGLBuffer>
#include <QOpenGLExtraFunctions>
#include <QOpenGLVertexArrayObject>
#include <QThread>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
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

/// Where a mesh can reach however it is posed. A skinned vertex is a weighted mean of where its
/// joints carry it, so it stays within the boxes of the vertices of each joint, carried by that
/// joint; a shape moves a vertex at most its longest offset times its weight.
struct Reach {
    std::vector<Bounds> joints; ///< skinned: one a joint, of the vertices it moves
    Bounds whole = noBounds();  ///< unskinned
    std::vector<float> shapes;  ///< the longest offset of each shape
    bool known = true;          ///< false where weights do not add up to one

    explicit Reach(const MeshData& mesh)
    {
        if (mesh.skinned())
            joints.assign(mesh.jointNames.size(), noBounds());
        for (std::size_t v = 0; v < mesh.positions.size(); ++v) {
            if (!mesh.skinned()) {
                include(whole, mesh.positions[v]);
                continue;
            }
            const QVector4D w = mesh.weights[v];
            known = known && std::abs(w.x() + w.y() + w.z() + w.w() - 1) < 1e-3f;
            for (int k = 0; k < 4; ++k)
                if (w[k] != 0 && mesh.joints[v][std::size_t(k)] < joints.size())
                    include(joints[mesh.joints[v][std::size_t(k)]], mesh.positions[v]);
        }
        for (const auto& shape : mesh.blendShapes) {
            float longest = 0;
            for (const auto& d : shape.positionDeltas)
                longest = std::max(longest, d.length());
            shapes.push_back(longest);
        }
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
    QOpenGLBuffer shape{QOpenGLBuffer::VertexBuffer}; // positions and normals, re-sent when morphed
    QOpenGLBuffer rest{QOpenGLBuffer::VertexBuffer};  // uv, joints, weights
    QOpenGLBuffer indices{QOpenGLBuffer::IndexBuffer};
    // Skinned meshes are posed into `posed` once a frame and drawn from it through `posedVao`.
    QOpenGLBuffer posed{QOpenGLBuffer::VertexBuffer};
    QOpenGLVertexArrayObject posedVao;
    std::vector<float> sentWeights; // the shape weights in `shape`; empty for the rest shape
};

struct Draw {
    const SkinnedMeshRenderer* renderer;
    const SubMesh* sub;
    const Material* material;
    float depth;
};

} // namespace

struct Renderer::Impl {
    GpuContext& gpu;
    QOpenGLExtraFunctions* gl;
    // The toon programs by pass, then by whether they clip; each is made when a frame first needs
    // it, as most scenes use no cut-out.
    std::array<std::unique_ptr<QOpenGLShaderProgram>, 4> programs;
    std::unique_ptr<QOpenGLShaderProgram> skinning;
    std::unordered_map<const MeshData*, std::unique_ptr<GpuMesh>> meshes;
    GLuint jointTexture = 0;

    explicit Impl(GpuContext& g) : gpu(g), gl(g.context().extraFunctions()), skinning(makeSkinningProgram(g.isES()))
    {
        gl->glGenTextures(1, &jointTexture);
    }

    QOpenGLShaderProgram& toon(ToonPass pass, bool clip)
    {
        auto& program = programs[std::size_t(pass == ToonPass::Ink) * 2 + clip];
        if (!program)
            program = makeToonProgram(gpu.isES(), pass, clip);
        return *program;
    }

    ~Impl()
    {
        gpu.makeCurrent();
        gl->glDeleteTextures(1, &jointTexture);
    }

    static void sendShape(GpuMesh& g, const std::vector<QVector3D>& positions, const std::vector<QVector3D>& normals)
    {
        std::vector<QVector3D> both(positions);
        both.insert(both.end(), normals.begin(), normals.end());
        g.shape.bind();
        g.shape.allocate(both.data(), int(both.size() * sizeof(QVector3D)));
    }

    /// Frees what was sent for meshes that nobody holds any more: each scene built anew brings
    /// its own, and without this every one stayed on the GPU for the whole run.
    void dropUnowned()
    {
        std::erase_if(meshes, [](const auto& entry) { return entry.second->owner.expired(); });
    }

    GpuMesh& upload(const MeshPtr& mesh)
    {
        auto& slot = meshes[mesh.get()];
        if (slot && !slot->owner.expired())
            return *slot;
        slot = std::make_unique<GpuMesh>();
        GpuMesh& g = *slot;
        g.owner = mesh;
        g.reach = std::make_unique<Reach>(*mesh);
        const std::size_t n = mesh->positions.size();
        g.vao.create();
        g.vao.bind();
        g.shape.create();
        g.shape.setUsagePattern(QOpenGLBuffer::DynamicDraw);
        sendShape(g, mesh->positions, mesh->normals);
        gl->glEnableVertexAttribArray(attr::Position);
        gl->glVertexAttribPointer(attr::Position, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
        gl->glEnableVertexAttribArray(attr::Normal);
        gl->glVertexAttribPointer(attr::Normal, 3, GL_FLOAT, GL_FALSE, 0,
                                  reinterpret_cast<void*>(n * sizeof(QVector3D)));
        // Texture coordinates, joints (as floats) and weights, one block each.
        std::vector<float> rest(n * 10, 0.f);
        for (std::size_t v = 0; v < n; ++v) {
            if (!mesh->uvs.empty()) {
                rest[v * 2] = mesh->uvs[v].x();
                rest[v * 2 + 1] = mesh->uvs[v].y();
            }
            for (int k = 0; k < 4 && mesh->skinned(); ++k) {
                rest[n * 2 + v * 4 + std::size_t(k)] = mesh->joints[v][std::size_t(k)];
                rest[n * 6 + v * 4 + std::size_t(k)] = mesh->weights[v][k];
            }
        }
        g.rest.create();
        g.rest.bind();
        g.rest.allocate(rest.data(), int(rest.size() * sizeof(float)));
        gl->glEnableVertexAttribArray(attr::Uv);
        gl->glVertexAttribPointer(attr::Uv, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
        gl->glEnableVertexAttribArray(attr::Joints);
        gl->glVertexAttribPointer(attr::Joints, 4, GL_FLOAT, GL_FALSE, 0,
                                  reinterpret_cast<void*>(n * 2 * sizeof(float)));
        gl->glEnableVertexAttribArray(attr::Weights);
        gl->glVertexAttribPointer(attr::Weights, 4, GL_FLOAT, GL_FALSE, 0,
                                  reinterpret_cast<void*>(n * 6 * sizeof(float)));
        g.indices.create();
        g.indices.bind();
        g.indices.allocate(mesh->indices.data(), int(mesh->indices.size() * sizeof(std::uint32_t)));
        g.vao.release();
        if (mesh->skinned())
            preparePosed(g, n);
        return g;
    }

    void preparePosed(GpuMesh& g, std::size_t n)
    {
        constexpr int Stride = 6 * sizeof(float);
        g.posedVao.create();
        g.posedVao.bind();
        g.posed.create();
        g.posed.setUsagePattern(QOpenGLBuffer::DynamicCopy);
        g.posed.bind();
        g.posed.allocate(int(n * Stride));
        gl->glEnableVertexAttribArray(attr::Position);
        gl->glVertexAttribPointer(attr::Position, 3, GL_FLOAT, GL_FALSE, Stride, nullptr);
        gl->glEnableVertexAttribArray(attr::Normal);
        gl->glVertexAttribPointer(attr::Normal, 3, GL_FLOAT, GL_FALSE, Stride,
                                  reinterpret_cast<void*>(3 * sizeof(float)));
        g.rest.bind();
        gl->glEnableVertexAttribArray(attr::Uv);
        gl->glVertexAttribPointer(attr::Uv, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
        g.indices.bind();
        g.posedVao.release();
    }

    // Poses every vertex of the mesh into its posed buffer, drawing nothing.
    void pose(GpuMesh& g, const SkinnedMeshRenderer& r)
    {
        sendJoints(r);
        skinning->bind();
        skinning->setUniformValue("uJoints", 1);
        gl->glEnable(GL_RASTERIZER_DISCARD);
        gl->glBindBufferBase(GL_TRANSFORM_FEEDBACK_BUFFER, 0, g.posed.bufferId());
        gl->glBeginTransformFeedback(GL_POINTS);
        gl->glDrawArrays(GL_POINTS, 0, GLsizei(r.mesh()->positions.size()));
        gl->glEndTransformFeedback();
        gl->glBindBufferBase(GL_TRANSFORM_FEEDBACK_BUFFER, 0, 0);
        gl->glDisable(GL_RASTERIZER_DISCARD);
    }

    void sendJoints(const SkinnedMeshRenderer& r)
    {
        // QMatrix4x4 carries a flag word beside its floats, so the columns are packed by hand.
        const auto matrices = r.jointMatrices();
        std::vector<float> joints;
        joints.reserve(matrices.size() * 16);
        for (const auto& m : matrices)
            joints.insert(joints.end(), m.constData(), m.constData() + 16);
        gl->glActiveTexture(GL_TEXTURE1);
        gl->glBindTexture(GL_TEXTURE_2D, jointTexture);
        gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        gl->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, GLsizei(std::max<std::size_t>(1, matrices.size()) * 4), 1, 0,
                         GL_RGBA, GL_FLOAT, joints.empty() ? nullptr : joints.data());
        gl->glActiveTexture(GL_TEXTURE0);
    }

    // Shapes are applied on the CPU, and only when their weights change; skinning stays on the GPU.
    void prepareShape(GpuMesh& g, const SkinnedMeshRenderer& r)
    {
        const auto& w = r.blendShapeWeights();
        const bool morphed = std::any_of(w.begin(), w.end(), [](float x) { return x != 0; });
        const std::vector<float> wanted = morphed ? w : std::vector<float>();
        if (wanted == g.sentWeights)
            return;
        if (morphed) {
            const PosedMesh p = r.morphed();
            sendShape(g, p.positions, p.normals);
        } else {
            sendShape(g, r.mesh()->positions, r.mesh()->normals);
        }
        g.sentWeights = wanted;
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
        GpuMesh& g = upload(d.renderer->mesh());
        const bool skinned = d.renderer->mesh()->skinned();
        QOpenGLVertexArrayObject& vao = skinned ? g.posedVao : g.vao;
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

    /// Adds where `r` draws, its outline of `outline` metres included; false when that is unknown.
    bool include(Bounds& world, const SkinnedMeshRenderer& r, float outline)
    {
        const Reach& reach = *upload(r.mesh()).reach;
        if (!reach.known)
            return false;
        float shaped = 0;
        const auto& w = r.blendShapeWeights();
        for (std::size_t s = 0; s < w.size() && s < reach.shapes.size(); ++s)
            shaped += std::abs(w[s]) * reach.shapes[s];
        if (!r.mesh()->skinned()) {
            if (!reach.whole.empty())
                engine::include(world, reach.whole, r.node().worldMatrix(), shaped, outline);
            return true;
        }
        const auto matrices = r.jointMatrices();
        for (std::size_t j = 0; j < matrices.size() && j < reach.joints.size(); ++j)
            if (!reach.joints[j].empty())
                engine::include(world, reach.joints[j], matrices[j], shaped, outline);
        return true;
    }

    void bindRenderer(const SkinnedMeshRenderer& r)
    {
        GpuMesh& g = upload(r.mesh());
        g.vao.bind();
        prepareShape(g, r);
        if (r.mesh()->skinned())
            pose(g, r);
        g.vao.release();
    }
};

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
    bool bounded = true;
    for (auto* r : scene.getInChildren<SkinnedMeshRenderer>(false)) {
        if (!r->mesh())
            continue;
        const float depth = -view.map(r->node().worldPosition()).z();
        float outline = 0;
        for (std::size_t s = 0; s < r->mesh()->subMeshes.size(); ++s) {
            const Material* mat = s < r->materials().size() && r->materials()[s] ? r->materials()[s].get() : nullptr;
            if (!mat)
                continue;
            Draw d{r, &r->mesh()->subMeshes[s], mat, depth};
            const bool clear = mat->surface() == Material::Surface::Transparent;
            (clear ? transparent : opaque).push_back(d);
            const float width = clear ? 0 : mat->getFloat(prop::Outline, lighting.outlineWidth);
            outline = std::max(outline, width);
            // Made now, so that the frame's own values below reach every program it draws with.
            m->toon(ToonPass::Colour, Impl::clips(*mat));
            if (width > 0)
                m->toon(ToonPass::Ink, Impl::clips(*mat));
        }
        bounded = m->include(world, *r, outline) && bounded;
    }
    const QVector4D c = camera.clearColor;
    const QRect whole(QPoint(0, 0), target.size());
    target.clear({c.x() * c.w(), c.y() * c.w(), c.z() * c.w(), c.w()},
                 bounded ? pixelsCovered(world, viewProjection, target.size()) : whole);

    std::sort(transparent.begin(), transparent.end(), [](const Draw& a, const Draw& b) { return a.depth > b.depth; });

    for (auto& program : m->programs) {
        if (!program)
            continue;
        program->bind();
        program->setUniformValue("uViewProjection", viewProjection);
        program->setUniformValue("uLight", lighting.direction.normalized());
        program->setUniformValue("uShadowTint", lighting.shadowTint);
        program->setUniformValue("uInk", lighting.ink);
    }
    gl->glEnable(GL_DEPTH_TEST);
    gl->glDepthFunc(GL_LEQUAL);
    gl->glEnable(GL_CULL_FACE);
    gl->glFrontFace(GL_CW);
    gl->glDisable(GL_BLEND);
    gl->glDepthMask(GL_TRUE);

    const SkinnedMeshRenderer* bound = nullptr;
    auto bind = [&](const Draw& d) {
        if (d.renderer != bound)
            m->bindRenderer(*d.renderer);
        bound = d.renderer;
    };
    for (const Draw& d : opaque) {
        bind(d);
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
        bind(d);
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
    m->skinning->moveToThread(thread);
    for (auto& [mesh, g] : m->meshes) {
        g->vao.moveToThread(thread);
        g->posedVao.moveToThread(thread);
    }
    m->gpu.handTo(thread);
}

} // namespace engine
