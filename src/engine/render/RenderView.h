#pragma once
// A Qt Quick item that shows a render target's texture as it is, without copying its pixels.
// Register it with registerRenderView() and set `target` from C++.
#include "engine/render/RenderTarget.h"

#include <QPointer>
#include <QQuickItem>

namespace engine {

class RenderView : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(engine::RenderTarget* target READ target WRITE setTarget NOTIFY targetChanged)
public:
    explicit RenderView(QQuickItem* parent = nullptr);

    RenderTarget* target() const { return m_target; }
    void setTarget(RenderTarget* target);

signals:
    void targetChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    QPointer<RenderTarget> m_target;
    QMetaObject::Connection m_changed;
};

/// Makes RenderView available to QML as `import Quibix.Engine 1.0` / `RenderView {}`.
void registerRenderView();

} // namespace engine
