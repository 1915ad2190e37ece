/*
 * Drives the editor and the gallery through the Journey's taps, keys and waits, and checks the
 * result in the app's own objects. Each step expects its starting page to be on screen already and
 * mostly waits for the page it leads to, so a journey can chain them. The steps that return
 * nothing stop at a failed ASSERT, while those that return a value use EXPECT and go on. The
 * preview step relies on the gallery opened before it and on the player count, which walks the
 * window's whole object tree.
 */
#include "EditSteps.h"

#include "app/AppWindow.h"
#include "app/QuibixApp.h"
#include "app/Utility.h"
#include "app/files/FileManager.h"
#include "app/ui/TextConst.h"
#include "app/ui/UIManager.h"
#include "app/ui/overlays/UIToast.h"
#include "screens/shoot/EditManager.h"
#include "screens/shoot/edit/EditCanvas.h"
#include "screens/shoot/edit/UIEditPanel.h"
#include "screens/shoot/edit/UIGiphyPanel.h"
#include "screens/shoot/gallery/UIGalleryPanel.h"

#include <QDir>
#include <QImage>
#include <QQuickItem>
#include <QSet>
#include <QUrl>

#include <gtest/gtest.h>

namespace journey {

// A failed ASSERT leaves only this helper: the calling test runs on unless it wraps the call in
// ASSERT_NO_FATAL_FAILURE. The same holds for the other void steps here.
void tapWhenFree(Journey& j, const QString& name)
{
    ASSERT_TRUE(j.waitForControl(name)) << j.whyNotTappable(name).toStdString();
    j.tap(name);
}

EditCanvas& canvas(Journey& j)
{
    return j.app().editManager().Canvas();
}

void tapSave(Journey& j)
{
    j.tap(QStringLiteral("m_DownloadBtn"));
    // No prompt within this short wait counts as nothing to allow, and the first tap was then the
    // whole save.
    if (!j.waitForControl(QStringLiteral("m_AllowBtn"), 30))
        return;
    j.tap(QStringLiteral("m_AllowBtn"));
    if (j.app().editManager().editMode() == EditMode::Video) {
        ASSERT_TRUE(j.waitForControl(QStringLiteral("m_DownloadBtn")));
        j.tap(QStringLiteral("m_DownloadBtn"));
    }
}

void addText(Journey& j, const QString& text)
{
    j.tap(QStringLiteral("m_TextBtn"));
    ASSERT_TRUE(j.waitForPanel("UITextEditPanel"));
    j.tap(QStringLiteral("m_StyleBtn")); // white box
    j.tap(QStringLiteral("m_RedToggle"));
    j.type(QStringLiteral("m_InputField"), text);
    j.key(Qt::Key_Return);
    ASSERT_TRUE(j.waitForPanel("UIEditPanel"));
}

// Returns an empty id when the sheet stayed empty, since the EXPECTs above that check do not stop
// the function.
QString addGif(Journey& j)
{
    j.tap(QStringLiteral("m_GiphyBtn"));
    EXPECT_TRUE(j.waitForPanel("UIGiphyPanel"));
    auto* sheet = j.app().GetCachedPanel<UIGiphyPanel>();
    // The first cell must also have its gif, not just exist, before it is photographed and tapped.
    EXPECT_TRUE(j.waitUntil([&] { return !sheet->Contents().empty() && !sheet->Contents()[0]->gif().isEmpty(); }));
    if (sheet->Contents().empty())
        return {};
    const QString id = sheet->Contents()[0]->objectName();
    j.screenshot(QStringLiteral("UIGiphyPanel"));
    j.tap(QStringLiteral("gifcell_") + id);
    EXPECT_TRUE(j.waitForPanel("UIEditPanel"));
    // The new sticker is looked for at the back of the canvas's list, and the wait lasts until it
    // has loaded, so a caller can work with it at once.
    EXPECT_TRUE(j.waitUntil([&] { return !canvas(j).Gifs().empty() && canvas(j).Gifs().back()->loaded(); }));
    return id;
}

bool maskDown(Journey& j)
{
    return !j.app().editManager().editPanel()->m_ProgressMask.visible();
}

namespace {

/// Counts the players under `object` that hold a file, through both its children and its
/// items: a layer that a loader let go keeps only its children until it is destroyed.
int playersHoldingAFile(QObject* object, QSet<QObject*>& seen)
{
    // An item is often both a QObject child and a visual child of the same parent. Without the set
    // its player would count twice.
    if (!object || seen.contains(object))
        return 0;
    seen.insert(object);
    // The class is matched by name, so this file needs no multimedia header. A player whose source
    // is an empty URL has let go of its file and counts as 0.
    int count = object->inherits("QMediaPlayer") && !object->property("source").toUrl().isEmpty() ? 1 : 0;
    for (QObject* child : object->children())
        count += playersHoldingAFile(child, seen);
    if (auto* item = qobject_cast<QQuickItem*>(object))
        for (QQuickItem* child : item->childItems())
            count += playersHoldingAFile(child, seen);
    return count;
}

} // namespace

int playersHoldingAFile(Journey& j)
{
    QSet<QObject*> seen;
    return playersHoldingAFile(j.window().rootObject(), seen);
}

void tapShare(Journey& j)
{
    j.tap(QStringLiteral("m_ShareBtn"));
    // The mode is tested first, so a video's share does not spend the wait on a prompt.
    if (j.app().editManager().editMode() == EditMode::Picture && j.waitForControl(QStringLiteral("m_AllowBtn"), 30))
        j.tap(QStringLiteral("m_AllowBtn"));
}

UIGalleryPanel* openGallery(Journey& j)
{
    EXPECT_TRUE(j.waitForPanel("UIMainPanel"));
    EXPECT_TRUE(j.waitForControl(QStringLiteral("m_PersonalInfoBtn")));
    j.tap(QStringLiteral("m_PersonalInfoBtn"));
    EXPECT_TRUE(j.waitForPanel("UIMyPanel"));
    j.tap(QStringLiteral("m_GalleryBtn"));
    EXPECT_TRUE(j.waitForPanel("UIGalleryPanel"));
    return j.app().GetCachedPanel<UIGalleryPanel>();
}

// Needs the gallery open with at least one item on `tab`, as it takes the front cell. `count` is
// the number before the deletion: with 3 items the last wait is for 2.
void previewSaveShareAndDelete(Journey& j, const QString& tab, int count)
{
    auto* gallery = j.app().GetCachedPanel<UIGalleryPanel>();
    const QString cell = gallery->Cells(tab).front()->objectName();
    ASSERT_TRUE(j.waitForControl(QStringLiteral("media_") + cell))
        << j.whyNotTappable(QStringLiteral("media_") + cell).toStdString();
    j.tap(QStringLiteral("media_") + cell);
    ASSERT_TRUE(j.waitForPanel("UIGalleryPreviewPanel"));
    EXPECT_FALSE(StatusBarUtility::darkIcons()) << "light icons over the picture";
    // The picture covers the screen once it has loaded (the screen beneath it is black).
    EXPECT_TRUE(j.waitUntil([&] {
        // The centre pixel stands for the whole picture, so the media used here must not be pure
        // black in the middle.
        const QImage shot = j.window().grabWindow();
        return shot.pixelColor(shot.rect().center()) != QColor(Qt::black);
    }));
    j.screenshot(QStringLiteral("UIGalleryPreviewPanel"));

    // The sheet saves it into the album and shares it; the copy made for sharing goes afterwards.
    UIToast& toast = *j.app().uiManager().toast();
    j.tap(QStringLiteral("m_FunctionBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_SaveBtn")));
    j.tap(QStringLiteral("m_SaveBtn"));
    ASSERT_TRUE(j.waitUntil([&] { return toast.m_ContentText.text() == TextConst::DownloadSuccess(); }));
    // Listed after the save and before the share, so that the comparison below sees only what
    // sharing leaves behind.
    const QStringList shots = QDir(FileManager::Path_ScreenShot()).entryList(QDir::Files);
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_FunctionBtn")));
    j.tap(QStringLiteral("m_FunctionBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_ShareBtn")));
    j.tap(QStringLiteral("m_ShareBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_CopyBtn")));
    j.tap(QStringLiteral("m_CopyBtn"));
    ASSERT_TRUE(j.waitUntil([&] { return toast.m_ContentText.text() == TextConst::Toast_ShareMediaSuccess(); }));
    EXPECT_EQ(QDir(FileManager::Path_ScreenShot()).entryList(QDir::Files), shots) << "no copy is left";
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_FunctionBtn"))) << "the sheet has gone";

    // Deleting it asks first, then closes the preview and the gallery no longer lists it.
    j.tap(QStringLiteral("m_FunctionBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_DeleteBtn")));
    j.tap(QStringLiteral("m_DeleteBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_YesBtn")));
    j.tap(QStringLiteral("m_YesBtn"));
    ASSERT_TRUE(j.waitForPanel("UIGalleryPanel"));
    // Checked without a wait: the file must be free by the time the gallery is back, even if the
    // player object itself is destroyed later.
    EXPECT_EQ(playersHoldingAFile(j), 0) << "the preview's player has let go of the file";
    EXPECT_TRUE(StatusBarUtility::darkIcons()) << "dark icons again over the gallery's light page";
    ASSERT_TRUE(j.waitUntil([&] { return gallery->Cells(tab).size() == std::size_t(count - 1); }));
}

} // namespace journey
