// The avatar combinations already ordered per sticker, for LINE and GIF: a sticker may be
// ordered only once with the same avatars.
#include "app/net/API.h"
#include "app/net/API_Stickers.h"
#include "app/store/StoreSupport.h"
#include "app/store/UserDataSO.h"

#include <QRegularExpression>

#include <stdexcept>

// Loads the whole table for one sticker type and replaces the old one. On a failure, or when the
// answer has no records, the earlier combinations stay in force; the error is only logged.
QCoro::Task<> UserDataSO::UpdateStickerVerifyRecords(StickerType stickerType)
{
    const int generation = m_SignInGeneration;
    try {
        if (stickerType == StickerType::GIF) {
            auto res = co_await API::GetStickerVerifyGifRecords();
            // Thrown into the catch below, so that a missing answer is logged like a failed call.
            if (!res)
                throw store::NoAnswer("no GIF combinations");
            if (res->recordsDetail && generation == m_SignInGeneration)
                DStickerVerifyGifRecords = std::move(*res->recordsDetail);
        } else {
            auto res = co_await API::GetStickerVerifyRecords();
            if (!res)
                throw store::NoAnswer("no LINE combinations");
            if (res->multiRecords && generation == m_SignInGeneration)
                DStickerVerifyRecords = std::move(*res->multiRecords);
        }
    } catch (...) {
        store::log(LogLevel::ERROR, std::current_exception());
    }
}

// Compares the whole combination as one text, so avatar order and letter case count: a1,b2 does
// not match b2,a1. A sticker without records gives false.
bool UserDataSO::IsSelectedStickerRecordExist(StickerType recordType, const QString& stickerId,
                                              const QString& avatarIds) const
{
    const auto& records = recordType == StickerType::GIF ? DStickerVerifyGifRecords : DStickerVerifyRecords;
    const QStringList* combinations = records.find(stickerId);
    return combinations && combinations->contains(avatarIds, Qt::CaseSensitive);
}

// True when some combination of the sticker consists of this one avatar alone, however often it is
// repeated. For a1, the combination a1,a1 counts and a1,b2 does not.
bool UserDataSO::IsSelectedStickerRecordExistSingleAvatar(StickerType recordType, const QString& stickerId,
                                                          const std::optional<QString>& avatarId) const
{
    // Letters and digits only. This keeps out the comma, which separates the ids in a combination,
    // and an empty id.
    static const QRegularExpression idPattern(QStringLiteral("^[a-zA-Z0-9]+$"));
    try {
        // A missing or malformed id is thrown and caught on the spot, so it is logged and the
        // answer is false.
        if (!avatarId || !idPattern.match(*avatarId).hasMatch())
            throw std::invalid_argument("avatarId is not vaild");
    } catch (...) {
        store::log(LogLevel::CRITICAL, std::current_exception());
        return false;
    }
    const auto& records = recordType == StickerType::GIF ? DStickerVerifyGifRecords : DStickerVerifyRecords;
    const QStringList* combinations = records.find(stickerId);
    if (!combinations)
        return false;
    for (const QString& combination : *combinations) {
        // A quick filter before the split. It also lets through an id that is only part of a
        // longer one, such as a1 in a10, which the comparison of whole parts then rejects.
        if (!combination.contains(*avatarId, Qt::CaseSensitive))
            continue;
        const QStringList parts = combination.split(QLatin1Char(','));
        if (std::ranges::all_of(parts,
                                [&](const QString& p) { return p.compare(*avatarId, Qt::CaseInsensitive) == 0; }))
            return true;
    }
    return false;
}
