#pragma once
// Renders the sample cast with the app's engine: a sticker template on the app's sticker stage,
// die-cut and captioned as the app finishes its stickers, or a figure of the cast alone in a pose
// of its motions, seen whole or close on its head.
#include "app/records/StickerTemplate.h"
#include "engine/animation/Retarget.h"
#include "engine/import/Importer.h"
#include "engine/render/Renderer.h"

#include <QDir>
#include <QImage>
#include <QStringList>

class StickerStage;

#include <map>
#include <memory>

namespace art {

/// Who stands in a picture: a model of the cast, with parts that bind to its skeleton (a
/// haircut and an outfit on a selfie body), scaled to `height` metres unless that is 0.
struct Figure {
    QString model;       ///< relative to the cast, "characters/mia_maple.glb"
    QStringList parts;   ///< relative to the cast, bound to the model's bones by name
    float height = 1.7f; ///< head-top height on the stage, 0 to keep the model's own
    QImage texture{};    ///< the model's own in place of the one beside it (a selfie's painted face)
};

/// How a still is filmed: the share of its motion, and the camera's aim and half height.
struct Shot {
    QString motion;      ///< cast motion name, "wave"
    float share = 0.25f; ///< 0 the motion's start, 1 its end
    QVector3D target{0, 0.9f, 0};
    float halfHeight = 1.05f;
};

/// The languages that words in pictures come in, as sticker captions name them.
const QStringList& languages();
/// A picture with words in it, once in each of `languages()`.
using Worded = std::map<QString, QImage>;

class Studio {
public:
    Studio(const QDir& cast, const QDir& templates);
    ~Studio();

    /// The sticker of template `name` at its key frame, each slot played by its figure of
    /// `players`, finished with its die-cut edge and its caption; `side` pixels square. The scene
    /// is filmed once.
    Worded sticker(const QString& name, const std::vector<Figure>& players, int side);
    /// The sticker of template `name` played through once in `frames` frames that loop, framed
    /// whole as the app's GIF stickers are, each finished with its caption in `language`.
    std::vector<QImage> animation(const QString& name, const std::vector<Figure>& players, int side, int frames,
                                  const QString& language);
    /// `figure` alone in `shot`, on a transparent ground; `side` pixels square.
    QImage still(const Figure& figure, const Shot& shot, int side);

    StickerTemplate stickerTemplate(const QString& name) const;
    /// The cast's catalogue, licensed or scanned character `id` at a sticker's height.
    Figure castFigure(const QString& id) const;
    /// The path of the cast's file or folder `relative`.
    QString castPath(const QString& relative) const { return m_cast.filePath(relative); }

private:
    std::unique_ptr<engine::Node> instance(const Figure& figure);
    std::shared_ptr<const engine::HumanoidMotion> motion(const QString& name);
    /// A frame and the share of its height below which it is to be cleared (1: none).
    struct Filmed {
        QImage frame;
        float cut = 1;
    };
    /// Places the template's scene on `stage`, each slot played by its figure of `players`.
    void cast(StickerStage& stage, const StickerTemplate& t, const std::vector<Figure>& players);
    Filmed film(const StickerTemplate& t, const std::vector<Figure>& players, float share, int side, bool sticker);

    QDir m_cast, m_templates;
    engine::GpuContext m_gpu;
    engine::Renderer m_renderer;
    std::map<QString, engine::Model> m_models;
    std::map<QString, std::shared_ptr<const engine::HumanoidMotion>> m_motions;
};

} // namespace art
