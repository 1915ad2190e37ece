/*
 * Fills a GIF cell in two stages: Init sets up the controls and loads the stored picture, and a
 * later tap can replace a missing one with a fresh render before the page's handler runs. Both
 * stages wait on other work, so they remember the value of m_Load and drop their result when Init
 * or ClearContent has raised it meanwhile. Whether a picture is missing is read from the texture
 * itself, not from a separate flag.
 */
#include "screens/sticker/orders/UIStickerGifContent.h"

#include "app/AppLogger.h"
#include "app/QuibixApp.h"
#include "app/ui/TextConst.h"
#include "engine/loop/Task.h"
#include "screens/sticker/orders/OrderThumbnails.h"
#include "screens/sticker/orders/UIStickerOrderContent.h"

UIStickerGifContent::UIStickerGifContent(QObject* parent) : UIListContent(parent) {}

QCoro::Task<> UIStickerGifContent::Init(QuibixApp* app, StickerOrderData order, QString id, ClickHandler onContentClick,
                                        bool valid)
{
    UIListContent::Init(app);
    stickerOrder = std::move(order);
    stickerId = std::move(id);
    setObjectName(stickerOrder->id + QLatin1Char('_') + stickerId);
    m_Toggle.setInteractable(false);
    m_ContentBtn.onClick([this] { engine::forget(OnClickContent()); });
    // An empty handler is what stops a masked cell's tap from reaching the page; the tap can still
    // restore a missing picture.
    OnContentClickDelegate = valid ? std::move(onContentClick) : ClickHandler();
    m_Mask.setVisible(!valid);
    EnableIconNew(false);
    EnableSelectedMark(false);
    EnableIconDownloading(false);
    m_DefaultTip.setText(TextConst::StickerGif_RestoreTip());
    m_DefaultTip.setVisible(false);
    co_await loadThumbnail(++m_Load);
}

QCoro::Task<> UIStickerGifContent::loadThumbnail(int load)
{
    m_RawImg.clear();
    EnableIconDownloading(true);
    QImage picture;
    // The record points into stickerOrder, which may be replaced during the wait. The loader takes
    // both by value, and neither is touched here after the await.
    if (const StickerOrderData::StickerRecord* record = stickerOrder->GetSpcificRecord(stickerId)) {
        try {
            picture = co_await UIStickerOrderContent::LoadStickerThumbnail(*stickerOrder, *record, StickerType::GIF);
        } catch (const engine::TaskCancelled&) {
            throw;
        } catch (const std::exception&) {
            // A picture that cannot load is shown as the placeholder.
        }
    }
    // A stale load leaves without touching the download icon, since by now that icon belongs to
    // the newer content.
    if (load != m_Load)
        co_return;
    if (picture.isNull())
        showPlaceholder();
    else
        m_RawImg.setTexture(picture);
    EnableIconDownloading(false);
}

void UIStickerGifContent::showPlaceholder()
{
    m_RawImg.clear();
    m_DefaultTip.setVisible(true);
}

QCoro::Task<> UIStickerGifContent::OnClickContent()
{
    if (!stickerOrder)
        co_return;
    if (ShowsPlaceholder()) {
        QuibixApp* a = app();
        const int load = m_Load;
        a->EnableLoadingMask(true);
        QImage picture;
        try {
            picture = co_await restoreOrderThumbnail(a, *stickerOrder, stickerId, StickerType::GIF);
        } catch (...) {
            // The stage or the upload failed (the client has said so): the tap ends here.
            AppLogger::LogException(LogLevel::WARNING, std::current_exception());
            a->EnableLoadingMask(false);
            co_return;
        }
        a->EnableLoadingMask(false);
        // Checked only after the loading mask is lowered, so a cell reused during the render does
        // not leave the mask up.
        if (load != m_Load)
            co_return;
        if (!picture.isNull()) {
            m_DefaultTip.setVisible(false);
            m_RawImg.setTexture(picture);
        }
    }
    // Also reached when the restore gave a null picture: the sticker can still be chosen while its
    // placeholder stays.
    if (OnContentClickDelegate)
        OnContentClickDelegate(this);
}

void UIStickerGifContent::ClearContent()
{
    ++m_Load;
    EnableIconNew(false);
    EnableSelectedMark(false);
    EnableIconDownloading(false);
    m_DefaultTip.setVisible(false);
    m_RawImg.clear();
    OnContentClickDelegate = {};
    stickerId.clear();
    stickerOrder.reset();
}
