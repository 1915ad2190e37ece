#pragma once
// Store orders as the journeys prepare and inspect them.
#include <QString>
#include <QStringList>

class Journey;

/// A pending order of `sGroupId` as the set preview leaves it: two stickers with their pictures.
void preparePendingOrder(Journey& j, const QString& sGroupId);
/// The bodies that the app has posted to paths starting with `path`, from the sandbox's log.
QStringList bodiesPosted(Journey& j, const QString& path);
