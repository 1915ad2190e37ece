#pragma once
// Store orders as the journeys prepare, place and inspect them: the steps from home to a set's
// confirmation, the invoice form and the card provider's page. A step answers whether it came
// through rather than failing the test, so that the fault sweep, whose faults stop steps, can
// use it too.
#include <QPointF>
#include <QString>
#include <QStringList>

#include <utility>

class Journey;
class UICreditWebviewPanel;
class UIIPStoreStickerConfirmPanel;
class UIStickerIpStorePanel;

/// A pending order of `sGroupId` as the set preview leaves it: two stickers with their pictures.
void preparePendingOrder(Journey& j, const QString& sGroupId);
/// The bodies that the app has posted to paths starting with `path`, from the sandbox's log.
QStringList bodiesPosted(Journey& j, const QString& path);
/// The store orders that the sandbox holds as placed (a free one once ordered, a priced one
/// once paid, or at once without the card option), counted as {free, priced}.
std::pair<int, int> placedOrders(Journey& j);

/// The store of one channel, reached from home by the store entry and `channelBtn`.
UIStickerIpStorePanel* openStore(Journey& j, const QString& channelBtn = QStringLiteral("m_StickerIpLineBtn"));
/// Waits until the set preview has drawn the avatar in the set and takes taps.
bool waitForPreview(Journey& j);
/// From home to the confirmation of the LINE set `sGroupId`: the store, the set's tile, its
/// preview, and Next there, where the pending order is made.
UIIPStoreStickerConfirmPanel* openConfirm(Journey& j, const QString& sGroupId);
/// Picks option `n` (from 0) of the shared list that `button` opens.
bool pick(Journey& j, const QString& button, int n = 0);
/// Fills the electronic invoice with a buyer, an e-mail and an address picked from the lists.
bool fillInvoice(Journey& j);
/// The card page once the provider's form has drawn, within `maxFrames` for the page to come.
UICreditWebviewPanel* waitForCardForm(Journey& j, int maxFrames = 10000);
// Where the sandbox's card form puts its buttons: centred, this far above the page's foot.
constexpr QPointF kPayButton(0, 116);
constexpr QPointF kDeclineButton(0, 44);
/// Taps a button of the card form until the provider's last page has named the outcome. The
/// page lays itself out in the web engine's own process, on its own time: a tap that comes
/// before it can be hit lands nowhere and is given again.
bool tapCardButton(Journey& j, UICreditWebviewPanel* card, QPointF button);
