#pragma once
// The app's resource catalogues: basic data, AR resources, sticker tags and stickers,
// characters, the county table and the hair mapping.

class QuibixApp;

class AppDataSO {
public:
    explicit AppDataSO(QuibixApp& app) : app(app) {}

    /// Coupons are switched on for the app.
    bool a_couponMechanism = false;

private:
    [[maybe_unused]] QuibixApp& app;
};
