/*
 * Drives the sticker store and its checkout through a Journey, as shared steps for journey tests.
 * Browsing, filling in the invoice and paying by card go through taps and typing on named
 * controls, while a pending order can be put straight into the user data. The steps build on each
 * other: opening the confirm page first opens the store, picks a set and waits for its preview. A
 * step that cannot reach its page or control returns null or false, so callers must check before
 * going on. What the back end received is read from the sandbox's control endpoints, not from the
 * app.
 */
#include "journeys/StoreOrders.h"

#include "app/QuibixApp.h"
#include "app/store/UserDataSO.h"
#include "screens/shop/purchase/UICreditWebviewPanel.h"
#include "screens/shop/purchase/UIIPStoreStickerConfirmPanel.h"
#include "screens/shop/purchase/UIIPStoreStickerOptionPanel.h"
#include "screens/shop/store/UIStickerIpStorePanel.h"
#include "support/Journey.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>

void preparePendingOrder(Journey& j, const QString& sGroupId)
{
    auto order = std::make_shared<LocalTempStickerOrderData>();
    order->stickerType = StickerType::LINE;
    order->sGroupId = sGroupId;
    order->tabType = IPStoreTabs::Main_Line;
    order->avatarIds = {QStringLiteral("1")};
    order->englishTitle = order->title = QStringLiteral("Quibix_") + j.app().UserData().MemberId();
    // The map is still empty for 3001 and holds one picture for 3002, so the first is filled
    // yellow and the second cyan, which keeps the two apart.
    for (const char* id : {"3001", "3002"}) {
        StickerData sticker;
        sticker.id = QString::fromLatin1(id);
        order->stickerDatas.push_back(sticker);
        QImage picture(64, 64, QImage::Format_ARGB32);
        picture.fill(order->thumbnails.empty() ? Qt::yellow : Qt::cyan);
        order->thumbnails.insert_or_assign(sticker.id, picture);
        order->stickerRecords.insert_or_assign(sticker.id, QStringLiteral("1"));
    }
    j.app().UserData().SetCurrentStickerOrder(order);
}

// Matches by prefix, so a POST to a longer path that begins with `path` counts too. Bodies keep
// the order of the log.
QStringList bodiesPosted(Journey& j, const QString& path)
{
    QStringList bodies;
    for (const QJsonValue& entry : j.sandbox()->call("GET", QStringLiteral("/control/log")).json().array())
        if (entry[QStringLiteral("method")] == QStringLiteral("POST") &&
            entry[QStringLiteral("path")].toString().startsWith(path))
            bodies.push_back(entry[QStringLiteral("body")].toString());
    return bodies;
}

UIStickerIpStorePanel* openStore(Journey& j, const QString& channelBtn)
{
    j.tap(QStringLiteral("m_StickerIpBtn"));
    if (!j.waitForControl(channelBtn))
        return nullptr;
    j.tap(channelBtn);
    if (!j.waitForPanel("UIStickerIpStorePanel", 3000))
        return nullptr;
    auto* store = j.app().GetCachedPanel<UIStickerIpStorePanel>();
    // The outcome of this wait is not passed on: a non-null result means the page opened, not that
    // its current tab has rows.
    j.waitUntil(
        [&] { return !j.isShown(QStringLiteral("UILoadingMask")) && store->rowCount(store->curIpStoreTab) > 0; }, 3000);
    return store;
}

bool pick(Journey& j, const QString& button, int n)
{
    j.tap(button);
    const QString option = QStringLiteral("option-") + QString::number(n);
    if (!j.waitForControl(option))
        return false;
    j.tap(option);
    // The first option stands for the whole list, so its going away shows the list has closed,
    // whichever `n` was tapped.
    return j.waitUntil([&] { return !j.isShown(QStringLiteral("option-0")); });
}

bool waitForPreview(Journey& j)
{
    if (!j.waitForPanel("UIIPStoreStickerOptionPanel", 5000))
        return false;
    auto* preview = j.app().GetCachedPanel<UIIPStoreStickerOptionPanel>();
    return j.waitUntil([&] {
        // The panel can be up before its preview is drawn, and a tap on its buttons counts once
        // the mask is gone and the panel takes input.
        return preview->m_StickerPreview.visible() && !j.isShown(QStringLiteral("UILoadingMask")) &&
               preview->Interactable();
    });
}

UIIPStoreStickerConfirmPanel* openConfirm(Journey& j, const QString& sGroupId)
{
    if (!openStore(j))
        return nullptr;
    const QString tile = QStringLiteral("setTile_") + sGroupId;
    if (!j.waitForControl(tile))
        return nullptr;
    j.tap(tile);
    if (!waitForPreview(j))
        return nullptr;
    j.tap(QStringLiteral("m_OrangeBtn"));
    if (!j.waitForControl(QStringLiteral("m_ConfirmBtn")))
        return nullptr;
    j.tap(QStringLiteral("m_ConfirmBtn"));
    if (!j.waitForPanel("UIIPStoreStickerConfirmPanel", 3000))
        return nullptr;
    auto* confirm = j.app().GetCachedPanel<UIIPStoreStickerConfirmPanel>();
    j.waitUntil([&] { return !confirm->m_BuyBtn.text().isEmpty(); }, 3000);
    return confirm;
}

bool fillInvoice(Journey& j)
{
    j.type(QStringLiteral("m_BuyerNameInput"), QStringLiteral("Mia Chen"));
    j.type(QStringLiteral("m_EmailInput"), QStringLiteral("mia@example.com"));
    // The district is tried after the county list has closed; a failed county pick ends the step
    // there.
    if (!pick(j, QStringLiteral("m_CountyBtn")) || !pick(j, QStringLiteral("m_DistrictBtn")))
        return false;
    j.type(QStringLiteral("m_AddressInput"), QStringLiteral("12 Harbour Road, 3F"));
    return true;
}

UICreditWebviewPanel* waitForCardForm(Journey& j, int maxFrames)
{
    if (!j.waitForPanel("UICreditWebviewPanel", maxFrames))
        return nullptr;
    auto* card = j.app().GetCachedPanel<UICreditWebviewPanel>();
    // The panel opens ahead of its page, so the form counts as ready when the decline button's
    // markup is found in it.
    return j.waitForPage(card->m_WebView, QStringLiteral("id=\"decline\"")) ? card : nullptr;
}

bool tapCardButton(Journey& j, UICreditWebviewPanel* card, QPointF button)
{
    // A tap may not take effect at once, so it is repeated up to five times until the web view
    // hides.
    for (int attempt = 0; attempt < 5; ++attempt) {
        j.tapAt(QStringLiteral("m_WebView"), button);
        if (j.waitUntil([&] { return !card->m_WebView.visible(); }, 300))
            return true;
    }
    return false;
}

std::pair<int, int> placedOrders(Journey& j)
{
    int free = 0, priced = 0;
    const QJsonObject orders = j.sandbox()->call("GET", QStringLiteral("/control/state/stickerOrders")).json().object();
    for (const QJsonValue& value : orders) {
        const QJsonObject order = value.toObject();
        if (!order.value(QStringLiteral("orderNo")).toString().startsWith(QLatin1String("IP")) ||
            !order.value(QStringLiteral("placed")).toBool())
            continue;
        // Orders priced 0, 0 and 120 give {2, 1}. A missing price reads as 0 and counts as free.
        ++(order.value(QStringLiteral("price")).toInt() == 0 ? free : priced);
    }
    return {free, priced};
}
