// quibix-preview MODEL [--texture FILE] [--motion FILE] [--time SECONDS] [--shape NAME=WEIGHT]
//                [--size WxH] --out FILE.png
// Draws a model through the app's own importer, animation and renderer, framed whole from the
// front. Exit code 0, or 1 with the reason on standard error.
#include "engine/animation/ClipPose.h"
#include "engine/animation/Retarget.h"
#include "engine/import/Importer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ModelInstance.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

using namespace engine;

namespace {

struct Options {
    QString model, texture, motion, out;
    float time = 0;
    QList<QPair<QString, float>> shapes;
    QSize size{512, 768};
};

Options parse(const QStringList& args)
{
    QCommandLineParser p;
    p.addPositionalArgument("model", "FBX or glb file");
    p.addOption({"texture", "picture for every material", "file"});
    p.addOption({"motion", "clip file played on the model", "file"});
    p.addOption({"time", "seconds into the motion", "seconds", "0"});
    p.addOption({"shape", "blend shape weight", "name=weight"});
    p.addOption({"size", "picture size", "WxH", "512x768"});
    p.addOption({"out", "PNG to write", "file"});
    p.process(args);
    Options o;
    if (p.positionalArguments().size() != 1 || !p.isSet("out"))
        throw std::runtime_error("usage: quibix-preview MODEL [options] --out FILE.png");
    o.model = p.positionalArguments().front();
    o.texture = p.value("texture");
    o.motion = p.value("motion");
    o.out = p.value("out");
    bool ok = true;
    o.time = p.value("time").toFloat(&ok);
    if (!ok)
        throw std::runtime_error("--time needs a number of seconds");
    for (const QString& s : p.values("shape")) {
        const float w = s.section('=', 1).toFloat(&ok);
        if (!ok || !s.contains('='))
            throw std::runtime_error("--shape needs NAME=WEIGHT");
        o.shapes.append({s.section('=', 0, 0), w});
    }
    const QStringList wh = p.value("size").split('x');
    if (wh.size() != 2 || wh[0].toInt() <= 0 || wh[1].toInt() <= 0)
        throw std::runtime_error("--size needs WxH");
    o.size = {wh[0].toInt(), wh[1].toInt()};
    return o;
}

void dress(Node& root, const Options& o)
{
    if (!o.texture.isEmpty()) {
        QImage picture(o.texture);
        if (picture.isNull())
            throw std::runtime_error("cannot read the texture " + o.texture.toStdString());
        auto tex = std::make_shared<Texture>(picture);
        for (auto* r : root.getInChildren<SkinnedMeshRenderer>(true))
            for (std::size_t s = 0; s < r->materials().size(); ++s)
                r->ownMaterial(s).set(prop::Texture, tex);
    }
    for (const auto& [name, weight] : o.shapes) {
        bool found = false;
        for (auto* r : root.getInChildren<SkinnedMeshRenderer>(true))
            if (r->blendShapeIndex(name) >= 0) {
                r->setBlendShapeWeight(name, weight);
                found = true;
            }
        if (!found)
            throw std::runtime_error("the model has no blend shape " + name.toStdString());
    }
}

void animate(Node& root, const Model& model, const Options& o)
{
    if (o.motion.isEmpty()) {
        if (!model->clips.empty())
            applyClip(model->clips.front(), o.time, root);
        return;
    }
    Model motion = importModelFile(o.motion);
    if (motion->clips.empty())
        throw std::runtime_error("the motion file holds no clip");
    const HumanoidMotion m = HumanoidMotion::fromClip(motion, motion->clips.front());
    const Rig rig = Rig::of(root);
    rig.apply(m.sample(o.time));
}

Bounds boundsOf(const Node& root)
{
    Bounds all{QVector3D(INFINITY, INFINITY, INFINITY), QVector3D(-INFINITY, -INFINITY, -INFINITY)};
    for (auto* r : root.getInChildren<SkinnedMeshRenderer>(false)) {
        const Bounds b = r->bounds();
        all.min = QVector3D(std::min(all.min.x(), b.min.x()), std::min(all.min.y(), b.min.y()),
                            std::min(all.min.z(), b.min.z()));
        all.max = QVector3D(std::max(all.max.x(), b.max.x()), std::max(all.max.y(), b.max.y()),
                            std::max(all.max.z(), b.max.z()));
    }
    if (all.empty())
        throw std::runtime_error("the model shows nothing");
    return all;
}

int run(const Options& o)
{
    Model model = importModelFile(o.model);
    Node scene("scene");
    Node& character = scene.addChild(instantiate(model));
    dress(character, o);
    animate(character, model, o);
    const Bounds b = boundsOf(scene);

    Node& eye = scene.addChild(QStringLiteral("camera"));
    auto& camera = eye.add<Camera>();
    camera.projection = Camera::Projection::Orthographic;
    const float aspect = float(o.size.width()) / float(o.size.height());
    const QVector3D e = b.extents();
    camera.orthographicSize = std::max(e.y(), e.x() / aspect) * 1.08f;
    // Slightly from above, as the cast is shown everywhere in the app.
    const QVector3D dir = QQuaternion::fromEulerAngles(-7, 0, 0).rotatedVector({0, 0, -1});
    eye.setWorldPosition(b.center() - dir * (e.length() * 2 + 1));
    camera.lookAt(b.center());
    camera.farPlane = e.length() * 4 + 4;

    GpuContext gpu;
    Renderer renderer(gpu);
    renderer.lighting.outlineWidth = std::max(e.y(), 0.1f) * 0.006f;
    RenderTarget target(o.size * 2, 4);
    renderer.render(camera, scene, target);
    const QImage picture = target.readBack().scaled(o.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!picture.save(o.out))
        throw std::runtime_error("cannot write " + o.out.toStdString());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Drawing needs OpenGL, which the offscreen platform lacks: without a display, say so.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fprintf(stderr, "quibix-preview: needs a display; run it under xvfb-run\n");
        return 1;
    }
    prepareApplicationForRendering();
    QGuiApplication app(argc, argv);
    try {
        return run(parse(app.arguments()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quibix-preview: %s\n", e.what());
        return 1;
    }
}
