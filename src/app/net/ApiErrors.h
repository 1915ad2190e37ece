#pragma once
// The failures of the back-end client.
#include <QString>

#include <stdexcept>

/// A sent request that ended badly: status 400 or above, no response (0), or a response that
/// could not be received whole. `text` is the body as it came.
class RequestError : public std::runtime_error {
public:
    RequestError(qint64 code, QString body, const QString& what)
        : std::runtime_error(what.toStdString()), responseCode(code), text(std::move(body))
    {}
    qint64 responseCode;
    QString text;
};

/// A download-URL route that got no answer, or an answer without a URL.
class APIException : public std::runtime_error {
public:
    APIException() : std::runtime_error("APIException") {}
};

/// A route that needs an answer got none (the user declined the retry, or the network failed).
class MissingResponseError : public std::runtime_error {
public:
    explicit MissingResponseError(const char* route) : std::runtime_error(std::string(route) + ": no response") {}
};

/// A problem with the scan-platform file of one avatar.
class VrcFileException : public std::runtime_error {
public:
    VrcFileException(const QString& avatarId, const QString& message)
        : std::runtime_error(QStringLiteral("AvatarId: %1, Error: %2").arg(avatarId, message).toStdString())
    {}
};
