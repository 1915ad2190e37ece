// Four small services of the app data store: the county table for postal addresses, the hair
// material mapping, the GIF search and the current AI-card campaign.
#include "app/AppLogger.h"
#include "app/CSVReader.h"
#include "app/QuibixApp.h"
#include "app/Settings.h"
#include "app/files/FileManager.h"
#include "app/net/API.h"
#include "app/net/API_Events.h"
#include "app/records/Json.h"
#include "app/store/AppDataSO.h"
#include "app/store/StoreSupport.h"
#include "platform/NetworkAccess.h"

#include <QCoroNetworkReply>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <stdexcept>

namespace {
/// Items of one GIF search page.
constexpr int Giphy_Limit = 24;
/// Seconds before a GIF search gives up.
constexpr int kGiphyTimeoutSeconds = 30;
} // namespace

// Collects the rows before it touches the held table, so a missing file or a line without one of
// the three columns throws while an earlier table is still in place.
QCoro::Task<> AppDataSO::InitCountyDistrictsData()
{
    QFile file(QStringLiteral(":/data/CountyDistrictData.csv"));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("the packaged county table is missing");
    std::vector<CountyRawData> rows;
    for (const CSVReader::Row& row : CSVReader::Read(QString::fromUtf8(file.readAll()))) {
        // Tests that the column exists, not that it holds text: an empty parentCode is valid and
        // marks a county.
        for (const char* column : {"Code", "Name", "parentCode"})
            if (!row.contains(QString::fromLatin1(column)))
                throw std::runtime_error("a county table line lacks a field");
        rows.emplace_back(row.value(QStringLiteral("Code")), row.value(QStringLiteral("Name")),
                          row.value(QStringLiteral("parentCode")));
    }
    // Replaces an earlier table with an empty one, since countyList is appended to below and a
    // second run would otherwise list its counties twice.
    countyDistrictsData.emplace();
    QHash<QString, std::vector<CountyRawData>> all, districts;
    QHash<QString, CountyRawData> counties;
    for (const CountyRawData& row : rows) {
        // A list per code, because codes have to be unique among counties only; a county and a
        // district that share one both land here.
        all[row.Code].push_back(row);
        if (row.parentCode.isEmpty()) {
            if (counties.contains(row.Code))
                throw std::runtime_error("two counties share one code");
            counties.insert(row.Code, row);
            countyDistrictsData->countyList.push_back(row);
        } else {
            // Filed under the parent's code, not its own. With the rows (A, no parent) and (B,
            // parent A), countyList holds A and districtsDict[A] holds B.
            districts[row.parentCode].push_back(row);
        }
    }
    countyDistrictsData->allCountyRawDict = std::move(all);
    countyDistrictsData->countiesDict = std::move(counties);
    countyDistrictsData->districtsDict = std::move(districts);
    co_return;
}

::CountyDistrictsData& AppDataSO::CountyDistrictsData()
{
    if (!countyDistrictsData)
        countyDistrictsData.emplace();
    return *countyDistrictsData;
}

QCoro::Task<> AppDataSO::InitHairMaterialMapping()
{
    hairMappingSO = co_await FileManager::LoadHairMappingSO();
    if (!hairMappingSO)
        co_return;
    for (const HairData& hair : hairMappingSO->HairList) {
        // QHash::insert would silently overwrite the earlier mapping, hence the check. The hash is
        // not emptied here, so names left by an earlier run count as duplicates too.
        if (HairShaderMappingData.contains(hair.HairName))
            throw std::runtime_error("a hair name is listed twice in the hair mapping");
        HairShaderMappingData.insert(hair.HairName, hair.MaterialMapping);
    }
}

// An empty search asks for the trending list, any other text for matches. A failed request, or a
// body that yields no object, ends in nullopt rather than in an empty list.
QCoro::Task<std::optional<std::vector<GiphyData>>> AppDataSO::GetGiphyData(QString search)
{
    const Settings& settings = controller().settings();
    const QString base = settings.gifSearchUrl.toString();
    const QString key = QString::fromLatin1(QUrl::toPercentEncoding(settings.gifSearchKey));
    // The search text travels as one query value, whatever blanks or ampersands it holds.
    const QString address = search.isEmpty()
                                ? QStringLiteral("%1?%2=%3&%4=%5")
                                      .arg(base + QStringLiteral("/v1/stickers/trending"), QStringLiteral("api_key"),
                                           key, QStringLiteral("limit"), QString::number(Giphy_Limit))
                                : QStringLiteral("%1?%2=%3&%4=%5&%6=%7")
                                      .arg(base + QStringLiteral("/v1/stickers/search"), QStringLiteral("api_key"), key,
                                           QStringLiteral("q"), QString::fromLatin1(QUrl::toPercentEncoding(search)),
                                           QStringLiteral("limit"), QString::number(Giphy_Limit));
    // The text is parsed as already encoded, so the %26 in a search for a&b stays part of one
    // value and is not encoded again. Strict mode turns a malformed address into an invalid URL
    // instead of repairing it.
    const QUrl url = QUrl::fromEncoded(address.toLatin1(), QUrl::StrictMode);

    QNetworkRequest request(url);
    request.setRawHeader("Cache-Control", "no-store");
    request.setTransferTimeout(kGiphyTimeoutSeconds * 1000);
    platform::NetworkAccess network;
    // Declared after `network` and so destroyed before it, which keeps the reply from outliving
    // the object that made it.
    std::unique_ptr<QNetworkReply> reply(network.get(request));
    co_await qCoro(reply.get()).waitForFinished();
    if (reply->error() != QNetworkReply::NoError) {
        // Qt's own error text would repeat the address, API key and search text included.
        AppLogger::LogError(QStringLiteral("Get Giphy List Failed: ") +
                            platform::NetworkAccess::describeFailure(*reply));
        co_return std::nullopt;
    }
    auto res = JsonConvertWrapper::DeserializeObject<GiphyAPIResponse>(QString::fromUtf8(reply->readAll()));
    if (!res)
        co_return std::nullopt;
    co_return std::move(res->data);
}

// Takes the first campaign of the answer. After a failure or an empty answer the previous code and
// status stay as they were, and the caller sees no exception, only the log does.
QCoro::Task<> AppDataSO::UpdateCampaignDuration()
{
    try {
        auto campaigns = co_await API::GetEventsDuration();
        if (campaigns && !campaigns->empty()) {
            aiCardCampCode = campaigns->front().campCode;
            aiCardCampStatus = static_cast<CampaignStatus>(campaigns->front().status);
        }
    } catch (...) {
        store::log(LogLevel::ERROR, std::current_exception());
    }
}
