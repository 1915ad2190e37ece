// The placed sticker orders as a user meets them, against a sandbox whose furnished member has
// LINE sets in every review state and two GIF sets: the LINE orders by state with an order's
// detail, its missing picture drawn again and uploaded; a free GIF set saved to the album and
// read back frame by frame; a GIF order's own page; and every list empty, then without network.
#include "app/PhoneServices.h"
#include "app/QuibixApp.h"
#include "app/records/StickerOrders.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/UIManager.h"
#include "app/ui/overlays/UIDialog.h"
#include "engine/media/Probe.h"
#include "platform/desktop/DesktopGallery.h"
#include "screens/sticker/orders/UIStickerGifContent.h"
#include "screens/sticker/orders/UIStickerOrderDetailPanel.h"
#include "screens/sticker/orders/UIStickerOrderGifDetailPanel.h"
#include "screens/sticker/orders/UIStickerOrderGifPanel.h"
#include "screens/sticker/orders/UIStickerOrderPanel.h"
#include "screens/sticker/package/UIStickerCreditPanel.h"
#include "support/Journey.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {
/// Taps the empty list's button, which opens the package page for a new set of `type`, and comes
/// back to the list `panel`.
void makeFromEmptyList(Journey& j, StickerType type, const char* panel)
{
    j.app().UserData().SetCurrentStickerOrder(std::make_shared<LocalTempStickerOrderData>());
    j.tap(QStringLiteral("m_MakeBtn"));
    ASSERT_TRUE(j.waitForPanel("UIStickerCreditPanel", 3000));
    EXPECT_EQ(static_cast<UIStickerCreditPanel*>(j.settledPanel())->stickerType, type);
    EXPECT_EQ(j.app().UserData().CurrentStickerOrder(), nullptr) << "a new set, not the one left in progress";
    ASSERT_TRUE(j.waitUntil([&] { return j.whyNotTappable(QStringLiteral("m_CloseBtn")).isEmpty(); }, 3000));
    j.tap(QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitForPanel(panel, 3000));
}

bool maskGone(Journey& j)
{
    return j.waitUntil([&] { return !j.isShown(QStringLiteral("UILoadingMask")); }, 3000);
}

/// Taps `name` once the page has laid it out where it takes the tap.
void tapWhenReady(Journey& j, const QString& name)
{
    ASSERT_TRUE(j.waitForControl(name)) << j.whyNotTappable(name).toStdString();
    j.tap(name);
}

/// From the home screen's menu to one of the two order lists of the "My stickers" page.
void openOrders(Journey& j, const char* button, const char* panel)
{
    j.tap(QStringLiteral("m_MyStickerBtn"));
    ASSERT_TRUE(j.waitForPanel("UIMyStickerPanel"));
    ASSERT_NO_FATAL_FAILURE(tapWhenReady(j, QString::fromLatin1(button)));
    ASSERT_TRUE(j.waitForPanel(panel, 3000));
    ASSERT_TRUE(maskGone(j));
}

const StickerOrderData& orderTitled(Journey& j, const QString& title)
{
    const auto& orders = j.app().UserData().StickerOrders();
    return *std::ranges::find(orders, title, &StickerOrderData::title);
}

QString labelText(Journey& j, const QString& name)
{
    QQuickItem* item = j.find(name);
    return item ? item->property("text").toString() : QString();
}

/// The muted line under the heading of the empty list `name`.
QString emptyLine(Journey& j, const QString& name)
{
    QQuickItem* item = j.find(name);
    return item ? item->property("line").toString() : QString();
}

/// Whether the back end keeps a picture of `stickerId` for the order `orderId`.
bool thumbnailKept(Journey& j, const QString& orderId, const QString& stickerId)
{
    return QFile::exists(
        QDir(j.sandbox()->stateDir()).filePath(QStringLiteral("blobs/orders/%1/%2.png").arg(orderId, stickerId)));
}

