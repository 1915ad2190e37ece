/*
 * Runs a GIF search behind the loading mask and turns each showable result into a cell, which
 * downloads its own GIF in a detached task. The opening refresh passes an empty search text and
 * the search box passes its own, both through RefreshContent. A clicked cell calls back into the
 * panel, which hands the record to the app and closes. The sheet can also be dragged down by its
 * frame, but m_HearsDrag lets that through just between the end of the slide-in and the close.
 */
#include "screens/shoot/edit/UIGiphyPanel.h"

#include "app/AppLogger.h"
#include "app/GameConst.h"
#include "app/QuibixApp.h"
#include "app/files/FileManager.h"
#include "app/store/AppDataSO.h"
#include "app/ui/TextConst.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"

#include <QPointer>

#include <algorithm>

// The record and the callback are stored before the download starts, because LoadGif reads Data as
// soon as it runs.
void UIGiphyContent::Init(QuibixApp* app, GiphyData data, std::function<void(const GiphyData&)> clickCallback)
{
    UIListContent::Init(app);
    Data = std::move(data);
    m_ClickCallback = std::move(clickCallback);
    m_ContentBtn.onClick([this] {
        if (m_ClickCallback)
            m_ClickCallback(Data);
    });
    engine::forget(LoadGif());
}

QCoro::Task<> UIGiphyContent::LoadGif()
{
    // The cell can be destroyed while the download is suspended, so members may be touched after
    // the await only once this pointer is found non-null.
    const QPointer<UIGiphyContent> self(this);
    EnableIconDownloading(true);
    // The record loads into a copy: the cell may go while the GIF downloads.
    GiphyData data = Data;
    // The exception is held back so that the check for a living cell comes first, whether the
    // download worked or failed.
    std::exception_ptr failure;
    try {
        co_await data.LoadGif();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    EnableIconDownloading(false);
    if (failure) {
        // A cell without its GIF leaves the list.
        AppLogger::LogException(LogLevel::CRITICAL, failure);
        setEnabled(false);
        co_return;
    }
    Data.gif = std::move(data.gif);
    m_Gif = QUrl::fromLocalFile(FileManager::GetGifFilePath(Data.id));
    emit stateChanged();
}

UIGiphyPanel::UIGiphyPanel(QObject* parent) : UIAnimatedPanel(parent)
{
    animDirection = Direction::Bottom;
    m_CloseBtn.setIcon(QStringLiteral("x-lg"));
    m_DefaultPreviousPanel = UIPanelType::UIEditPanel;
    RegisterLoginEvent = false;
    RegisterAppDataUpdateEvent = false;
}

void UIGiphyPanel::Init(QuibixApp* app)
{
    UIAnimatedPanel::Init(app);
    m_PanelTitle.setText(TextConst::Edit_Gif());
    m_SearchInput.setPlaceholder(TextConst::Edit_GifSearch());
    m_SearchInput.onEndEdit([this](const QString& text) { OnSearchInputEndEdit(text); });
    m_ClearBtn.setIcon(QStringLiteral("x-circle-fill"));
    m_ClearBtn.onClick([this] { OnClearBtnClick(); });
}

QCoro::Task<> UIGiphyPanel::Refresh(UIParams)
{
    co_await RefreshContent(QString());
}

void UIGiphyPanel::OnOpen(const UIParams&)
{
    m_ClearBtn.setVisible(!m_SearchInput.text().isEmpty());
}

void UIGiphyPanel::OnOpenEnd()
{
    m_HearsDrag = true;
}

void UIGiphyPanel::OnClose()
{
    m_HearsDrag = false;
}

void UIGiphyPanel::OnFrameDrag(double dy)
{
    if (!m_HearsDrag)
        return;
    m_SearchInput.setInteractable(false);
    // Squaring drops moves in either direction shorter than 0.00001 points.
    if (dy * dy < 1e-10)
        return;
    // The sheet follows the finger down, and up no further than where it rests.
    setContentOffset({contentX(), std::max(mEndAnchorPos.y(), contentY() + dy)});
}

void UIGiphyPanel::OnFrameDragEnd()
{
    // Comes before the gate, so a sheet that began closing during the drag still gets its search
    // box back.
    m_SearchInput.setInteractable(true);
    if (!m_HearsDrag)
        return;
    // With the rest position at y 100, a lift at 351 closes the sheet, while a lift at 350 is not
    // past the distance and slides back.
    if (contentY() - mEndAnchorPos.y() > Close_Drag_Distance)
        OnCloseBtnClick();
    else
        engine::forget(playAnimation(contentOffset(), mEndAnchorPos));
}

bool UIGiphyPanel::Showable(const GiphyData& data)
{
    // Each optional part is tested before it is read. A GIF with exactly the maximum number of
    // frames still passes.
    return data.images && data.images->original && data.images->original->frames <= GameConst::Giphy_Max_Frame &&
           data.images->fixed_width && !data.images->fixed_width->url.isEmpty();
}

QCoro::Task<> UIGiphyPanel::RefreshContent(QString search)
{
    app()->EnableLoadingMask(true);
    try {
        co_await app()->loop().nextFrame(this);
        retireRows(mGiphyContentList);
        // Sent between the two frame waits, so bound views can let go of the retired cells before
        // new ones are built.
        emit cellsChanged();
        co_await app()->loop().nextFrame(this);
        const auto results = co_await app()->AppData().GetGiphyData(search);
        if (results) {
            for (const GiphyData& result : *results) {
                if (!Showable(result))
                    continue;
                auto cell = std::make_unique<UIGiphyContent>(this);
                cell->setObjectName(result.id);
                cell->setEnabled(true);
                cell->Init(app(), result, [this](const GiphyData& d) { OnContentClick(d); });
                mGiphyContentList.push_back(std::move(cell));
            }
        }
        emit cellsChanged();
    } catch (const engine::TaskCancelled&) {
        // Cancellation goes on to the awaiting caller instead of being logged as a failed search.
        throw;
    } catch (...) {
        AppLogger::LogException(LogLevel::WARNING, std::current_exception());
    }
    app()->EnableLoadingMask(false);
}

void UIGiphyPanel::OnSearchInputEndEdit(const QString& text)
{
    m_ClearBtn.setVisible(!text.isEmpty());
    engine::forget(RefreshContent(text));
}

// Empties the box and puts the cursor back in it without starting a search itself; the listed
// cells stay until an edit ends.
void UIGiphyPanel::OnClearBtnClick()
{
    m_ClearBtn.setVisible(false);
    m_SearchInput.setText(QString());
    m_SearchInput.setFocused(true);
}

void UIGiphyPanel::OnContentClick(const GiphyData& data)
{
    app()->InitGiphyItem(data);
    OnCloseBtnClick();
}
