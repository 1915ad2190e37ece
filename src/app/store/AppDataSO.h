#pragma once
// The app's resource catalogues: basic data, AR resources, sticker tags and stickers,
// characters, the county table and the hair mapping.

class QuibixApp;

/// Where the basic data came from: the packaged catalogue or the server.
enum class AppDataSource { Local = 0, Remote = 1 };

class AppDataSO {
public:
    explicit AppDataSO(QuibixApp& app) : app(app) {}

    AppDataSource source = AppDataSource::Local;
    /// Coupons are switched on for the app.
    bool a_couponMechanism = false;

private:
    [[maybe_unused]] QuibixApp& app;
};
