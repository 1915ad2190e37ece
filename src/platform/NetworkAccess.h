#pragma once
// The network access that the app's requests go through. It counts the requests that still
// await their answer, so that whoever steps the app's clock by hand can see that the app is
// waiting on the network rather than on time.
#include <QNetworkAccessManager>

namespace platform {

class NetworkAccess final : public QNetworkAccessManager {
public:
    using QNetworkAccessManager::QNetworkAccessManager;
    /// The requests sent through any network access of this process that have not ended.
    static int awaited();

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* outgoingData) override;
};

} // namespace platform