/// Waits until the GIF cell `name` among `cells` shows the back end's picture.
void waitForGifPicture(Journey& j, const std::function<QList<QObject*>()>& cells, const QString& name)
{
    ASSERT_TRUE(j.waitUntil([&] {
        for (QObject* o : cells())
            if (QStringLiteral("gif_") + o->objectName() == name)
                return !static_cast<UIStickerGifContent*>(o)->ShowsPlaceholder();
        return false;
    })) << name.toStdString();
}

void allowIfAsked(Journey& j)
{
    if (j.waitForControl(QStringLiteral("m_AllowBtn"), 30)) {
        j.tap(QStringLiteral("m_AllowBtn"));
        ASSERT_TRUE(j.waitUntil([&] { return !j.isShown(QStringLiteral("m_AllowBtn")); }));
    }
}

/// The first frame of a GIF, as ffmpeg reads it.
QImage firstFrame(const QString& gif, const QString& dir)
{
    const QString png = QDir(dir).filePath(QStringLiteral("first.png"));
    QProcess p;
    p.start(QStringLiteral("ffmpeg"),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-i"), gif,
             QStringLiteral("-vframes"), QStringLiteral("1"), png});
    p.waitForFinished(-1);
    return QImage(png);
}

bool near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) < 24 && std::abs(qGreen(a) - qGreen(b)) < 24 &&
           std::abs(qBlue(a) - qBlue(b)) < 24;
}
} // namespace

