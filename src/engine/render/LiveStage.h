#pragma once
// A subject drawn live: on every frame of the loop while a view shows it, the stage draws its
// subject through its camera into a target of the view's pixel size. Screens own one for each 3D
// area they show and hand it to a `StageView`. The subject and camera must outlive the stage or
// be cleared first.
#include "engine/render/RenderTarget.h"
#include "engine/scene/Camera.h"

#include <QObject>
#include <QSize>

#include <memory>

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

    /// The latest picture, or null before the first frame drawn.
    RenderTarget* target() const { return m_target.get(); }
    /// Draws one frame now, as the loop does while shown.
    void draw();
    /// The latest picture read back (straight alpha), or a null picture before the first frame.
    QImage picture();

signals:
    /// A new picture is in the target.
    void changed();

private:
    const Node* m_subject = nullptr;
    const Camera* m_camera = nullptr;
    QSize m_viewSize;
    bool m_shown = false;
    int m_update = -1;
    std::unique_ptr<GpuContext> m_gpu;
    std::unique_ptr<Renderer> m_renderer;
    std::unique_ptr<RenderTarget> m_target;
};

} // namespace engine
