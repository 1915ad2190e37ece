#pragma once
// What the store files share: reading a failed request's error body, and the one guard that
// turns a failure into a log line. Internal to src/app/store/.
#include "app/AppLogger.h"
#include "app/net/ApiCallback.h"
#include "app/records/Appearance.h"

#include <QString>

#include <algorithm>
#include <exception>
#include <numeric>
#include <optional>
#include <vector>

namespace store {

/// The body text of a failed request that reached the operation with an answer (an error body
/// from the server); nothing for any other failure.
std::optional<QString> errorBodyOf(std::exception_ptr e);

/// The server's error body read from `text`; throws JsonReadError when it is not JSON.
std::optional<ErrorData> readError(const QString& text);

/// `ErrorData.Message` of the body when it has an error, else the whole body text.
QString messageOrText(const QString& text);

/// The error's `message` when the body has one that is not empty.
std::optional<QString> nonEmptyMessage(const QString& text);

/// What a refused sticker order shows: the server's message, else `Error_SendStickerOrderFailed`,
/// also for an error page that is not JSON.
QString orderRefusal(const QString& text);

/// Sorts `list` by `before`, keeping the order of equal elements (the server's order).
template <typename T, typename Before> void stableSort(std::vector<T>& list, Before before)
{
    std::vector<std::size_t> order(list.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (before(list[a], list[b]))
            return true;
        if (before(list[b], list[a]))
            return false;
        return a < b;
    });
    std::vector<T> sorted;
    sorted.reserve(list.size());
    for (std::size_t i : order)
        sorted.push_back(std::move(list[i]));
    list = std::move(sorted);
}

/// Where an avatar's or an appearance item's file lives in the file cache.
QString vrcFilePath(IAvatarVrcData& avatar);
QString metaAvatarFilePath(const IAvatarMetaData& avatar);
QString appearanceFilePath(const AvatarAppearanceData& item);

/// Logs the server's message of a failed request (when its error body has one) to the server
/// log, then the failure itself at CRITICAL.
void logWithServerMessage(std::exception_ptr e);

/// Logs `e` at `level` (no custom keys) and swallows it.
inline void log(LogLevel level, std::exception_ptr e)
{
    AppLogger::LogException(level, e);
}

/// Raised when an operation that changes something got no answer at all.
class NoAnswer : public std::runtime_error {
public:
    explicit NoAnswer(const char* what) : std::runtime_error(what) {}
};

} // namespace store
