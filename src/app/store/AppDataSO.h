#pragma once
// The app's resource catalogues: basic data, AR resources, sticker tags and stickers,
// characters, the county table and the hair mapping.
#include "app/avatar/HairMapping.h"
#include "app/records/Responses.h"

#include <QHash>

class QuibixApp;

/// Where the basic data came from: the packaged catalogue or the server.
enum class AppDataSource { Local = 0, Remote = 1 };

class AppDataSO {
public:
    explicit AppDataSO(QuibixApp& app) : app(app) {}

    AppDataSource source = AppDataSource::Local;
    /// The outfit codes that selfie avatars wear when none is chosen.
    DefaultAppearance DefaultClothes;
    /// Hair name to the kind of each material slot of that haircut.
    QHash<QString, QList<MaterialType>> HairShaderMappingData;
    /// Coupons are switched on for the app.
    bool a_couponMechanism = false;

private:
    [[maybe_unused]] QuibixApp& app;
};
