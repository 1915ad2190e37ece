/*
 * Turns the stickers of the pending order and their kept thumbnails into one cell each, behind a
 * loading mask. Refresh drops the old cells, builds new ones in the order of the sticker list and
 * emits cellsChanged twice, once for the empty sheet and once for the filled one. The preview page
 * stores the thumbnails read here, so they have to be captured before this sheet is refreshed.
 */
#include "screens/shop/purchase/UIIPStoreStickerContent.h"

#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "engine/loop/FrameLoop.h"

UIIPStoreStickerContent::UIIPStoreStickerContent(QObject* parent) : UIAnimatedComponent(parent)
{
    m_StickerContentToggleGroup.allowSwitchOff = true;
}

void UIIPStoreStickerContent::Init(QuibixApp* app)
{
    UIAnimatedComponent::Init(app);
    m_Title.setText(TextConst::IpStore_ViewStickers());
    m_ExitBtn.setIcon(QStringLiteral("x-lg"));
    m_ExitBtn.onClick([this] {
        // The LINE event for both channels, as the analytics reports expect.
        FirebaseManager::LogEvent(FirebaseConst::Event_IpStore_Click_Line_Purchase, FirebaseConst::Paremeter_Content,
                                  FirebaseConst::Value_IpStore_ViewStickerClose);
        Close();
    });
}

// The pointers are borrowed: the cells belong to m_StickerThumbnailContents and die when Refresh
// clears it.
QList<QObject*> UIIPStoreStickerContent::cells() const
{
    QList<QObject*> out;
    for (const auto& c : m_StickerThumbnailContents)
        out.push_back(c.get());
    return out;
}

QCoro::Task<> UIIPStoreStickerContent::Refresh(UIParams)
{
    app()->EnableLoadingMask(true);
    m_StickerThumbnailContents.clear();
    emit cellsChanged();
    const auto order = app()->UserData().CurrentStickerOrder();
    if (order) {
        // The first sticker's thumbnail serves as the cover; without one the earlier texture
        // stays.
        if (!order->stickerDatas.empty())
            if (const QImage* cover = order->thumbnails.find(order->stickerDatas.front().id))
                m_CoverStickerImage.setTexture(*cover);
        for (const StickerData& s : order->stickerDatas) {
            const QImage* picture = order->thumbnails.find(s.id);
            // A sticker without a kept picture gets no cell, so the sheet can show fewer cells
            // than the order has stickers.
            if (!picture)
                continue;
            auto cell = std::make_unique<StoreStickerCell>(this);
            cell->Init(app(), s.id, *picture, &m_StickerContentToggleGroup, nullptr);
            m_StickerThumbnailContents.push_back(std::move(cell));
        }
    }
    co_await app()->loop().nextFrame(this);
    emit cellsChanged();
    app()->EnableLoadingMask(false);
}
