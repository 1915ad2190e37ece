// Stills and GIF files of the stage: thumbnails at the key frame, cached for the run, and the
// whole sticker over the logo strip, encoded off the main thread and saved to the album.
#include "app/AppLogger.h"
#include "app/PhoneServices.h"
#include "app/QuibixApp.h"
#include "app/records/Catalogue.h"
#include "engine/loop/FrameLoop.h"
#include "engine/media/GifRecorder.h"
#include "engine/render/GpuContext.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "platform/Gallery.h"
#include "platform/Permissions.h"
#include "screens/sticker/StickerManager.h"
#include "screens/sticker/stage/StickerPicture.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QUuid>

namespace {
constexpr QSize ThumbnailSize{256, 256};
// The width equals that of the strip gifLogoStrip() draws, which goes with these frames to
// composeWithLogo().
constexpr QSize GifSize{512, 512};

// Part of the thumbnail cache key, so the two types of one sticker get separate entries; whatever
// is not GIF is named LINE.
QString typeName(StickerType type)
{
    return type == StickerType::GIF ? QStringLiteral("GIF") : QStringLiteral("LINE");
}

/// Ends a capture on every path: the stage is hidden again and the preview may draw.
struct CaptureScope {
    bool& capturing;
    // In a coroutine the scope lives in the coroutine's frame, so the flag stays up across
    // co_await and drops on return, on an exception, or when a suspended capture is destroyed.
    explicit CaptureScope(bool& c) : capturing(c) { capturing = true; }
    ~CaptureScope() { capturing = false; }
};
} // namespace

QString StickerManager::captionLanguage() const
{
    // Locale numbers other than 0 and 2, 1 included, fall to "en".
    switch (app.GetLocale()) {
    case 0:
        return QStringLiteral("zh");
    case 2:
        return QStringLiteral("ja");
    default:
        return QStringLiteral("en");
    }
}

// Renders the stage posed at `share` of the motion, 0 being its start and 1 its end, and reads the
// pixels back. Nothing here suspends, so the stage that passed the camera check is the one
// rendered. The exception for an emptied stage passes through CaptureThumbnail to its caller,
// while QuibixApp::CaptureGifSticker turns it into false.
QImage StickerManager::draw(engine::RenderTarget& target, float share)
{
    // A change begun meanwhile (a new preview) empties the stage before it builds its own.
    if (!m_Stage.camera())
        throw std::runtime_error("the sticker stage was emptied before it was drawn");
    ensureGpu();
    m_Stage.poseThrough(share);
    m_Renderer->render(*m_Stage.camera(), *mParent, target);
    return target.readBack();
}

// Arguments come by value because the coroutine keeps its own copies across co_await, where a
// reference could outlive what it names. A failure leaves as an exception before anything is
// cached, so a later call tries again.
QCoro::Task<QImage> StickerManager::CaptureThumbnail(StickerData stickerData, QString avatarIds,
                                                     StickerType stickerType)
{
    mParent->setActive(true);
    // Sticker 12 has separate entries under "12GIF" and "12LINE", and further ones for other
    // avatarIds strings.
    const std::pair<QString, QString> key{stickerData.id + typeName(stickerType), avatarIds};
    if (auto hit = m_CaptureThumbnailCache.find(key); hit != m_CaptureThumbnailCache.end()) {
        mParent->setActive(false);
        // A copy: returning the entry itself from a coroutine would move it out of the cache.
        QImage cached = hit->second;
        co_return cached;
    }
    // Taken after the cache lookup, so a hit leaves the capture flag alone.
    CaptureScope scope(m_Capturing);
    ensureGpu();
    if (!m_ThumbnailTarget)
        m_ThumbnailTarget = std::make_unique<engine::RenderTarget>(ThumbnailSize, 4);
    const std::optional<StickerTemplate> t =
        co_await ChangeSticker(stickerData, avatarIds, m_ThumbnailTarget.get(), false, stickerType, true, nullptr);
    // A missing template is a plain error, not an empty picture.
    if (!t)
        throw std::runtime_error("no sticker template for " + stickerData.GetBundleId(true).toStdString());
    // Control goes back to the loop here, so another change can empty the stage during this wait;
    // draw() checks for that.
    co_await app.loop().nextFrame();
    // A key frame at 1.5 in a motion of 3 seconds gives 0.5. The same share drives the framing and
    // the pose, which keeps both on one moment.
    const float share = t->keyFrameTime / t->seconds();
    // frameStill() runs while the finisher is built, so the still framing is in place before
    // draw() renders.
    const StickerFinisher finish(ThumbnailSize, t->stickerPrefab.caption, captionLanguage(), m_Stage.frameStill(share));
    const QImage picture = finish(draw(*m_ThumbnailTarget, share));
    // The stage goes on playing the sticker as the motion frames it.
    m_Stage.frameMotion();
    // emplace keeps an entry that is already there: when two captures of one key overlap, the
    // first picture stored stays.
    m_CaptureThumbnailCache.emplace(key, picture);
    mParent->setActive(false);
    co_return picture;
}

void StickerManager::DestroyThumbnailCatch()
{
    // Pictures already handed out stay valid, since QImage counts references to its pixels.
    m_CaptureThumbnailCache.clear();
}