TEST(StickerJourney, ListsTheLineOrdersByStateAndOpensAnOrdersDetailFromTheList)
{
    Journey j;
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    ASSERT_NO_FATAL_FAILURE(j.signInFurnished());
    ASSERT_NO_FATAL_FAILURE(openOrders(j, "m_LineBtn", "UIStickerOrderPanel"));
    auto* list = static_cast<UIStickerOrderPanel*>(j.settledPanel());
    for (const auto& [tab, count] :
         {std::pair{"Uncheck", 1}, std::pair{"Checking", 1}, std::pair{"Fail", 7}, std::pair{"Launch", 1}})
        EXPECT_EQ(list->RowsOf(QString::fromLatin1(tab)).size(), std::size_t(count)) << tab;
    const StickerOrderData waiting = orderTitled(j, QStringLiteral("Morning crew"));
    EXPECT_TRUE(j.isShown(QStringLiteral("order_") + waiting.id)) << "the list starts on the first state";
    EXPECT_TRUE(j.waitForPictures(QStringLiteral("order_") + waiting.id)) << "the row shows its cover";
    j.screenshot();

    // The published set: share and download, and its one sticker without a picture drawn again.
    const StickerOrderData published = orderTitled(j, QStringLiteral("Best of us"));
    EXPECT_TRUE(published.GetSpcificRecord(QStringLiteral("3003"))->thumbnailUrl.isEmpty());
    j.tap(QStringLiteral("tab_Launch"));
    // The pager slides to the tab: the row takes the tap once it has come to rest.
    ASSERT_TRUE(j.waitUntil([&] { return !list->pager()->isLerping(); }));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("order_") + published.id))
        << j.whyNotTappable(QStringLiteral("order_") + published.id).toStdString();
    j.tap(QStringLiteral("order_") + published.id);
    ASSERT_TRUE(j.waitForPanel("UIStickerOrderDetailPanel", 3000));
    auto* detail = static_cast<UIStickerOrderDetailPanel*>(j.settledPanel());
    ASSERT_TRUE(j.waitUntil(
        [&] {
            const QList<QObject*> pictures = detail->thumbnails();
            return pictures.size() == 8 && !j.isShown(QStringLiteral("UILoadingMask")) &&
                   std::ranges::all_of(pictures, [](QObject* o) {
                       return static_cast<UIThumbnail*>(o)->m_Thumbnail.textureSize().isValid();
                   });
        },
        3000))
        << "every sticker shows its picture, the missing one drawn on the device";
    // A cell's texture is ready a frame or more before the cell has painted it.
    for (const QObject* picture : detail->thumbnails())
        EXPECT_TRUE(j.waitForPictures(picture->objectName())) << picture->objectName().toStdString();
    EXPECT_EQ(detail->m_WhiteBtn.text(), TextConst::Button_StickerOrder_ShareSticker());
    EXPECT_EQ(detail->m_OrangeBtn.text(), TextConst::Button_StickerOrder_DownloadSticker());
    EXPECT_EQ(detail->m_Title.text(), QStringLiteral("Best of us"));
    j.screenshot();

    // The drawn picture went up to the order: the back end keeps it now.
    EXPECT_TRUE(thumbnailKept(j, published.id, QStringLiteral("3003")));
    ASSERT_NO_FATAL_FAILURE(tapWhenReady(j, QStringLiteral("m_CloseBtn")));
    ASSERT_TRUE(j.waitForPanel("UIStickerOrderPanel"));

    // A rejected title asks only for a new name; a reason given by the reviewer is shown as it is.
    j.tap(QStringLiteral("tab_Fail"));
    const StickerOrderData renamed = orderTitled(j, QStringLiteral("Mochi & me"));
    ASSERT_TRUE(j.waitUntil([&] { return !list->pager()->isLerping(); }));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("order_") + renamed.id));
    for (const auto& row : list->RowsOf(QStringLiteral("Fail")))
        EXPECT_TRUE(j.waitForPictures(QStringLiteral("order_") + row->objectName())) << "each row shows its cover";
    j.screenshot(QStringLiteral("UIStickerOrderPanel_Fail"));
    j.tap(QStringLiteral("order_") + renamed.id);
    ASSERT_TRUE(j.waitForPanel("UIStickerOrderDetailPanel", 3000));
    EXPECT_FALSE(j.isShown(QStringLiteral("m_WhiteBtn")));
    EXPECT_EQ(detail->m_OrangeBtn.text(), TextConst::Button_StickerOrder_ContantServiceRename());
    EXPECT_EQ(detail->m_Message.text(), TextConst::StickerOrder_Failure_Title());
    ASSERT_NO_FATAL_FAILURE(tapWhenReady(j, QStringLiteral("m_CloseBtn")));
    ASSERT_TRUE(j.waitForPanel("UIStickerOrderPanel"));

    // Remaking a set whose licensed character has left the store starts from the character picker.
    const StickerOrderData withdrawn = orderTitled(j, QStringLiteral("Bunny days"));
    ASSERT_NO_FATAL_FAILURE(tapWhenReady(j, QStringLiteral("order_") + withdrawn.id));
    ASSERT_TRUE(j.waitForPanel("UIStickerOrderDetailPanel", 3000));
    EXPECT_EQ(detail->m_OrangeBtn.text(), TextConst::Button_StickerOrder_RemakeSticker());
    // The page's pictures load under the mask; the button takes the tap once it falls.
    ASSERT_NO_FATAL_FAILURE(tapWhenReady(j, QStringLiteral("m_OrangeBtn")));
    ASSERT_TRUE(j.waitForPanel("UIStickerAvatarIPPanel", 3000));
    ASSERT_TRUE(maskGone(j));
    ASSERT_NO_FATAL_FAILURE(tapWhenReady(j, QStringLiteral("m_CloseBtn")));
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    expectNoQmlWarnings();
}

