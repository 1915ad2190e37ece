// Sticker credits: LINE packages of 8, 16 and 24, the GIF credit products, and the countdown of
// the free GIF credit.
#include "app/net/API.h"
#include "app/net/API_Stickers.h"
#include "app/store/StoreSupport.h"
#include "app/store/UserDataSO.h"
#include "engine/loop/Calendar.h"

#include <QDateTime>

#include <algorithm>

namespace {
// Matched as a case-sensitive part of the product name, so a longer name containing it also marks
// the free product.
const QString kFreeProduct = QStringLiteral("gif_free");

qint64 nowUtc()
{
    return engine::calendar().secsSinceEpoch();
}
} // namespace

// Refreshes the LINE package counts. After a failure the default counts are written in place of
// the old ones, unless the sign-in changed while waiting.
QCoro::Task<> UserDataSO::UpdateStickerCredit()
{
    const int generation = m_SignInGeneration;
    GetStickerCreditResponse counts;
    try {
        auto res = co_await API::GetStickeCredit();
        if (!res)
            throw store::NoAnswer("no LINE credits");
        counts = *res;
    } catch (...) {
        store::log(LogLevel::CRITICAL, std::current_exception());
    }
    if (generation == m_SignInGeneration)
        SetUserStickerCredits(counts);
}

// Merges the GIF products into gifCredits, one entry per amount, and records their counts. The
// generation check comes before the first write, so an answer for an earlier sign-in changes
// nothing.
QCoro::Task<> UserDataSO::UpdateStickerCreditGif()
{
    const int generation = m_SignInGeneration;
    try {
        auto res = co_await API::GetGifStickerCredit();
        if (!res)
            throw store::NoAnswer("no GIF credits");
        if (generation != m_SignInGeneration)
            co_return;
        for (StickerCreditData product : res->products.value_or(std::vector<StickerCreditData>{})) {
            product.stickerType = StickerType::GIF;
            if (product.productName.contains(kFreeProduct, Qt::CaseSensitive)) {
                // The countdown is stored with the time it was received, so the remainder can be
                // worked out later. cowntDownData gets the same values, which keeps RedPointShow
                // in step with the product.
                product.SetRecordTime(nowUtc(), res->countDownTime, true);
                cowntDownData.SetRecordTime(nowUtc(), res->countDownTime, true);
            } else {
                product.SetRecordTime(0, res->countDownTime, false);
            }
            SetStickerCreditCount(StickerType::GIF, product.amount, product.record);
            // The amount is the key: a second answer with amount 8 replaces the held entry for 8
            // and does not add another.
            auto held = std::ranges::find_if(gifCredits, [&](const StickerCreditData& c) {
                return c.stickerType == StickerType::GIF && c.amount == product.amount;
            });
            if (held != gifCredits.end())
                *held = product;
            else
                gifCredits.push_back(product);
            store::stableSort(
                gifCredits, [](const StickerCreditData& a, const StickerCreditData& b) { return a.amount < b.amount; });
            // Each of the two order tables is restored only where it has no entry for this amount,
            // so an order already in memory is not overwritten.
            for (bool ipTable : {false, true}) {
                const auto& table = ipTable ? DIpTempStickerOrder : DTempStickerOrder;
                if (!table.contains({StickerType::GIF, product.amount}))
                    restoreTempStickerOrder(StickerType::GIF, product.amount, ipTable);
            }
        }
    } catch (...) {
        store::log(LogLevel::CRITICAL, std::current_exception());
        gifCredits.clear();
    }
}

// Refreshes the countdown alone and leaves the products untouched. A missing answer and a failure
// both reset it.
QCoro::Task<> UserDataSO::UpdateStickerFreeContDown()
{
    try {
        auto res = co_await API::GetGifStickerCredit_CountDwonOnly();
        if (res)
            cowntDownData.SetRecordTime(nowUtc(), res->countDownTime, true);
        else
            cowntDownData.SetRecordTime(0, 0, false);
    } catch (...) {
        store::log(LogLevel::CRITICAL, std::current_exception());
        cowntDownData.SetRecordTime(0, 0, false);
    }
}

void UserDataSO::SetUserStickerCredits(const GetStickerCreditResponse& res)
{
    SetStickerCreditCount(StickerType::LINE, 8, res.animated_8);
    SetStickerCreditCount(StickerType::LINE, 16, res.animated_16);
    SetStickerCreditCount(StickerType::LINE, 24, res.animated_24);
}

void UserDataSO::SetStickerCreditCount(StickerType creditType, int credit, int count)
{
    DStickerCredit[{creditType, credit}] = count;
}

// The free GIF product is counted by time, not by its stored number: with 90 left on the countdown
// the result is 0, and once the remainder is 0 it is 1. Other credits come from the table.
int UserDataSO::GetStickerCreditCount(StickerType creditType, int credit) const
{
    if (creditType == StickerType::GIF) {
        const auto product = std::ranges::find(gifCredits, credit, &StickerCreditData::amount);
        if (product != gifCredits.end() && product->IsFree)
            return product->GetReminingTime(nowUtc()) == 0 ? 1 : 0;
    }
    // Uses find because operator[] would insert a missing key and is not available in a const
    // method. Unknown credits count as 0.
    const auto it = DStickerCredit.find({creditType, credit});
    return it == DStickerCredit.end() ? 0 : it->second;
}

// A remainder of zero is not enough by itself; the countdown must also be marked as free.
bool UserDataSO::RedPointShow() const
{
    return cowntDownData.IsFree && cowntDownData.GetReminingTime(nowUtc()) == 0;
}
