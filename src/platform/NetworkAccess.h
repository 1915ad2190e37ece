#pragma once
// The network access that the app's requests go through. It refuses every address that the
// transport rule does not allow, the targets of redirects included, with a reply that fails as
// a lost connection would, so that each caller answers it with its usual failure. It counts the
// requests that still await their answer, so that whoever steps the app's clock by hand can see
// that the app is waiting on the network rather than on time.
#include <QNetworkAccessManager>

class QNetworkReply;

namespace platform {

class NetworkAccess final : public QNetworkAccessManager {
public:
    using QNetworkAccessManager::QNetworkAccessManager;
    /// The requests sent through any network access of this process that have not ended.
    static int awaited();
    /// A failed reply as it may be logged: the error's name and code, the HTTP status and the
    /// address without its query. Never Qt's error text, which repeats the whole address.
    static QString describeFailure(const QNetworkReply& reply);

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* outgoingData) override;
};

} // namespace platform
