// The app data store's start-up load and the later refresh of the basic data.
#include "app/store/AppDataSO.h"

#include "app/AppLogger.h"
#include "app/QuibixApp.h"
#include "app/files/FileManager.h"
#include "app/net/API.h"
#include "app/net/API_Resources.h"
#include "app/records/Json.h"
#include "app/store/StoreSupport.h"
#include "engine/loop/Calendar.h"
#include "engine/loop/Task.h"

#include <QCoreApplication>
#include <QFile>
#include <QNetworkInformation>

AppDataSO::AppDataSO(QuibixApp& owner) : app(&owner) {}

AppDataSO::~AppDataSO() = default;

QString AppDataSO::Version()
{
    return QCoreApplication::applicationVersion();
}

QString AppDataSO::ContentCatalogLocation(const QString& url, const QString& catalogVersion)
{
    // The parts are joined as they are, so url has to end with its own separator. Version "7"
    // gives the file name catalog_Android_7.json.
    return url + QStringLiteral("catalog_Android_") + catalogVersion + QStringLiteral(".json");
}

// Yields false only when the server gives no answer. A failure that throws leads to the packaged
// catalogue and still yields true, unless loading that catalogue throws as well.
QCoro::Task<bool> AppDataSO::InitData(QuibixApp* owner)
{
    app = owner;
    // Makes updateAppData apply the coming answer whatever version is already held.
    isInitialized = false;
    // C++ forbids co_await inside a catch handler, so the exception is kept here and the fallback
    // runs after the block.
    std::exception_ptr failure;
    try {
        co_await InitCountyDistrictsData();
        auto res = co_await API::GetAppDataBasic();
        if (!res)
            co_return false;
        co_await updateAppData(std::move(*res), AppDataSource::Remote);
        co_await InitHairMaterialMapping();
        co_return true;
    } catch (...) {
        failure = std::current_exception();
    }
    store::log(LogLevel::CRITICAL, failure);
    // An answer that failed to apply left no server data: the packaged catalogue is local, so
    // the next refresh asks the server at once.
    source = AppDataSource::Local;
    co_await loadLocalAppData();
    co_return true;
}

QCoro::Task<> AppDataSO::loadLocalAppData()
{
    QFile file(QStringLiteral(":/data/LocalGameData.json"));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("the packaged catalogue is missing");
    auto resource =
        JsonConvertWrapper::DeserializeObject<GetResourcesARVideoResponse>(QString::fromUtf8(file.readAll()));
    // Handing over the parsed resource keeps UpdateARVideoResource from asking the server.
    co_await UpdateARVideoResource(true, std::move(resource));
}

void AppDataSO::TryUpdateAppData()
{
    engine::forget(tryUpdateAppData());
}

QCoro::Task<> AppDataSO::tryUpdateAppData()
{
    // instance() is null while no network information backend is loaded; the refresh then goes
    // ahead as if connected.
    if (QNetworkInformation::instance() &&
        QNetworkInformation::instance()->reachability() == QNetworkInformation::Reachability::Disconnected)
        co_return;
    // Server data is left alone for updateDuration minutes: with 30, an answer taken at 10:00
    // blocks refreshes up to and including 10:30. Local data never waits.
    if (source == AppDataSource::Remote && engine::calendar().now() <= lastUpdateTime.addSecs(updateDuration * 60))
        co_return;
    try {
        auto res = co_await API::GetAppDataBasic();
        if (!res)
            co_return;
        co_await updateAppData(std::move(*res), AppDataSource::Remote);
    } catch (...) {
        store::log(LogLevel::CRITICAL, std::current_exception());
    }
}

QCoro::Task<> AppDataSO::updateAppData(GetResourcesBasicResponse res, AppDataSource from)
{
    // Stamped before the version test, so an answer that brings nothing new also restarts the
    // waiting time.
    lastUpdateTime = engine::calendar().now();
    // Once initialized, only a higher version is applied: holding 5, an answer with 5 or 4 changes
    // nothing more.
    if (isInitialized && res.version <= version)
        co_return;
    source = from;
    checkMetaStatusTime = res.appCheckMetaStatusTime;
    defaultClothes = res.defaultClothes;
    // Starts again from the built-in codes, so that a code from an earlier answer does not linger
    // when this one omits it.
    DefaultClothes = builtInClothes();
    if (defaultClothes) {
        if (!defaultClothes->female.isNull())
            DefaultClothes.female = defaultClothes->female;
        if (!defaultClothes->male.isNull())
            DefaultClothes.male = defaultClothes->male;
    }
    defaultHair = res.defaultHair;
    // An empty list names no version: it must not match a build that carries none.
    const QStringList versions = res.app_version_a.split(QLatin1Char(','), Qt::SkipEmptyParts);
    // Whole entries are compared: a list "1.2,1.3" turns the mechanism off for 1.3 but not for
    // 1.3.1.
    a_couponMechanism = !versions.contains(Version(), Qt::CaseSensitive);
    if (from == AppDataSource::Remote && (!isInitialized || res.assetVersion != assetVersion)) {
        const QString location = ContentCatalogLocation(res.assetUrl, res.assetVersion);
        co_await FileManager::DownloadFile(location, FileManager::RootFolder() + QStringLiteral("/catalog.json"),
                                           res.assetVersion);
        // Recorded only after the download, so that after a failed one the versions still differ
        // and the file is fetched again.
        assetUrl = res.assetUrl;
        assetVersion = res.assetVersion;
    }
    // The version is kept only once the catalogue has loaded, so that a failed load is tried
    // again by the next refresh.
    version = res.version;
    isInitialized = true;
    // Raised last, when listeners can already read the new values.
    controller().appDataUpdateEvent.raise();
}

DefaultAppearance AppDataSO::builtInClothes()
{
    DefaultAppearance built;
    built.female = QStringLiteral("outfit_meta_0_lowpoly");
    built.male = QStringLiteral("outfit_meta_1_lowpoly");
    return built;
}