QCoro::Task<bool> StickerManager::CaptureGifSticker(StickerData stickerData, QString avatarIds, StickerType stickerType,
                                                    QImage logo)
{
    mParent->setActive(true);
    CaptureScope scope(m_Capturing);
    ensureGpu();
    if (!m_GifTarget)
        m_GifTarget = std::make_unique<engine::RenderTarget>(GifSize, 4);
    const std::optional<StickerTemplate> t =
        co_await ChangeSticker(stickerData, avatarIds, m_GifTarget.get(), false, stickerType, false, nullptr);
    if (!t || !m_Stage.scene()) {
        AppLogger::LogError(QStringLiteral("Save gif sticker mStickerScene null.-> ") + stickerData.bundleId, true);
        co_return false;
    }
    // One finisher serves the whole run; shared ownership keeps it alive until the last frame job
    // is gone.
    const auto finish = std::make_shared<const StickerFinisher>(GifSize, t->stickerPrefab.caption, captionLanguage());
    engine::GifRecorder recorder;
    // Dividing by the last index instead of the count puts a frame on both ends of the motion: 31
    // frames give last = 30, so frame 0 is at 0, frame 15 at 0.5 and frame 30 at 1.
    const int last = t->gifFrameCount() - 1;
    for (int f = 0; f <= last; ++f) {
        const QImage frame = draw(*m_GifTarget, float(f) / float(last));
        // Captured by value, so the job still owns its picture after the loop has moved on;
        // copying a QImage shares the pixels.
        recorder.addFrame([finish, logo, frame] { return composeWithLogo((*finish)(frame), logo); });
    }
    const QString dir = QDir(app.dataDir()).filePath(QStringLiteral("temp"));
    QDir().mkpath(dir);
    // Eight random hex digits keep two exports of one sticker from landing on the same path.
    const QString path =
        QDir(dir).filePath(QStringLiteral("Quibix_%1_%2.gif")
                               .arg(stickerData.bundleId, QUuid::createUuid().toString(QUuid::Id128).left(8)));
    m_LastGifPath = path;
    co_await recorder.save(path);
    AppLogger::Log(QStringLiteral("capture GifSticker ") + stickerData.bundleId + QStringLiteral(" to ") + path);
    const bool saved = co_await saveToAlbum(path);
    if (!saved)
        AppLogger::LogError(QStringLiteral("Save gif sticker fail.-> ") + stickerData.bundleId, true);
    mParent->setActive(false);
    co_return saved;
}

QCoro::Task<bool> StickerManager::saveToAlbum(QString path)
{
    // The temporary file goes on every path, saved or not.
    struct Remove {
        QString path;
        ~Remove() { QFile::remove(path); }
    } remove{path};
    platform::Permissions& permissions = app.phone().permissions();
    if (permissions.status(platform::Permission::PhotoWrite) != platform::PermissionStatus::Granted) {
        // Empty means not answered yet, which is different from a refusal. The callback shares
        // ownership, so an answer that arrives after this coroutine is gone still has somewhere to
        // go.
        auto answer = std::make_shared<std::optional<bool>>();
        permissions.request(platform::Permission::PhotoWrite, [answer](bool granted) { *answer = granted; });
        co_await app.loop().until([answer] { return answer->has_value(); });
        if (!**answer)
            co_return false;
    }
    const bool saved = app.phone().gallery().saveFile(path);
    if (saved)
        AppLogger::Log(QStringLiteral("Save gif sticker success."));
    m_LastGifPath.clear();
    co_return saved;
}

// ---- the controller's forwarders to the sticker stage --------------------------------

QCoro::Task<QImage> QuibixApp::CaptureStickerThumbnail(StickerData stickerData, QString avatarIds,
                                                       StickerType stickerType)
{
    co_return co_await m_StickerManager->CaptureThumbnail(std::move(stickerData), std::move(avatarIds), stickerType);
}

QCoro::Task<bool> QuibixApp::CaptureGifSticker(StickerData stickerData, QString avatarIds, QImage logo)
{
    // Read before stickerData is moved away below, because the catch block needs it for the log.
    const QString bundleId = stickerData.GetBundleId(false);
    bool saved = false;
    m_StickerManager->setEnableStickerPreview(true);
    try {
        saved = co_await m_StickerManager->CaptureGifSticker(std::move(stickerData), std::move(avatarIds),
                                                             StickerType::GIF, std::move(logo));
    } catch (const std::exception& e) {
        AppLogger::Log(QStringLiteral("capture GifSticker fail: ") + bundleId + QStringLiteral(" -> ") +
                       QString::fromUtf8(e.what()));
    }
    // Off after a failure too: a stage left on keeps rendering behind the screens.
    m_StickerManager->setEnableStickerPreview(false);
    co_return saved;
}

void QuibixApp::EnableStickerPreview(bool value, bool forceClear)
{
    // The cache is cleared before the switch, whether the preview goes on or off.
    m_StickerManager->ClearStickerCache(forceClear);
    m_StickerManager->setEnableStickerPreview(value);
}

QCoro::Task<> QuibixApp::ChangeStickerPreview(StickerData stickerData, QString avatarIds, bool defaultAvatar,
                                              StickerType stickerType)
{
    co_await m_StickerManager->ChangeStickerPreview(std::move(stickerData), std::move(avatarIds), defaultAvatar,
                                                    stickerType);
}

void QuibixApp::ClearThumbnailsCatch()
{
    m_StickerManager->DestroyThumbnailCatch();
}

bool QuibixApp::IsStickerDownloaded(const StickerData& stickerData) const
{
    return m_StickerManager->IsStickerDownloaded(stickerData);
}

void QuibixApp::SetReferralBtnRecord(bool value)
{
    m_StickerManager->IsReferralBtnClicked = value;
}

bool QuibixApp::GetReferralBtnRecord() const
{
    return m_StickerManager->IsReferralBtnClicked;
}
