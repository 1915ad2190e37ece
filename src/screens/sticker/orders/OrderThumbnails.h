#pragma once
// A placed order's sticker picture that the back end lacks, rendered again on the device from the
// catalogue sticker and the avatars it was ordered with, and uploaded to the order so that the
// next listing has it.
#include "app/records/StickerOrders.h"

#include <QCoroTask>
#include <QImage>

class QuibixApp;

/// The rendered picture, uploaded for orders of type 1 (the user's own sets) and 2 (store sets),
/// shown only for any other type. A null picture when the sticker can no longer be rendered
/// (no detail entry, or the sticker or an avatar of its combination is gone). Fails when the
/// stage fails, no upload address comes back or the upload fails.
QCoro::Task<QImage> restoreOrderThumbnail(QuibixApp* app, StickerOrderData order, QString stickerId, StickerType type);
