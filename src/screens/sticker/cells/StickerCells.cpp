/*
 * Binds and clears the list cells that show stickers. A sticker cell is bound by Init, which sets
 * its marks and starts the picture load without waiting for it; OnContentClick later awaits the
 * handler bound there. ClearContent drops the binding so that the cell can serve another sticker.
 * The thumbnail cell is handed a finished picture, or none, and reports toggle changes to its
 * handler.
 */
#include "screens/sticker/cells/StickerCells.h"

#include "app/QuibixApp.h"
#include "app/files/FileManager.h"
#include "engine/loop/Task.h"

QCoro::Task<QImage> StickerThumbnail::LoadThumbnail()
{
    co_return co_await FileManager::LoadThumbnail(FileManager::ThumbnailType::Sticker, m_Data.id, m_Data.thumbnailUrl,
                                                  m_Data.updatedTime, m_Data.suffix, true);
}

UIStickerContent::UIStickerContent(QObject* parent) : UIListContent(parent) {}

QCoro::Task<> UIStickerContent::Init(QuibixApp* app, StickerData data, ClickHandler onContentClick, QString sfx)
{
    UIListContent::Init(app);
    m_ContentBtn.onClick([this] { tap(); });
    OnContentClickDelegate = std::move(onContentClick);
    m_Toggle.setInteractable(false);
    IpFixedPos = data.IpFixedPos;
    suffix = sfx;
    data.suffix = std::move(sfx);
    // A copy, because `data` itself is moved into the load below; the suffix is set first so that
    // both carry it.
    Data = data;
    EnableIconNew(data.promote);
    EnableSelectedMark(false);
    EnableIconDownload(!app->IsStickerDownloaded(data));
    // The new load supersedes one still running for an earlier binding, whose picture never lands.
    engine::forget(ReloadThumbnail(std::move(data)));
    co_return;
}

bool UIStickerContent::IsBlock(StickerType stickerType, int creditType)
{
    // A cell without data counts as not blocked and is shown unlocked.
    const bool blocked = Data && app()->CheckStickIsLocked(stickerType, creditType, Data->GetBundleId(false));
    SetLocked(blocked, false);
    return blocked;
}

void UIStickerContent::SetLocked(bool isLock, bool hidePreview)
{
    // Locked with hidePreview false, as IsBlock passes it, still leaves the cell usable; both
    // flags have to be true to disable it.
    const bool usable = !(isLock && hidePreview);
    m_Toggle.setInteractable(usable);
    m_ContentBtn.setInteractable(usable);
    EnableIconLocked(isLock);
    m_IsLocked = isLock;
}

void UIStickerContent::onSelectOther(const QString& id)
{
    EnableCheckmark(Data && Data->id == id);
}

void UIStickerContent::ClearContent()
{
    OnContentClickDelegate = nullptr;
    // With no data, onSelectOther and IsBlock treat the cell as matching nothing and not blocked.
    Data.reset();
    IpFixedPos = 1;
    EnableIconNew(false);
    EnableSelectedMark(false);
    EnableIconDownload(false);
    ForgetPendingLoads();
}

QCoro::Task<> UIStickerContent::ReloadThumbnail(StickerData data)
{
    // Comes before the wait, so a reused cell does not show its former sticker while the new
    // picture loads.
    SetDefautThumbnail();
    co_await LoadThumbnail(std::make_shared<StickerThumbnail>(std::move(data)));
}

QCoro::Task<> UIStickerContent::OnContentClick()
{
    if (OnContentClickDelegate)
        co_await OnContentClickDelegate(this);
}

void UIStickerContent::tap()
{
    EnableCheckmark(true);
    engine::forget(OnClick());
}

UIStickerThumbnailContent::UIStickerThumbnailContent(QObject* parent) : UIListContent(parent) {}

void UIStickerThumbnailContent::Init(QuibixApp* app, QString stickerId, const QImage& thumbnail,
                                     ToggleGroupState* group, ValueHandler onContentValueChange)
{
    UIListContent::Init(app);
    StickerId = std::move(stickerId);
    m_Thumbnail.setTexture(thumbnail);
    m_Toggle.setGroup(group);
    listen(std::move(onContentValueChange));
    EnableSelectMark(false);
    EnableIconLocked(false);
}

void UIStickerThumbnailContent::InitNonTip(QuibixApp* app, ValueHandler onContentValueChange)
{
    UIListContent::Init(app);
    StickerId.reset();
    m_Thumbnail.clear();
    m_Toggle.setGroup(nullptr);
    listen(std::move(onContentValueChange));
    EnableIconLocked(true);
    EnableSelectMark(false);
}

void UIStickerThumbnailContent::listen(ValueHandler handler)
{
    OnValueChanged = std::move(handler);
    // The new state is ignored: the handler runs for switching on and off alike and gets just the
    // cell. It is read from the member at call time, so an empty handler is skipped.
    m_Toggle.onChanged([this](bool) {
        if (OnValueChanged)
            OnValueChanged(this);
    });
}
