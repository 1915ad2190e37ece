// Where the model shows through the stage's camera, and the gestures that move, turn and scale it.
#include "app/QuibixApp.h"
#include "app/ui/UIManager.h"
#include "app/ui/overlays/UIMainCameraBackground.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SkinnedMeshRenderer.h"
#include "screens/shoot/ARVideoManager.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

const engine::Camera* ARVideoManager::recordCamera() const
{
    return m_ArSession ? &m_ArSession->camera() : m_MainCamera;
}

void ARVideoManager::KeepFeetAbove(double share)
{
    m_FeetLine = share;
    FrameFeet();
}

void ARVideoManager::FrameFeet()
{
    if (!m_MainCamera)
        return;
    double share = m_FeetLine;
    const QSize view = m_Stage.viewSize();
    const FittedPicture& picture = app.uiManager().mainCameraBackground()->m_Picture;
    if (picture.visible() && !picture.envelope() && !view.isEmpty() && picture.aspectRatio() > 0) {
        // The picture spans `shown` of the view's height about its middle.
        const double shown = view.width() / picture.aspectRatio() / view.height();
        share = std::min(share, 0.5 + (m_PictureFloor - 0.5) * shown);
    }
    // Looking level from `distance`, the camera sees `seen` metres of height at the model, and
    // shows a point `below` metres under itself at 0.5 + below / seen of the view's height.
    engine::Node& node = m_MainCamera->node();
    QVector3D at = node.local().translation;
    const double distance = std::abs(at.z());
    const double seen = 2 * distance * std::tan(qDegreesToRadians(m_MainCamera->fieldOfView / 2));
    const float height = float(std::min<double>(m_MainCameraHeight, m_FeetHeight + seen * (share - 0.5)));
    if (height != at.y()) {
        at.setY(height);
        node.setLocalPosition(at);
    }
}

std::optional<std::pair<double, double>> ARVideoManager::ModelRows() const
{
    const engine::Camera* camera = recordCamera();
    const engine::Node* model = heldModel();
    if (!camera || !model || !m_CurrentModel->activeInHierarchy())
        return std::nullopt;
    // Heights on the view do not depend on its width: the camera's field of view is vertical.
    const QMatrix4x4 toScreen = camera->projectionMatrix(1) * camera->view();
    float top = -INFINITY, feet = INFINITY;
    for (const auto* r : model->getInChildren<engine::SkinnedMeshRenderer>(false)) {
        const engine::Bounds b = r->bounds();
        if (b.empty())
            continue;
        top = std::max(top, toScreen.map(QVector3D(b.center().x(), b.max.y(), b.center().z())).y());
        feet = std::min(feet, toScreen.map(QVector3D(b.center().x(), b.min.y(), b.center().z())).y());
    }
    if (!std::isfinite(top) || !std::isfinite(feet))
        return std::nullopt;
    return std::pair((1 - top) / 2, (1 - feet) / 2);
}

std::optional<QRectF> ARVideoManager::FloorRing(float aspect) const
{
    const engine::Camera* camera = recordCamera();
    if (!camera || !heldModel() || !m_CurrentModel->activeInHierarchy() || m_WaitForSurface || aspect <= 0)
        return std::nullopt;
    const engine::Node& eye = camera->node();
    const QVector3D feet = m_CurrentModel->worldPosition();
    if (QVector3D::dotProduct(feet - eye.worldPosition(), eye.worldRotation().rotatedVector({0, 0, -1})) < 0.1f)
        return std::nullopt; // behind the camera
    // The ring is a circle on the floor: its outline through the camera, point by point.
    const QMatrix4x4 toScreen = camera->projectionMatrix(aspect) * camera->view();
    const float radius = m_FloorRingRadius * m_CurrentModel->local().scale.x();
    double left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
    for (int i = 0; i < 32; ++i) {
        const float turn = float(i) * float(M_PI) / 16;
        const QVector3D p = toScreen.map(feet + QVector3D(std::cos(turn), 0, std::sin(turn)) * radius);
        left = std::min(left, (p.x() + 1) / 2.0), right = std::max(right, (p.x() + 1) / 2.0);
        top = std::min(top, (1 - p.y()) / 2.0), bottom = std::max(bottom, (1 - p.y()) / 2.0);
    }
    // Seen almost level the ring would shrink to a line: it keeps some depth, about its middle.
    const double depth = std::max(bottom - top, m_FloorRingDepth * (right - left) * aspect);
    const double middle = (top + bottom) / 2;
    return QRectF(QPointF(left, middle - depth / 2), QPointF(right, middle + depth / 2));
}

void ARVideoManager::DragModel(QPointF delta, QSizeF view)
{
    const engine::Camera* camera = recordCamera();
    if (!m_CurrentModel || !m_CurrentModel->activeInHierarchy() || !camera || view.isEmpty())
        return;
    // Through the camera to the screen and along the drag.
    const float aspect = float(view.width() / view.height());
    const QMatrix4x4 toScreen = camera->projectionMatrix(aspect) * camera->view();
    QVector3D p = toScreen.map(m_CurrentModel->worldPosition());
    p += QVector3D(float(2 * delta.x() / view.width()), float(-2 * delta.y() / view.height()), 0);
    // In AR onto the surface under that point; elsewhere, or off every surface, at the same depth.
    QVector3D onSurface;
    if (m_Mode == ARVideoMode::AR &&
        getARRaycastPostion({(p.x() + 1) / 2 * view.width(), (p.y() + 1) / 2 * view.height()}, view, onSurface)) {
        m_CurrentModel->setWorldPosition(onSurface);
        updatePlansMaterial(m_Hits.front().trackableId);
        return;
    }
    m_CurrentModel->setWorldPosition(toScreen.inverted().map(p));
}

void ARVideoManager::RotateModel(float degrees)
{
    if (!m_CurrentModel || !m_CurrentModel->activeInHierarchy())
        return;
    // About the model's own upright axis, pointing down so that positive turns clockwise.
    m_CurrentModel->setLocalRotation(m_CurrentModel->local().rotation *
                                     QQuaternion::fromAxisAndAngle(0, -1, 0, degrees));
}

void ARVideoManager::ScaleModel(float rate)
{
    if (!m_CurrentModel || !m_CurrentModel->activeInHierarchy())
        return;
    const float scale = std::clamp(m_CurrentModel->local().scale.x() * rate, m_MinScale, m_MaxScale);
    m_CurrentModel->setLocalScale({scale, scale, scale});
}
