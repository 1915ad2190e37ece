#pragma once
// What the steps of the sticker-set wizard share: where each stands among them, the one
// question before leaving it, the catalogue of an order's type, rendering the thumbnails an
// order lacks, and the texts of the page that says an order was received (a store set's too).
#include "app/records/StickerOrders.h"
#include "app/ui/UIPanelType.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <vector>

class ButtonState;
class LabelState;
class QuibixApp;

/// The steps an order of `type` goes through, in order: a LINE set also gets a cover and a name.
std::vector<UIPanelType> wizardSteps(StickerType type);

/// Where a step stands in the wizard, as the top bar's step dashes show it: how many steps the
/// order in progress goes through and which of them this one is, counted from 1.
class WizardPlace : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a wizard step")
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(int step READ step NOTIFY changed)
public:
    WizardPlace(QObject* owner, const QString& name);
    /// Places `step` among the steps of `order`; without an order there are none to show.
    void show(UIPanelType step, const LocalTempStickerOrderData* order);
    int count() const { return m_Count; }
    int step() const { return m_Step; }

signals:
    void changed();

private:
    int m_Count = 0;
    int m_Step = 0;
};

/// The catalogue that an order of `type` chooses from.
const std::vector<StickerData>& stickerCatalogue(QuibixApp* app, StickerType type);

/// Asks whether to leave the wizard. Leaving runs `beforeLeaving`, drops the order in progress
/// (it stays stored as its package's unfinished order) and goes home closing the stack.
void askToLeaveWizard(QuibixApp* app, std::function<void()> beforeLeaving);

/// Renders the thumbnail of each of `stickerIds` on the sticker stage, in that order, and keeps
/// it in the order. A sticker that left the catalogue or cannot be captured gets none.
QCoro::Task<> captureThumbnails(QuibixApp* app, std::shared_ptr<LocalTempStickerOrderData> order,
                                QStringList stickerIds);

/// The order-received page's message and button for an order of `type`; logs the page.
void showOrderReceived(StickerType type, LabelState& message, ButtonState& button);

/// Holds the loading mask for a scope, so that every way out releases it.
class LoadingMaskScope {
public:
    explicit LoadingMaskScope(QuibixApp* app);
    ~LoadingMaskScope();
    LoadingMaskScope(const LoadingMaskScope&) = delete;
    LoadingMaskScope& operator=(const LoadingMaskScope&) = delete;

private:
    QuibixApp* m_App;
};
