#include "journeys/StoreOrders.h"

#include "app/QuibixApp.h"
#include "app/store/UserDataSO.h"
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

QStringList bodiesPosted(Journey& j, const QString& path)
{
    QStringList bodies;
    for (const QJsonValue& entry : j.sandbox()->call("GET", QStringLiteral("/control/log")).json().array())
        if (entry[QStringLiteral("method")] == QStringLiteral("POST") &&
            entry[QStringLiteral("path")].toString().startsWith(path))
            bodies.push_back(entry[QStringLiteral("body")].toString());
    return bodies;
}
