/*
 * Turns sticker templates and cast figures into pictures. A figure's models are loaded and
 * textured, put on a StickerStage with the motion each controller names, posed at a share of that
 * motion, rendered and read back. Stickers and stills go through film, which renders a single
 * frame, while animation keeps one stage and poses it anew for each frame. Imported models and
 * motions stay in the Studio's maps, so later pictures that use them skip the import.
 */
#include "Studio.h"

#include "engine/render/GpuContext.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Material.h"
#include "engine/scene/ModelInstance.h"
#include "engine/scene/SkinnedMeshRenderer.h"
#include "screens/sticker/stage/StickerPicture.h"
#include "screens/sticker/stage/StickerStage.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <stdexcept>

namespace art {

namespace {

QByteArray readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return f.readAll();
}

// The motion a template's controller names by its cast path, "cast/motions/wave".
QString motionName(const QString& castPath)
{
    // "cast/motions/wave" gives "wave". A name without a slash comes back whole, which is why a
    // Shot can name its motion plainly.
    return castPath.section(QLatin1Char('/'), -1);
}

// Avatars and their parts arrive as FBX with their picture beside them, named by the JSON there;
// `own`, when given, takes its place.
void paintFromBeside(engine::Node& node, const QString& modelPath, QImage own = {})
{
    const QFileInfo model(modelPath);
    // Other formats keep the materials they were imported with, and `own` has no effect on them.
    if (model.suffix() != QLatin1String("fbx"))
        return;
    QImage image = std::move(own);
    if (image.isNull()) {
        const QFileInfoList notes = model.dir().entryInfoList({QStringLiteral("*.json")}, QDir::Files);
        if (notes.isEmpty())
            throw std::runtime_error("no JSON beside " + modelPath.toStdString());
        // Malformed JSON or a missing "texture" gives an empty name here and not an error. No
        // image loads from that, and the check below reports it.
        const QString texture = QJsonDocument::fromJson(readFile(notes.front().filePath()))
                                    .object()
                                    .value(QLatin1String("texture"))
                                    .toString();
        image = QImage(model.dir().filePath(texture));
    }
    if (image.isNull())
        throw std::runtime_error("cannot read the texture beside " + modelPath.toStdString());
    // A single Texture serves all the material slots, so the picture is held once per call.
    const auto shared = std::make_shared<engine::Texture>(image);
    for (auto* mesh : node.getInChildren<engine::SkinnedMeshRenderer>(true))
        for (std::size_t i = 0; i < mesh->materials().size(); ++i)
            mesh->ownMaterial(i).set(engine::prop::Texture, engine::MaterialValue(engine::TexturePtr(shared)));
}

} // namespace

const QStringList& languages()
{
    static const QStringList all = {QStringLiteral("zh"), QStringLiteral("en"), QStringLiteral("ja")};
    return all;
}

// The renderer is built from m_gpu, so m_gpu has to stay declared before it in the class.
Studio::Studio(const QDir& cast, const QDir& templates) : m_cast(cast), m_templates(templates), m_renderer(m_gpu) {}

Studio::~Studio() = default;

StickerTemplate Studio::stickerTemplate(const QString& name) const
{
    return parseStickerTemplate(readFile(m_templates.filePath(name + QStringLiteral(".json"))), name);
}

Figure Studio::castFigure(const QString& id) const
{
    QString model = QStringLiteral("characters/%1.glb").arg(id);
    // Each pass replaces the path just while nothing exists at it. A licensed character misses as
    // .glb, gets the licensed path in the first pass and keeps it in the second. The scanned path
    // is the last resort and is returned unchecked, so an unknown id also ends up there.
    for (const char* folder : {"licensed", "scanned"})
        if (!m_cast.exists(model))
            model = QStringLiteral("%1/%2/model.fbx").arg(QLatin1String(folder), id);
    return {model, {}, 1.7f};
}

std::unique_ptr<engine::Node> Studio::instance(const Figure& figure)
{
    auto load = [this](const QString& relative) -> const engine::Model& {
        auto it = m_models.find(relative);
        // Models are cached by their path relative to the cast. The returned reference stays valid
        // as more are added, since a std::map does not move its elements.
        if (it == m_models.end())
            it = m_models.emplace(relative, engine::importModelFile(m_cast.filePath(relative))).first;
        return it->second;
    };
    std::unique_ptr<engine::Node> body = engine::instantiate(load(figure.model));
    paintFromBeside(*body, m_cast.filePath(figure.model), figure.texture);
    // Parts are skinned to the body's joints by name, as the app binds haircuts and outfits.
    for (const QString& relative : figure.parts) {
        // The part's own node tree lasts for this pass of the loop. What stays is a new renderer
        // under the body, with the part's mesh and materials but bound to the body's joints.
        std::unique_ptr<engine::Node> part = engine::instantiate(load(relative));
        for (auto* mesh : part->getInChildren<engine::SkinnedMeshRenderer>(true)) {
            engine::Node& holder = body->addChild(relative);
            auto& bound = holder.add<engine::SkinnedMeshRenderer>(mesh->mesh(), mesh->materials());
            // The result is compared as a count of joints that found no bone: if it equals the
            // number of joints, nothing matched. A part that misses just some of them is accepted.
            if (bound.bindBones(*body) == int(mesh->mesh()->jointNames.size()))
                throw std::runtime_error(relative.toStdString() + " binds to none of the body's bones");
            paintFromBeside(holder, m_cast.filePath(relative));
        }
    }
    return body;
}

