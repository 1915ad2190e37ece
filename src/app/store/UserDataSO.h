#pragma once
// The signed-in user's state and every user-side operation against the back end.
#include <QCoroTask>
#include <QString>

class QuibixApp;
struct LoginResponse;

class UserDataSO {
public:
    explicit UserDataSO(QuibixApp& app) : app(app) {}

    /// The signed-in member; empty when signed out.
    QString memberId;
    /// The tokens, enciphered with the member cipher; empty when signed out.
    QString accessToken;
    QString refreshToken;
    /// The user's scan platform account, in plain text.
    QString vrcId;
    QString vrcPassword;
    QString vrcEmail;
    /// The member's profile photo, as the file cache reads it.
    QString profileThumbnailUrl;
    QString profileThumbnailUpdatedTime;

    bool IsLogin() const { return !accessToken.isEmpty(); }
    /// Coupons are switched on for this user.
    bool couponMechanism = false;
    /// Keeps the member id and both tokens enciphered, also in the player preferences.
    void SetUserToken(const LoginResponse* response);
    /// Signs the store out: every user field, list and stored preference goes.
    QCoro::Task<> ClearUserData();

private:
    QuibixApp& app;
};
