#pragma once
// A subject drawn live: on every frame of the loop while a view shows it, the stage draws its
// subject through its camera into a target of the view's pixel size. Screens own one for each 3D
// area they show and hand it to a `StageView`. The subject and camera must outlive the stage or
// be cleared first.
#include "engine/render/RenderTarget.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Material.h"

#include <QObject>
#include <QSet>
#include <QSize>

#include <future>
#include <memory>
#include <optional>

class QOffscreenSurface;
class QThread;

namespace engine {

class GpuContext;
class Renderer;

class LiveStage : public QObject {
    Q_OBJECT
public:
    explicit LiveStage(QObject* parent = nullptr);
    ~LiveStage() override;

    /// What to draw and through which camera; null for either draws nothing.
    void setSubject(const Node* subject, const Camera* camera);
    /// The view's size in device pixels; the target follows it.
    void setViewSize(QSize pixels);
    QSize viewSize() const { return m_viewSize; }
    /// Drawing happens only while shown.
    void setShown(bool shown);
    bool shown() const { return m_shown; }
    /// Whether `view` shows the stage: it is shown while any view does, so that a screen can
    /// show it from under a sheet that shows it too.
    void setShownIn(const QObject* view, bool shown);
    /// Makes the context, the renderer and the target on a thread of their own, with one empty
    /// frame of the camera's clear colour. A software driver takes a tenth of a second over
    /// those before anything is drawn, which the screen that opens with the stage would wait
    /// for. The target waits for the view's size, when none is set yet. Until they are ready,
    /// frames draw nothing, as before the first frame.
    void prepare();
    /// Takes over the context, renderer and target that `other` made or is making, when this
    /// stage has none of its own yet: a stage prepared as the app starts lends its context to
    /// the first screen with a stage, which does not exist yet at that time.
    void adopt(LiveStage& other);

    /// The latest picture, or null before the first frame drawn.
    RenderTarget* target() const { return m_target.get(); }
    /// Draws one frame now, as the loop does while shown; nothing while `prepare` is under way.
    void draw();
    /// The latest picture read back (straight alpha), or a null picture before the first frame.
    QImage picture();

signals:
    /// A frame begins to draw; its picture is in the target before the event loop runs again.
    /// A view asks its window for a frame here rather than at `changed`: the window waits a few
    /// milliseconds before it draws a frame asked for, and that wait then passes while the stage
    /// draws instead of after it.
    void drawing();
    /// A new picture is in the target.
    void changed();

private:
    struct Prepared {
        std::unique_ptr<GpuContext> gpu;
        std::unique_ptr<Renderer> renderer;
        std::unique_ptr<RenderTarget> target;
    };
    /// What the target is made for: it is given once the stage knows its view's size.
    struct Sizing {
        QSize size;
        QVector4D clearColour;
    };
    static Prepared prepareOn(std::shared_ptr<QOffscreenSurface> surface, QThread* owner, std::future<Sizing> sizing,
                              TexturePtr picture);
    /// Gives the preparation its target's size once there is one.
    void sendSizing();
    void makeRenderer();

    const Node* m_subject = nullptr;
    const Camera* m_camera = nullptr;
    QSize m_viewSize;
    bool m_shown = false;
    QSet<const QObject*> m_views;
    int m_update = -1;
    std::unique_ptr<GpuContext> m_gpu;
    std::unique_ptr<Renderer> m_renderer;
    std::unique_ptr<RenderTarget> m_target;
    std::future<Prepared> m_prepared;
    std::optional<std::promise<Sizing>> m_sizing; ///< while the preparation waits for a size
    // Kept here as well, so that the surface goes on this thread whatever the preparing one did.
    std::shared_ptr<QOffscreenSurface> m_preparedSurface;
};

} // namespace engine
