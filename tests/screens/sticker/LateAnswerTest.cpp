// A panel's task that awaits a download goes no further once the panel was closed: panels are
// kept for the run, so a late picture would land in a screen that shows something else.
#include "app/files/FileManager.h"
#include "app/store/ServerFixture.h"
#include "app/ui/UIManager.h"
#include "app/ui/overlays/UILoadingMask.h"
#include "screens/sticker/orders/UIStickerOrderDetailPanel.h"

#include <atomic>

namespace {

class LateAnswerTest : public ServerStoreTest {
protected:
    std::atomic<int> answered = 0;
    std::atomic<bool> asked = false;
    UIStickerOrderDetailPanel detail;

    void SetUp() override
    {
        // Every picture waits until the test lets it through.
        server.server.Get("/pictures/.*", [this](const httplib::Request& req, httplib::Response& res) {
            server.record(req);
            asked = true;
            server.waitForRelease();
            res.set_content(FileManager::EncodePng(testPicture()).toStdString(), "image/png");
            ++answered;
        });
        start();
        detail.Init(&app());
    }
    StickerOrderData order() const
    {
        StickerOrderData o;
        o.id = QStringLiteral("o1");
        o.orderType = 1;
        o.multiRecords =
            std::vector<StickerOrderData::StickerRecord>{{QStringLiteral("s1"), server.url("/pictures/s1.png")}};
        return o;
    }
    QSize shownPicture() const
    {
        const QList<QObject*> cells = detail.thumbnails();
        return cells.size() == 1 ? static_cast<UIThumbnail*>(cells.front())->m_Thumbnail.textureSize() : QSize();
    }
    /// The order's pictures are loaded, or given up, once the mask is down.
    void waitForPictures()
    {
        waitFor([&] { return !app().uiManager().loadingMask()->Enabled(); });
    }
};

} // namespace

TEST_F(LateAnswerTest, APictureThatComesAfterTheOrderDetailClosedStaysOutOfIt)
{
    detail.OnOpen({order()});
    waitFor([&] { return bool(asked); });
    detail.CloseInBackground();
    server.release();
    waitFor([&] { return answered == 1; });
    waitForPictures();
    EXPECT_TRUE(shownPicture().isEmpty()) << "the late picture landed in the closed panel";

    // Shown again and left open, the same order gets its picture (kept on the device by now).
    detail.OnOpen({order()});
    waitFor([&] { return !shownPicture().isEmpty(); });
    EXPECT_EQ(shownPicture(), QSize(4, 4));
}
