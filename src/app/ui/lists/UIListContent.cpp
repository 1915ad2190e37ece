/*
 * Runs the cells' asynchronous work, thumbnail loads and clicks, and keeps their icons in step
 * with it. Each load remembers the generation it started with and touches the cell only while that
 * number is still current, so a newer load or ForgetPendingLoads() makes older ones harmless.
 * Since a cell may be deleted during a wait, loads also test a guarded pointer before using
 * members again. Cancellation is passed on, while other failures are logged.
 */
#include "app/ui/lists/UIListContent.h"

#include "app/AppLogger.h"
#include "app/QuibixApp.h"
#include "app/records/IThumbnailData.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"

#include <QPointer>

namespace {
QString reason(std::exception_ptr e)
{
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& x) {
        return QString::fromUtf8(x.what());
    } catch (...) {
        return QStringLiteral("unknown failure");
    }
}
} // namespace

UIListContent::UIListContent(QObject* parent) : UIBase(parent)
{
    m_CheckmarkGO.setVisible(false);
}

void UIListContent::Init(QuibixApp* app)
{
    InitBase(app);
    for (ControlState* icon : {&m_IconNew, &m_IconDownload, &m_IconDownloading, &m_IconLocked})
        icon->setVisible(false);
}

void UIListContent::BindToggle(ToggleGroupState* group, std::function<void(bool on)> onChanged)
{
    m_Toggle.setGroup(group);
    m_Toggle.onChanged([this, onChanged = std::move(onChanged)](bool on) {
        EnableCheckmark(on);
        if (onChanged)
            onChanged(on);
    });
}

QCoro::Task<> UIListContent::OnContentClick()
{
    co_await app()->loop().nextFrame(this);
}

void UIListContent::SetDefautThumbnail()
{
    m_Thumbnail.setArt(m_DefaultThumbnail);
}

QCoro::Task<> UIListContent::LoadThumbnail(std::shared_ptr<IThumbnailData> data)
{
    // If row A loads as generation 1, ForgetPendingLoads() makes it 2 and row B loads as 3, then
    // A's picture arrives with 1 and is dropped.
    const int generation = ++m_Generation;
    // A list may drop its cells while their pictures load: a cell that went hears nothing.
    const QPointer<UIListContent> alive(this);
    EnableIconDownloading(true);
    std::exception_ptr failure;
    try {
        const QImage texture = co_await data->LoadThumbnail();
        // Here this may already be deleted. The guard and the generation are locals of the
        // coroutine, so they can still be read, but no member may be touched before this test.
        if (!alive)
            throw engine::TaskCancelled();
        if (generation == m_Generation) {
            if (!texture.isNull())
                m_Thumbnail.setTexture(texture); // replaces, and so releases, the previous one
            else
                SetDefautThumbnail();
        }
    } catch (const engine::TaskCancelled&) {
        // Must come before the catch-all, which would log a cancelled load as a failed one.
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    // Uses locals and static calls only, so a failure can be logged even after the cell is gone.
    if (failure)
        AppLogger::LogError(QStringLiteral("Load Thumbnail Failed ") + reason(failure));
    // A failed load of a cell that went must not return as if done: its caller would go on
    // with the removed cell.
    if (!alive)
        throw engine::TaskCancelled();
    // An outdated load leaves the icon alone, because it now belongs to the newer load.
    if (generation == m_Generation)
        EnableIconDownloading(false);
}

QCoro::Task<> UIListContent::OnClick()
{
    EnableIconDownloading(true);
    try {
        co_await OnContentClick();
        // Reached only when the click work succeeds; after a failure the download icon stays as it
        // was.
        EnableIconDownload(false);
    } catch (const engine::TaskCancelled&) {
        throw;
    } catch (...) {
        AppLogger::LogException(LogLevel::CRITICAL, std::current_exception());
    }
    // Runs after success and after a logged failure, but not after cancellation, which leaves
    // without touching the cell again.
    EnableIconDownloading(false);
}

// ---- UIThumbnail ----------------------------------------------------------------------

UIThumbnail::UIThumbnail(QObject* parent) : UIBase(parent)
{
    m_IconDownloading.setVisible(false);
}

void UIThumbnail::Init(QuibixApp* app, std::shared_ptr<IThumbnailData> data)
{
    InitBase(app);
    // Calling Init again raises the generation, so a picture still loading for the earlier item is
    // not shown.
    engine::forget(load(std::move(data), ++m_Generation));
}

QCoro::Task<> UIThumbnail::load(std::shared_ptr<IThumbnailData> data, int generation)
{
    const QPointer<UIThumbnail> alive(this);
    EnableIconDownloading(true);
    std::exception_ptr failure;
    try {
        const QImage texture = co_await data->LoadThumbnail();
        if (!alive)
            throw engine::TaskCancelled();
        if (generation == m_Generation) {
            if (!texture.isNull())
                m_Thumbnail.setTexture(texture);
            else
                m_Thumbnail.setArt(m_DefaultThumbnail);
        }
    } catch (const engine::TaskCancelled&) {
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        AppLogger::LogError(QStringLiteral("Load Thumbnail Failed ") + reason(failure));
    // Unlike a list cell's load, a failed one just ends here if the picture is gone: Init, its
    // only caller, does not wait for it.
    if (alive && generation == m_Generation)
        EnableIconDownloading(false);
}

// ---- UIDropDownContent ----------------------------------------------------------------

UIDropDownContent::UIDropDownContent(QObject* parent) : UIListContent(parent)
{
    m_CollapsibleDetail.setVisible(false);
}

void UIDropDownContent::Init(QuibixApp* app)
{
    UIListContent::Init(app);
    m_Toggle.onChanged([this](bool on) { OnTitleToggleValueChange(on); });
}

void UIDropDownContent::OnTitleToggleValueChange(bool isOn)
{
    // The layout follows the section's visibility in the same frame, moving the list around it.
    m_ArrowRotation = isOn ? 180.0 : 0.0;
    m_CollapsibleDetail.setVisible(isOn);
    // This is the notify signal of arrowRotation, so QML reads the new angle now.
    emit stateChanged();
}
