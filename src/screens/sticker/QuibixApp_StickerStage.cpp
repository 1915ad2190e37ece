// The controller's one-line forwarders to the sticker stage.
#include "app/AppLogger.h"
#include "app/QuibixApp.h"
#include "app/records/Catalogue.h"
#include "screens/sticker/StickerManager.h"

QCoro::Task<QImage> QuibixApp::CaptureStickerThumbnail(StickerData stickerData, QString avatarIds,
                                                       StickerType stickerType)
{
    co_return co_await m_StickerManager->CaptureThumbnail(std::move(stickerData), std::move(avatarIds), stickerType);
}

// Switches the stage on for the recording and off again afterwards. A standard exception is logged
// and turned into false, so the caller sees one kind of failure.
QCoro::Task<bool> QuibixApp::CaptureGifSticker(StickerData stickerData, QString avatarIds, QImage logo)
{
    // Read now, because stickerData is moved into the capture call and can't be relied on when the
    // error is logged.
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

// Clears first in both directions, so a preview that is switched on starts from an empty stage.
// Switching off clears once more inside the manager, which finds nothing left to remove.
void QuibixApp::EnableStickerPreview(bool value, bool forceClear)
{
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

// The flag is kept on the sticker manager, so it lasts as long as the manager does and not just as
// long as one screen.
void QuibixApp::SetReferralBtnRecord(bool value)
{
    m_StickerManager->IsReferralBtnClicked = value;
}

bool QuibixApp::GetReferralBtnRecord() const
{
    return m_StickerManager->IsReferralBtnClicked;
}
