/*
 * Lists the saved media through FileManager and builds one page of cells for videos and one for
 * photos. Tabs and pager follow each other: a tab switched on snaps the pager to its page, and a
 * finished swipe checks the matching tab. The gallery event registered in Init reports changed
 * media, and Dispose takes that listener and the pager's off again. A tapped cell looks up its
 * full media file and opens the preview.
 */
#include "screens/shoot/gallery/UIGalleryPanel.h"

#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/Utility.h"
#include "app/files/FileManager.h"
#include "app/ui/TextConst.h"
#include "app/ui/lists/UIListContent.h"
#include "engine/loop/FrameLoop.h"
#include "screens/shoot/gallery/UIGalleryPreviewPanel.h"

#include <QFileInfo>

namespace {
void logClick(const QString& value)
{
    FirebaseManager::LogEvent(FirebaseConst::Event_GalleryPanel_Click, FirebaseConst::Paremeter_Content, value);
}
} // namespace

void UIGalleryContent::Init(QuibixApp* app, const QString& path, bool video)
{
    InitBase(app);
    thumbnailPath = path;
    isVideo = video;
    const QImage thumbnail = FileManager::LoadScreenShot(path);
    // An unreadable thumbnail leaves the picture unset, but the cell stays in the list and can
    // still be tapped.
    if (!thumbnail.isNull())
        m_Thumbnail.setTexture(thumbnail);
    m_Btn.onClick([this] { OnContentClick(); });
}

// The cell holds just the thumbnail's path, so the media path is worked out at the tap. A lookup
// that throws, one without a result and a file that is gone all end alike: the entry is deleted,
// the gallery is told to update and a toast is shown.
void UIGalleryContent::OnContentClick()
{
    std::optional<QString> media;
    try {
        media = isVideo ? FileManager::GetRecordVideoFilePath(thumbnailPath)
                        : FileManager::GetScreenShotFilePath(thumbnailPath);
    } catch (const std::exception&) {
        media.reset();
    }
    if (media && QFileInfo::exists(*media)) {
        app()->OpenPanel<UIGalleryPreviewPanel>({*media, isVideo});
    } else {
        FileManager::DeleteMedia(thumbnailPath, false);
        app()->userGalleryNeedUpdateEvent.raise();
        app()->ShowToast(TextConst::Toast_MediaLoadFail(), 3.0);
    }
    logClick(isVideo ? FirebaseConst::Value_GalleryPanel_VideoPreview : FirebaseConst::Value_GalleryPanel_PhotoPreview);
}

UIGalleryPanel::UIGalleryPanel(QObject* parent) : UIAnimatedPanel(parent)
{
    m_DefaultPreviousPanel = UIPanelType::UIMyPanel;
}

UIGalleryPanel::~UIGalleryPanel() = default;

QString UIGalleryPanel::PanelTitle() const
{
    return TextConst::Title_UIGalleryPanel();
}

void UIGalleryPanel::Init(QuibixApp* app)
{
    UIAnimatedPanel::Init(app);
    m_VideoTab.setText(TextConst::Gallery_Video());
    m_PhotoTab.setText(TextConst::Gallery_Photo());
    m_VideoTab.setGroup(&m_TabGroup);
    m_PhotoTab.setGroup(&m_TabGroup);
    m_VideoTab.onChanged([this](bool on) { OnVideoTabValueChange(on); });
    m_PhotoTab.onChanged([this](bool on) { OnPhotoTabValueChange(on); });
    // Set on the template before Refresh creates the pages, as fillPage writes a background text
    // on each of them.
    m_HorizontalScrollSnap.pageTemplate.backgroundText = true;
    m_ReleaseListener = m_HorizontalScrollSnap.onRelease.add([this](const QString& key) { OnScrollSnapRelease(key); });
    m_GalleryListener = app->userGalleryNeedUpdateEvent.add([this] { OnDataUpdated(); });
}

