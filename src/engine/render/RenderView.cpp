/*
 * Each `changed` of the target schedules an update of the item, and the scene graph then calls
 * `updatePaintNode`, which wraps the target's GL texture in a node.
 */
#include "engine/render/RenderView.h"

#include <QQuickWindow>
#include <QSGSimpleTextureNode>
#include <QSGTexture>
#include <QtQml/qqml.h>

namespace engine {

RenderView::RenderView(QQuickItem* parent) : QQuickItem(parent)
{
    // Without this flag the scene graph never calls `updatePaintNode`.
    setFlag(ItemHasContents, true);
}

void RenderView::setTarget(RenderTarget* target)
{
    if (m_target == target)
        return;
    // Otherwise the previous target would go on repainting this item; on the first call the
    // connection is empty and this does nothing.
    disconnect(m_changed);
    m_target = target;
    if (target)
        m_changed = connect(target, &RenderTarget::changed, this, &QQuickItem::update);
    emit targetChanged();
    update();
}

QSGNode* RenderView::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    if (!m_target || !window()) {
        delete old;
        return nullptr;
    }
    auto* node = static_cast<QSGSimpleTextureNode*>(old);
    if (!node) {
        node = new QSGSimpleTextureNode;
        // The node deletes the old wrapper when a new one is set.
        node->setOwnsTexture(true);
    }
    QSGTexture* current = node->texture();
    const auto* native = current ? current->nativeInterface<QNativeInterface::QSGOpenGLTexture>() : nullptr;
    // GL can reuse a freed name, so the size is compared too.
    if (!native || native->nativeTexture() != m_target->textureId() || current->textureSize() != m_target->size()) {
        // The scene graph wraps our texture; the target keeps owning the GL object.
        node->setTexture(QNativeInterface::QSGOpenGLTexture::fromNative(
            m_target->textureId(), window(), m_target->size(), QQuickWindow::TextureHasAlphaChannel));
    }
    node->setRect(boundingRect());
    // A new frame keeps the same texture name and rectangle, so only this mark gets it redrawn.
    node->markDirty(QSGNode::DirtyMaterial);
    return node;
}

void registerRenderView()
{
    qmlRegisterType<RenderView>("Quibix.Engine", 1, 0, "RenderView");
    qmlRegisterUncreatableType<RenderTarget>("Quibix.Engine", 1, 0, "RenderTarget", "made by the engine");
}

} // namespace engine
