#pragma once
// Shows a live 3D stage in a layout: `StageView { stage: root.panel.stage }`. The view tells its
// stage how many pixels to draw and whether anyone sees it, and shows each new picture without
// copying it.
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace engine {
class LiveStage;
}

class StageView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// An engine::LiveStage, owned by the screen.
    Q_PROPERTY(QObject* stage READ stage WRITE setStage NOTIFY stageChanged)
public:
    explicit StageView(QQuickItem* parent = nullptr);
    ~StageView() override;

    QObject* stage() const;
    void setStage(QObject* stage);

signals:
    void stageChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void tellStage();

    QPointer<engine::LiveStage> m_stage;
    QMetaObject::Connection m_changed;
};