TEST(StickerJourney, SavesAFreeGifSetToTheAlbumAndOpensAGifOrderFromTheList)
{
    Journey j;
    QTemporaryDir dir;
    const QString album = dir.filePath(QStringLiteral("Quibix"));
    j.app().phone().setGallery(
        std::make_unique<platform::desktop::DesktopGallery>(album, dir.filePath(QStringLiteral("picked")), nullptr));
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    ASSERT_NO_FATAL_FAILURE(j.signInFurnished());
    ASSERT_NO_FATAL_FAILURE(openOrders(j, "m_GifBtn", "UIStickerOrderGifPanel"));
    auto* gifs = static_cast<UIStickerOrderGifPanel*>(j.settledPanel());
    const std::vector<StickerOrderData>& orders = j.app().UserData().StickerGifOrders();
    ASSERT_EQ(orders.size(), 2u);
    const StickerOrderData freeSet = orders.front(); // the older one
    // Seven stickers: the one whose avatar is gone is not listed.
    ASSERT_TRUE(j.waitUntil([&] { return gifs->stickerCells().size() == 7; }));
    EXPECT_FALSE(gifs->m_GenerateGifsBtn.interactable()) << "nothing chosen yet";
    const QString oneSecond = QStringLiteral("gif_%1_4001").arg(freeSet.id);
    const QString twoSeconds = QStringLiteral("gif_%1_4002").arg(freeSet.id);
    for (const QString& cell : {oneSecond, twoSeconds})
        ASSERT_NO_FATAL_FAILURE(waitForGifPicture(j, [&] { return gifs->stickerCells(); }, cell));
    j.tap(oneSecond);
    j.tap(twoSeconds);
    ASSERT_EQ(gifs->Selected().size(), 2u);
    j.screenshot();

    // The first save asks for the album; the next one saves.
    j.tap(QStringLiteral("m_GenerateGifsBtn"));
    ASSERT_NO_FATAL_FAILURE(allowIfAsked(j));
    j.tap(QStringLiteral("m_GenerateGifsBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_YesBtn"), 6000)) << "the done dialog follows the run";
    const QStringList saved = QDir(album).entryList({QStringLiteral("*.gif")}, QDir::Files, QDir::Name);
    ASSERT_EQ(saved.size(), 2);
    QList<int> frames;
    for (const QString& name : saved) {
        const QJsonObject video = stream(probe(QDir(album).filePath(name)), QStringLiteral("video"));
        frames.push_back(video.value(QStringLiteral("nb_read_frames")).toString().toInt());
        EXPECT_EQ(video.value(QStringLiteral("r_frame_rate")).toString(), QStringLiteral("20/1")) << "0.05 s each";
        EXPECT_EQ(video.value(QStringLiteral("width")).toInt(), 512);
        EXPECT_EQ(video.value(QStringLiteral("height")).toInt(), 576) << "the logo strip under the picture";
        const QImage first = firstFrame(QDir(album).filePath(name), dir.path());
        EXPECT_TRUE(near(first.pixel(500, 560), qRgb(0xFF, 0xFF, 0xFF))) << "the strip's white ground at the bottom";
    }
    std::ranges::sort(frames);
    EXPECT_EQ(frames, (QList<int>{21, 41})) << "a one-second and a two-second sticker";
    j.tap(QStringLiteral("m_YesBtn"));
    ASSERT_TRUE(j.waitUntil([&] { return gifs->Selected().empty(); }));
    EXPECT_FALSE(gifs->m_GenerateGifsBtn.interactable());

    // A data event while the page shows reads the orders again and fills the page afresh.
    ASSERT_NO_FATAL_FAILURE(tapWhenReady(j, oneSecond));
    ASSERT_EQ(gifs->Selected().size(), 1u);
    const auto anyMarked = [&] {
        return std::ranges::any_of(gifs->stickerCells(), [](QObject* o) {
            return static_cast<UIStickerGifContent*>(o)->m_SelectedMark.visible();
        });
    };
    j.app().userStickerOrderNeedUpdateEvent.raise();
    ASSERT_TRUE(j.waitUntil(
        [&] { return gifs->Selected().empty() && gifs->stickerCells().size() == 7 && !anyMarked(); }, 3000));
    EXPECT_FALSE(gifs->m_GenerateGifsBtn.interactable());

    // By order, newest first; the bought set's page warns of the sticker that cannot be made.
    ASSERT_NO_FATAL_FAILURE(tapWhenReady(j, QStringLiteral("tab_1")));
    const StickerOrderData bought = orders.back();
    ASSERT_TRUE(j.waitForControl(QStringLiteral("order_") + bought.id));
    for (const StickerOrderData& order : orders)
        EXPECT_TRUE(j.waitForPictures(QStringLiteral("order_") + order.id)) << "each row shows its cover";
    j.screenshot(QStringLiteral("UIStickerOrderGifPanel_ByOrder"));
    j.tap(QStringLiteral("order_") + bought.id);
    ASSERT_TRUE(j.waitForPanel("UIStickerOrderGifDetailPanel", 3000));
    ASSERT_TRUE(maskGone(j));
    auto* detail = static_cast<UIStickerOrderGifDetailPanel*>(j.settledPanel());
    ASSERT_TRUE(j.waitUntil([&] { return detail->stickerCells().size() == 4; }));
    EXPECT_TRUE(j.isShown(QStringLiteral("m_WarningText")));
    const QString gone = QStringLiteral("gif_%1_4005").arg(bought.id);
    const QString kept = QStringLiteral("gif_%1_4008").arg(bought.id);
    for (const QString& cell : {gone, kept})
        ASSERT_NO_FATAL_FAILURE(waitForGifPicture(j, [&] { return detail->stickerCells(); }, cell));
    j.tap(gone);
    EXPECT_TRUE(detail->Selected().empty()) << "a sticker that cannot be made cannot be chosen";
    j.tap(kept);
    EXPECT_EQ(detail->Selected().size(), 1u);
    j.screenshot();
    j.app().appDataUpdateEvent.raise();
    ASSERT_TRUE(j.waitUntil(
        [&] {
            return detail->Selected().empty() && detail->stickerCells().size() == 4 &&
                   std::ranges::none_of(detail->stickerCells(), [](QObject* o) {
                       return static_cast<UIStickerGifContent*>(o)->m_SelectedMark.visible();
                   });
        },
        3000))
        << "a data event empties the choice and the marks with it";
    EXPECT_TRUE(j.tapBackHome());
    expectNoQmlWarnings();
}

