#pragma once
// A catalogue sticker that plays one of the sample templates, for tests without a back end.
#include "app/records/Catalogue.h"

inline StickerData sampleSticker(const QString& id, const QString& bundle)
{
    StickerData s;
    s.id = id;
    s.bundleId = bundle;
    s.name = bundle;
    return s;
}
