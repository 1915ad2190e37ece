// quibix-preview MODEL [--texture FILE] [--motion FILE] [--time SECONDS] [--shape NAME=WEIGHT]
//                [--size WxH] [--duration SECONDS] [--frames DIR] [--joints FILE.json] [--check [--moving]]
//                --out FILE.png|FILE.gif
// Draws a model through the app's own importer, animation and renderer, framed whole from the
// front. With --out FILE.gif it draws the motion from --time on for --duration seconds at 20
// frames a second, as the app's GIF stickers are made; --frames DIR also writes those frames as
// PNG files. With a motion, --joints writes where each humanoid bone stands at each of those
// times and the model's bounds, and --check prints the bones that the motion drives and fails when, at --time, the
// posed meshes' lowest point stands more than 2 % of the model's height off where it stood at rest or a mesh node
// moved against its parent; with --moving (a motion that is under way at --time, as a walk is mid-stride, where
// feet of other shapes than the source's may reach past the floor that their joints keep) the floor is not
// checked. Exit code 0, or 1 with the reason on standard error.
#include "engine/animation/ClipPose.h"
#include "engine/animation/Retarget.h"
#include "engine/import/Importer.h"
#include "engine/media/GifEncoder.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ModelInstance.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>

using namespace engine;

namespace {

struct Options {
    QString model, texture, motion, out, framesDir, joints;
    bool check = false, moving = false;
    float time = 0;
    float duration = 2;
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
    p.addOption({"duration", "seconds of a GIF", "seconds", "2"});
    p.addOption({"frames", "folder for the GIF's frames as PNG files", "dir"});
    p.addOption({"joints", "JSON file of the humanoid bones' positions over the motion", "file"});
    p.addOption({"check", "check that the motion keeps the feet on the floor and the meshes on their bones"});
    p.addOption({"moving", "with --check, the motion is under way at --time: leave out the floor"});
    p.addOption({"out", "PNG or GIF to write", "file"});
    p.process(args);
    Options o;
    if (p.positionalArguments().size() != 1 || !p.isSet("out"))
        throw std::runtime_error("usage: quibix-preview MODEL [options] --out FILE.png|FILE.gif");
    o.model = p.positionalArguments().front();
    o.texture = p.value("texture");
    o.motion = p.value("motion");
    o.out = p.value("out");
    bool ok = true;
    o.time = p.value("time").toFloat(&ok);
    if (!ok)
        throw std::runtime_error("--time needs a number of seconds");
    o.duration = p.value("duration").toFloat(&ok);
    if (!ok || o.duration <= 0 || o.duration > 60)
        throw std::runtime_error("--duration needs a number of seconds up to 60");
    o.framesDir = p.value("frames");
    o.joints = p.value("joints");
    o.check = p.isSet("check");
    o.moving = p.isSet("moving");
    if (o.moving && !o.check)
        throw std::runtime_error("--moving goes with --check");
    if ((o.check || !o.joints.isEmpty()) && o.motion.isEmpty())
        throw std::runtime_error("--check and --joints go with a --motion");
    if (!o.framesDir.isEmpty() && !o.out.endsWith(".gif", Qt::CaseInsensitive))
        throw std::runtime_error("--frames goes with a GIF --out");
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

// Poses the model at any time of its motion: the model's own first clip, or a humanoid motion
// from another file retargeted onto it.
class Animator {
public:
    Animator(Node& root, const Model& model, const Options& o) : m_root(root), m_model(model)
    {
        if (o.motion.isEmpty())
            return;
        Model motion = importModelFile(o.motion);
        if (motion->clips.empty())
            throw std::runtime_error("the motion file holds no clip");
        m_motion = HumanoidMotion::fromClip(motion, motion->clips.front());
        m_rig = Rig::of(root);
    }
    const Rig* rig() const { return m_rig ? &*m_rig : nullptr; }
    void pose(float time)
    {
        if (m_motion)
            m_rig->apply(m_motion->sample(time));
        else if (!m_model->clips.empty())
            applyClip(m_model->clips.front(), time, m_root);
    }

private:
    Node& m_root;
    const Model& m_model;
    std::optional<HumanoidMotion> m_motion;
    std::optional<Rig> m_rig;
};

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

// The times that a GIF's frames show.
std::vector<float> frameTimes(const Options& o)
{
    std::vector<float> times;
    const int last = int(std::lround(o.duration * 20));
    for (int i = 0; i <= last; ++i)
        times.push_back(o.time + float(i) * 0.05f);
    return times;
}

void writeJoints(const Options& o, Animator& animator, const Node& model)
{
    QJsonArray frames;
    for (float t : frameTimes(o)) {
        animator.pose(t);
        const Bounds box = boundsOf(model);
        QJsonObject frame{
            {"time", t},
            {"bounds", QJsonArray{box.min.x(), box.min.y(), box.min.z(), box.max.x(), box.max.y(), box.max.z()}}};
        for (int b = 0; b < BoneCount; ++b)
            if (const Node* n = animator.rig()->bone(Bone(b))) {
                const QVector3D p = n->worldPosition();
                frame[boneName(Bone(b))] = QJsonArray{p.x(), p.y(), p.z()};
            }
        frames.append(frame);
    }
    QFile out(o.joints);
    const QByteArray json = QJsonDocument(QJsonObject{{"frames", frames}}).toJson();
    if (!out.open(QIODevice::WriteOnly) || out.write(json) != json.size())
        throw std::runtime_error("cannot write " + o.joints.toStdString());
}

// What the model looks like at rest: the floor its meshes stand on, its height and where each mesh
// node sits against its parent.
struct Rest {
    float floor = 0, height = 0;
    std::vector<std::pair<const Node*, Transform>> parts;
};

// Prints the bones and fails when the posed meshes left the floor or a mesh left its bone. The
// meshes, not the joints, tell: retargeting itself sets where the foot joints stand.
void check(const Rest& rest, const Rig& rig, const Node& model, bool floor)
{
    for (int b = 0; b < BoneCount; ++b)
        std::printf("%s: %s\n", boneName(Bone(b)), rig.bone(Bone(b)) ? qPrintable(rig.bone(Bone(b))->name()) : "-");
    const float off = std::abs(boundsOf(model).min.y() - rest.floor) / rest.height;
    int moved = 0;
    for (const auto& [node, local] : rest.parts)
        moved += !(node->local().translation == local.translation && node->local().rotation == local.rotation &&
                   node->local().scale == local.scale);
    std::printf("lowest point off its rest floor: %.4f of the height\nmesh nodes off their bones: %d\n", double(off),
                moved);
    if (floor && off > 0.02f)
        throw std::runtime_error("the motion takes the model off its floor");
    if (moved > 0)
        throw std::runtime_error("the motion takes a mesh off its bone");
}

void writeGif(const Options& o, const std::function<QImage(float)>& draw)
{
    std::vector<QImage> frames;
    for (float t : frameTimes(o))
        frames.push_back(draw(t));
    if (!o.framesDir.isEmpty()) {
        if (!QDir().mkpath(o.framesDir))
            throw std::runtime_error("cannot make " + o.framesDir.toStdString());
        for (std::size_t i = 0; i < frames.size(); ++i)
            if (!frames[i].save(QDir(o.framesDir).filePath(QString("frame_%1.png").arg(i, 3, 10, QChar('0')))))
                throw std::runtime_error("cannot write the frames in " + o.framesDir.toStdString());
    }
    QFile out(o.out);
    const QByteArray gif = encodeGif(frames);
    if (!out.open(QIODevice::WriteOnly) || out.write(gif) != gif.size())
        throw std::runtime_error("cannot write " + o.out.toStdString());
}

int run(const Options& o)
{
    Model model = importModelFile(o.model);
    Node scene("scene");
    Node& character = scene.addChild(instantiate(model));
    dress(character, o);
    Animator animator(character, model, o);
    Rest rest;
    if (animator.rig()) {
        const Bounds at = boundsOf(character);
        rest.floor = at.min.y();
        rest.height = at.max.y() - at.min.y();
        for (const auto* r : character.getInChildren<SkinnedMeshRenderer>(true))
            rest.parts.emplace_back(&r->node(), r->node().local());
    }
    if (!o.joints.isEmpty())
        writeJoints(o, animator, character);
    animator.pose(o.time);
    if (o.check)
        check(rest, *animator.rig(), character, !o.moving);
    // Framed on the first pose, so that the motion moves within a still picture.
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
    const auto draw = [&](float time) {
        animator.pose(time);
        renderer.render(camera, scene, target);
        return target.readBack().scaled(o.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    if (o.out.endsWith(".gif", Qt::CaseInsensitive)) {
        writeGif(o, draw);
        return 0;
    }
    if (!draw(o.time).save(o.out))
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
