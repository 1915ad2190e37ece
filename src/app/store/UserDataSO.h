#pragma once
// The signed-in user's state and every user-side operation against the back end.

#include <QString>

class QuibixApp;

class UserDataSO {
public:
    explicit UserDataSO(QuibixApp& app) : app(app) {}

    // Identity and member profile: the few fields that the file cache reads.
    QString memberId;
    QString accessToken; ///< enciphered as stored; non-empty means signed in
    QString profileThumbnailUrl;
    QString profileThumbnailUpdatedTime;
    bool IsLogin() const { return !accessToken.isEmpty(); }

private:
    [[maybe_unused]] QuibixApp& app;
};
