// growth: resident memory after 200 sticker previews over that after 40, each preview built on
// the stage from its template and played for a few frames, the templates taken in turn. By the
// 40th every template has been loaded once, so what grows after it is what each preview leaves.
#include "BenchApp.h"
#include "app/records/Catalogue.h"
#include "app/store/AppDataSO.h"
#include "engine/scene/Node.h"
#include "screens/sticker/StickerManager.h"

#include <QCoroTask>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(QuibixPlugin)

namespace {
constexpr int Early = 40, Late = 200;
constexpr double Bound = 1.15;
// No back end here: the stand-in is the one that the packaged catalogue names.
const QString StandIn = QStringLiteral("kestra_bill");

QStringList templateBundles()
{
    QStringList bundles;
    const QDir dir(QStringLiteral(QUIBIX_SOURCE_DIR "/sandbox/content/stickers/templates"));
    for (const QFileInfo& file : dir.entryInfoList({QStringLiteral("*.json")}, QDir::Files, QDir::Name))
        bundles << file.completeBaseName();
    return bundles;
}

QCoro::Task<> preview(QuibixApp* app, StickerData sticker, bool* done)
{
    co_await app->ChangeStickerPreview(std::move(sticker), QString(), true, StickerType::LINE);
    *done = true;
}

/// Builds and plays one preview; false when it shows no character, which would measure nothing.
bool previewOne(QuibixApp& app, const QString& bundle, int n)
{
    StickerData sticker;
    sticker.id = QString::number(n);
    sticker.bundleId = bundle;
    sticker.name = bundle;
    bool done = false;
    auto task = preview(&app, std::move(sticker), &done);
    while (!done)
        bench::run(0.01);
    bench::run(0.2); // a few frames of it playing
    const engine::Node* scene = app.stickerManager().stage().scene();
    return scene && scene->findDeep(StandIn);
}
} // namespace

int main(int argc, char** argv)
{
    bench::prepareGraphics();
    QGuiApplication qapp(argc, argv);
    const QStringList bundles = templateBundles();
    bench::App app;
    CharacterData standIn;
    standIn.bundleId = StandIn;
    app.app->AppData().defaultPreviewCaracter = standIn;
    bench::run(2.0);
    app.app->EnableStickerPreview(true, false);
    double early = 0;
    for (int n = 1; n <= Late; ++n) {
        const QString& bundle = bundles[(n - 1) % bundles.size()];
        if (!previewOne(*app.app, bundle, n)) {
            std::fprintf(stderr, "growth: the preview of %s showed no character\n", qPrintable(bundle));
            return 1;
        }
        if (n == Early)
            early = bench::residentMiB();
    }
    const double late = bench::residentMiB();
    const double growth = late / early;
    std::printf("growth %.3f ours %.1f baseline %.1f\n", growth, late, early);
    return growth <= Bound ? 0 : 1;
}
