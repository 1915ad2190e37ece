#pragma once
// An off-screen picture to draw into: multisampled colour and depth, resolved into a texture that
// Qt Quick can show (StageView) and that can be read back. Its pixels are premultiplied, with a
// transparent background where nothing was drawn. Make its GpuContext current before use.
#include <QImage>
#include <QObject>
#include <QOpenGLFramebufferObject>
#include <QRect>
#include <QSize>
#include <QVector4D>

#include <memory>
#include <optional>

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
    /// Binds for drawing and clears to `colour` (premultiplied) what the last frame drew and
    /// `area`, where this frame will draw (pixels, top row first); the rest already holds
    /// `colour`. Drawing and the resolve keep to that region until `resolve`.
    void clear(const QVector4D& colour, const QRect& area);
    /// Resolves the samples into the texture and tells viewers that the picture changed.
    void resolve();
    /// The picture with straight alpha, top row first.
    QImage readBack();
    /// The pixels that can differ from a transparent background: those the last frame drew, or
    /// all of them when the background is not transparent. A view need show no more.
    QRect shownArea() const;

signals:
    void changed();

private:
    QSize m_size;
    int m_samples;
    std::unique_ptr<QOpenGLFramebufferObject> m_multisampled;
    std::unique_ptr<QOpenGLFramebufferObject> m_resolved;
    // What `clear` last cleared to, what may differ from it, and the region of this frame.
    std::optional<QVector4D> m_clearColour;
    QRect m_drawn, m_region;
};

} // namespace engine