std::shared_ptr<const engine::HumanoidMotion> Studio::motion(const QString& name)
{
    auto it = m_motions.find(name);
    if (it == m_motions.end()) {
        const engine::Model clip = engine::importModelFile(m_cast.filePath(QStringLiteral("motions/%1.glb").arg(name)));
        if (clip->clips.empty())
            throw std::runtime_error("the motion " + name.toStdString() + " has no clip");
        // Just the file's first clip is used, and the converted motion is shared by pointer
        // between the cache and the characters that play it.
        it = m_motions
                 .emplace(name, std::make_shared<engine::HumanoidMotion>(
                                    engine::HumanoidMotion::fromClip(clip, clip->clips.front())))
                 .first;
    }
    return it->second;
}

void Studio::cast(StickerStage& stage, const StickerTemplate& t, const std::vector<Figure>& players)
{
    if (players.size() != t.characters.size())
        throw std::runtime_error("the sticker " + t.name.toStdString() + " has " + std::to_string(t.characters.size()) +
                                 " slots, not " + std::to_string(players.size()));
    stage.spawnScene(t);
    // A slot gets one character per controller, so two controllers put two instances of the same
    // figure on the stage.
    for (std::size_t s = 0; s < t.characters.size(); ++s)
        for (const StickerController& c : t.characters[s].controllers) {
            const Figure& figure = players[s];
            // The figure's height acts as a switch here: above 0 the slot's normalizeHeight
            // applies, otherwise both scaling arguments are off and the model keeps its size. The
            // value itself counts in still(), which copies it into the slot.
            stage.addCharacter(int(s), instance(figure), c, motion(motionName(c.motion)),
                               figure.height > 0 ? t.characters[s].normalizeHeight : 0,
                               figure.height > 0 && t.normalizeCharacter, false, IKAvatarType::Normal);
        }
}

// The template on the app's sticker stage, each slot played by its figure of `players`. A sticker's
// scene is finished and framed as the app frames its still stickers; a still keeps its own shot.
Studio::Filmed Studio::film(const StickerTemplate& t, const std::vector<Figure>& players, float share, int side,
                            bool sticker)
{
    // The root is declared before the stage that refers to it, so it is destroyed after it.
    engine::Node root(QStringLiteral("ARSticker"));
    StickerStage stage(root);
    cast(stage, t, players);
    float cut = 1;
    if (sticker) {
        stage.finishScene();
        cut = stage.frameStill(share);
    }
    stage.poseThrough(share);
    engine::RenderTarget target(QSize(side, side), 4);
    m_renderer.render(*stage.camera(), root, target);
    return {target.readBack(), cut};
}

std::vector<QImage> Studio::animation(const QString& name, const std::vector<Figure>& players, int side, int frames,
                                      const QString& language)
{
    const StickerTemplate t = stickerTemplate(name);
    engine::Node root(QStringLiteral("ARSticker"));
    StickerStage stage(root);
    cast(stage, t, players);
    stage.finishScene();
    const StickerFinisher finish(QSize(side, side), t.stickerPrefab.caption, language);
    engine::RenderTarget target(QSize(side, side), 4);
    std::vector<QImage> played;
    // A negative count would turn into a huge unsigned size, hence the clamp. With 0 frames or
    // fewer the loop does not run and the result is empty.
    played.reserve(std::size_t(std::max(frames, 0)));
    // The last frame stops short of the end, which is the start again: the loop has no stutter.
    for (int f = 0; f < frames; ++f) {
        // With 4 frames the shares are 0, 0.25, 0.5 and 0.75.
        stage.poseThrough(float(f) / float(frames));
        m_renderer.render(*stage.camera(), root, target);
        played.push_back(finish(target.readBack()));
    }
    return played;
}

Worded Studio::sticker(const QString& name, const std::vector<Figure>& players, int side)
{
    const StickerTemplate t = stickerTemplate(name);
    // Turns the key frame's time into a share of the sticker's length: 1.5 of 6 gives 0.25. The
    // one frame filmed here is finished once per language, all with the same cut.
    const Filmed filmed = film(t, players, t.keyFrameTime / t.seconds(), side, true);
    Worded finished;
    for (const QString& language : languages())
        finished[language] =
            StickerFinisher(QSize(side, side), t.stickerPrefab.caption, language, filmed.cut)(filmed.frame);
    return finished;
}

QImage Studio::still(const Figure& figure, const Shot& shot, int side)
{
    // A template of one slot and no caption, filmed as the stickers are: 7 degrees off level.
    StickerTemplate t;
    t.name = QStringLiteral("still");
    t.normalizeCharacter = true;
    StickerCharacterData slot;
    slot.normalizeHeight = figure.height;
    StickerController controller;
    controller.motion = shot.motion;
    slot.controllers.push_back(controller);
    t.characters.push_back(slot);
    StickerCamera& camera = t.stickerPrefab.camera;
    camera.target = shot.target;
    // Raised 0.49 at a distance of 4, the camera looks down by the angle whose tangent is 0.1225,
    // about 7 degrees. Change both numbers together to keep the angle.
    camera.position = shot.target + QVector3D(0, 0.49f, 4);
    camera.orthographicSize = shot.halfHeight;
    // Filmed at twice the side and scaled down smoothly, so a 512 pixel still is rendered at 1024
    // and its edges come out softer.
    const QImage frame = film(t, {figure}, shot.share, side * 2, false).frame;
    return frame.convertToFormat(QImage::Format_ARGB32)
        .scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace art
