#pragma once
// The signed-in user's state and every user-side operation against the back end.

class QuibixApp;

class UserDataSO {
public:
    explicit UserDataSO(QuibixApp& app) : app(app) {}

private:
    [[maybe_unused]] QuibixApp& app;
};
