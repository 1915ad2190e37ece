#include "platform/NetworkAccess.h"

#include <QNetworkReply>

#include <memory>
#include <utility>

namespace platform {
namespace {
// Requests are sent and answered on the main thread only.
int g_Awaited = 0;
} // namespace

int NetworkAccess::awaited()
{
    return g_Awaited;
}

QNetworkReply* NetworkAccess::createRequest(Operation op, const QNetworkRequest& request, QIODevice* outgoingData)
{
    QNetworkReply* reply = QNetworkAccessManager::createRequest(op, request, outgoingData);
    ++g_Awaited;
    // A reply ends once: when it finishes, or when it is destroyed unfinished.
    auto counted = std::make_shared<bool>(true);
    auto end = [counted] {
        if (std::exchange(*counted, false))
            --g_Awaited;
    };
    QObject::connect(reply, &QNetworkReply::finished, end);
    QObject::connect(reply, &QObject::destroyed, end);
    return reply;
}

} // namespace platform