// Both listeners capture this panel, so they must be removed before it goes. The app is tested
// because it may be null by then.
void UIGalleryPanel::Dispose()
{
    UIAnimatedPanel::Dispose();
    m_HorizontalScrollSnap.onRelease.remove(m_ReleaseListener);
    if (app())
        app()->userGalleryNeedUpdateEvent.remove(m_GalleryListener);
}

void UIGalleryPanel::OnOpen(const UIParams&)
{
    StatusBarUtility::SetStatusMode(StatusBarUtility::StatusMode::Dark);
    FirebaseManager::LogEvent(FirebaseConst::Event_App_Screen, FirebaseConst::Paremeter_Page,
                              FirebaseConst::Value_GalleryPanel);
}

// Rebuilds everything: old pages and cells go first, the signal makes bound views read the now
// empty lists, and the new cells come a frame later. The second signal is sent once both pages are
// filled.
QCoro::Task<> UIGalleryPanel::Refresh(UIParams)
{
    m_HorizontalScrollSnap.DestroyContents();
    for (auto& [key, cells] : m_DTabGalleryContent)
        retireRows(cells);
    m_DTabGalleryContent.clear();
    emit cellsChanged();
    co_await app()->loop().nextFrame(this);
    fillPage(m_VideoTabKey, FileManager::GetUserVideoThumbnailFiles(), true, TextConst::TipQuicklyFirstVideo());
    fillPage(m_PhotoTabKey, FileManager::GetUserScreenShotFiles(), false, TextConst::TipQuicklyFirstPhoto());
    emit cellsChanged();
    m_VideoTab.setChecked(true);
    // The pager is checked on its own, so it ends on the video page even if checking the tab did
    // not move it there.
    if (m_HorizontalScrollSnap.CurrentTab() != m_VideoTabKey)
        m_HorizontalScrollSnap.MoveToKey(m_VideoTabKey);
}

// Creates the page and its cells under the same key. The hint shows just for an empty file list;
// with one file or more the background text is cleared.
void UIGalleryPanel::fillPage(const QString& key, const QStringList& files, bool isVideo, const QString& hint)
{
    UINestedVerticalScroll* page = m_HorizontalScrollSnap.CreateContentElememt(key);
    auto& cells = m_DTabGalleryContent[key];
    for (const QString& file : files) {
        auto cell = std::make_unique<UIGalleryContent>(this);
        cell->setObjectName(QFileInfo(file).completeBaseName());
        cell->setEnabled(true);
        cell->Init(app(), file, isVideo);
        cells.push_back(std::move(cell));
    }
    page->BackgroundText(cells.empty() ? hint : QString());
}

// A key without an entry yields an empty list, because the map lookup adds an empty row for it;
// this is why the method is not const.
QList<QObject*> UIGalleryPanel::objects(const QString& key)
{
    return cellObjects(m_DTabGalleryContent[key]);
}

void UIGalleryPanel::OnVideoTabValueChange(bool on)
{
    // The tab being switched off is ignored, so a change of tab snaps and logs once, from the tab
    // that came on.
    if (!on)
        return;
    m_HorizontalScrollSnap.SnapToKey(m_VideoTabKey);
    logClick(FirebaseConst::Value_GalleryPanel_VideoTab);
}

void UIGalleryPanel::OnPhotoTabValueChange(bool on)
{
    if (!on)
        return;
    m_HorizontalScrollSnap.SnapToKey(m_PhotoTabKey);
    logClick(FirebaseConst::Value_GalleryPanel_PhotoTab);
}

// Brings the tabs in line with the page a swipe ended on. A key that matches neither page changes
// nothing.
void UIGalleryPanel::OnScrollSnapRelease(const QString& key)
{
    if (key == m_VideoTabKey)
        m_VideoTab.setChecked(true);
    else if (key == m_PhotoTabKey)
        m_PhotoTab.setChecked(true);
}
