#pragma once
// An off-screen picture to draw into: multisampled colour and depth, resolved into a texture that
// Qt Quick can show (StageView) and that can be read back. Its pixels are premultiplied, with a
// transparent background where nothing was drawn. Make its GpuContext current before use.
#include <QImage>
#include <QObject>
#include <QOpenGLFramebufferObject>
#include <QSize>

#include <memory>

namespace engine {

class RenderTarget : public QObject {
    Q_OBJECT
public:
    RenderTarget(QSize size, int samples = 4, QObject* parent = nullptr);
    ~RenderTarget() override;

    QSize size() const { return m_size; }
    int samples() const { return m_samples; }
    /// The GL texture of the resolved picture, for a window's scene graph.
    unsigned textureId() const { return m_resolved->texture(); }

    /// Binds the multisampled buffer for drawing.
    void bindForDrawing();
    /// Resolves the samples into the texture and tells viewers that the picture changed.
    void resolve();
    /// The picture with straight alpha, top row first.
    QImage readBack();

signals:
    void changed();

private:
    QSize m_size;
    int m_samples;
    std::unique_ptr<QOpenGLFramebufferObject> m_multisampled;
    std::unique_ptr<QOpenGLFramebufferObject> m_resolved;
};

} // namespace engine