TEST(StickerJourney, OrderListsSayWhenTheyAreEmptyAndWhenTheyCannotLoad)
{
    Journey j;
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    j.tap(QStringLiteral("m_LoginBtn"));
    ASSERT_TRUE(j.waitForPanel("UILoginPanel"));
    j.tap(QStringLiteral("m_GoogleBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_NewMemberBtn")));
    j.tap(QStringLiteral("m_NewMemberBtn"));
    ASSERT_TRUE(j.waitUntil([&] { return j.app().UserData().IsLogin(); }));
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));

    ASSERT_NO_FATAL_FAILURE(openOrders(j, "m_LineBtn", "UIStickerOrderPanel"));
    EXPECT_EQ(labelText(j, QStringLiteral("empty_Uncheck")), TextConst::StickerOrder_Empty());
    EXPECT_EQ(emptyLine(j, QStringLiteral("empty_Uncheck")), TextConst::StickerOrder_EmptyLine());
    j.screenshot(QStringLiteral("UIStickerOrderPanel_Empty"));
    ASSERT_NO_FATAL_FAILURE(makeFromEmptyList(j, StickerType::LINE, "UIStickerOrderPanel"));
    j.tap(QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitForPanel("UIMyStickerPanel"));
    ASSERT_NO_FATAL_FAILURE(tapWhenReady(j, QStringLiteral("m_GifBtn")));
    ASSERT_TRUE(j.waitForPanel("UIStickerOrderGifPanel", 3000));
    ASSERT_TRUE(maskGone(j));
    EXPECT_EQ(labelText(j, QStringLiteral("m_EmptyText")), TextConst::StickerGif_Empty());
    EXPECT_EQ(emptyLine(j, QStringLiteral("m_EmptyText")), TextConst::StickerGif_EmptyLine());
    EXPECT_FALSE(static_cast<UIStickerOrderGifPanel*>(j.settledPanel())->m_GenerateGifsBtn.interactable());
    EXPECT_FALSE(j.isShown(QStringLiteral("m_GenerateGifsBtn"))) << "nothing to save: the list's own button leads on";
    j.screenshot(QStringLiteral("UIStickerOrderGifPanel_Empty"));
    ASSERT_NO_FATAL_FAILURE(makeFromEmptyList(j, StickerType::GIF, "UIStickerOrderGifPanel"));
    j.tap(QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitForPanel("UIMyStickerPanel"));

    // Without a network both lists say so instead of claiming there is nothing.
    j.sandbox()->stop();
    ASSERT_NO_FATAL_FAILURE(tapWhenReady(j, QStringLiteral("m_LineBtn")));
    ASSERT_TRUE(j.waitForPanel("UIStickerOrderPanel", 3000));
    ASSERT_TRUE(j.waitUntil(
        [&] { return labelText(j, QStringLiteral("empty_Uncheck")) == TextConst::StickerOrder_LoadFailed(); }, 3000));
    // The failed state swaps the waving Mochi for the surprised one, which loads off the main thread.
    ASSERT_TRUE(j.waitForPictures(QStringLiteral("empty_Uncheck")));
    j.screenshot(QStringLiteral("UIStickerOrderPanel_Offline"));
    // The toast that says why stands well clear of the button that tries again, on small phones
    // too.
    EXPECT_TRUE(j.isShown(QStringLiteral("UIToast")));
    EXPECT_GE(j.sceneRect(QStringLiteral("UIToast")).top() - j.sceneRect(QStringLiteral("m_RetryBtn")).bottom(), 64);
    // Back online, the failed list's own button lists the orders again.
    const int port = QUrl(j.sandbox()->baseUrl()).port();
    QString error;
    ASSERT_TRUE(j.sandbox()->start(&error, port)) << error.toStdString();
    j.tap(QStringLiteral("m_RetryBtn"));
    ASSERT_TRUE(j.waitUntil(
        [&] { return labelText(j, QStringLiteral("empty_Uncheck")) == TextConst::StickerOrder_Empty(); }, 3000));
    EXPECT_FALSE(j.isShown(QStringLiteral("m_RetryBtn")));
    j.sandbox()->stop();
    j.tap(QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitForPanel("UIMyStickerPanel"));
    // The GIF list needs the default avatars as well; without them it offers to try again.
    ASSERT_NO_FATAL_FAILURE(tapWhenReady(j, QStringLiteral("m_GifBtn")));
    EXPECT_TRUE(j.waitUntil(
        [&] { return labelText(j, QStringLiteral("m_Description")) == TextConst::Error_NetworkNotReachable(); }, 3000));
    // The page's mask is up while it waits on the answer: the dialog stands above it and takes
    // taps, and a retry that fails again asks again.
    const auto answerable = [&] {
        return j.waitUntil([&] { return j.whyNotTappable(QStringLiteral("m_YesBtn")).isEmpty(); });
    };
    ASSERT_TRUE(answerable()) << j.whyNotTappable(QStringLiteral("m_YesBtn")).toStdString();
    ASSERT_TRUE(j.waitForPictures(QStringLiteral("m_DialogMochi")));
    j.screenshot(QStringLiteral("UIStickerOrderGifPanel_Offline"));
    // A failure shows the error state: Mochi surprised on rose, the cause centred under the heading.
    const QQuickItem* mochi = j.find(QStringLiteral("m_DialogMochi"));
    ASSERT_NE(mochi, nullptr);
    EXPECT_TRUE(mochi->property("source").toString().contains(QLatin1String("mochi-surprised")));
    EXPECT_EQ(mochi->parentItem()->property("color").value<QColor>(), j.themeColour("rose"));
    EXPECT_EQ(j.find(QStringLiteral("m_Description"))->property("horizontalAlignment").toInt(), int(Qt::AlignHCenter));
    j.tap(QStringLiteral("m_YesBtn"));
    UIDialog* dialog = j.app().uiManager().dialog();
    ASSERT_TRUE(j.waitUntil([&] { return !dialog->Interactable(); }, 3000)) << "the retry asks again";
    ASSERT_TRUE(answerable()) << j.whyNotTappable(QStringLiteral("m_YesBtn")).toStdString();
}
