#include "app/ui/widgets/StageView.h"

#include "engine/render/LiveStage.h"

#include <QQuickWindow>
#include <QSGSimpleTextureNode>
#include <QSGTexture>

StageView::StageView(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
}

StageView::~StageView()
{
    if (m_stage)
        m_stage->setShownIn(this, false);
}

QObject* StageView::stage() const
{
    return m_stage;
}

void StageView::setStage(QObject* stage)
{
    auto* live = qobject_cast<engine::LiveStage*>(stage);
    if (live == m_stage)
        return;
    disconnect(m_changed);
    if (m_stage)
        m_stage->setShownIn(this, false);
    m_stage = live;
    // Asked for as the stage begins a frame, so that the window's wait passes beside the drawing.
    if (live)
        m_changed = connect(live, &engine::LiveStage::drawing, this, &QQuickItem::update);
    tellStage();
    emit stageChanged();
    update();
}

void StageView::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    tellStage();
}

void StageView::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged || change == ItemSceneChange)
        tellStage();
}

void StageView::tellStage()
{
    if (!m_stage)
        return;
    const bool shown = isVisible() && window() != nullptr;
    // A hidden view leaves the size to another view that shows the stage.
    if (shown || !m_stage->shown()) {
        const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
        m_stage->setViewSize((size() * ratio).toSize());
    }
    m_stage->setShownIn(this, shown);
}

QSGNode* StageView::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    engine::RenderTarget* target = m_stage ? m_stage->target() : nullptr;
    if (!target || !window()) {
        delete old;
        return nullptr;
    }
    auto* node = static_cast<QSGSimpleTextureNode*>(old);
    if (!node) {
        node = new QSGSimpleTextureNode;
        node->setOwnsTexture(true);
    }
    QSGTexture* current = node->texture();
    const auto* native = current ? current->nativeInterface<QNativeInterface::QSGOpenGLTexture>() : nullptr;
    if (!native || native->nativeTexture() != target->textureId() || current->textureSize() != target->size()) {
        // The scene graph wraps the stage's texture; the stage keeps owning the GL object.
        node->setTexture(QNativeInterface::QSGOpenGLTexture::fromNative(target->textureId(), window(), target->size(),
                                                                        QQuickWindow::TextureHasAlphaChannel));
    }
    // Only what the stage drew is blended into the window; the rest of its picture is clear.
    const QRect shown = target->shownArea();
    const qreal sx = width() / target->size().width(), sy = height() / target->size().height();
    node->setSourceRect(shown);
    node->setRect(QRectF(shown.x() * sx, shown.y() * sy, shown.width() * sx, shown.height() * sy));
    node->markDirty(QSGNode::DirtyMaterial);
    return node;
}
