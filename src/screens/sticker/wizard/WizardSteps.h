#pragma once
// What the steps of the sticker-set wizard share: the one question before leaving it, the
// catalogue of an order's type, rendering the thumbnails an order lacks, and the texts of the
// page that says an order was received (a store set's too).
#include "app/records/StickerOrders.h"

#include <QCoroTask>

#include <functional>
#include <memory>
#include <vector>

class ButtonState;
class LabelState;
class QuibixApp;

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
