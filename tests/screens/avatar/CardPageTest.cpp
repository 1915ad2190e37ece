// The campaign page against a back end of the test's own: a tile for every card it lists, in
// display order and with the button of each card's state; a card list that cannot be read; and
// the card being worked on, which a new free card and a sign-out forget.
#include "app/store/ServerFixture.h"
#include "app/ui/TextConst.h"
#include "app/ui/overlays/UILoadingMask.h"
#include "screens/avatar/card/UIAICardCampaignPanel.h"

#include <mutex>

namespace {

class CardPageTest : public ServerStoreTest {
protected:
    std::mutex mutex;
    int campaignStatus = 1;
    std::string cards; ///< the card list's body; empty: the list fails
    UIAICardCampaignPanel page;

    void SetUp() override
    {
        route(".*/events/duration", [this] {
            return R"({"campaigns":[{"campCode":"c1","status":)" + std::to_string(campaignStatus) + "}]}";
        });
        route(".*/events/c1/allCardsStatus", [] { return std::string(R"({"cards":[]})"); });
        route(".*/events/c1/selfie", [] { return std::string(R"({"selfies":[]})"); });
        route(".*/events/c1/cards", [this] { return cards; });
        start();
        page.Init(&app());
    }
    /// Any prefix: some routes are the member's, some are open.
    void route(const char* path, std::function<std::string()> body)
    {
        server.server.Get(path, [this, body](const httplib::Request&, httplib::Response& res) {
            std::lock_guard lock(mutex);
            const std::string b = body();
            if (b.empty())
                res.status = 500;
            else
                res.set_content(b, "application/json");
        });
    }
    void serve(int status, std::string list)
    {
        std::lock_guard lock(mutex);
        campaignStatus = status;
        cards = std::move(list);
    }
    void refresh()
    {
        app().EnableLoadingMask(true); // as the openers do
        await(page.Refresh({}));
    }
    /// The shown tiles of a section as "product:button".
    static QStringList shownTiles(UIAICardSection& section)
    {
        QStringList out;
        for (const auto& tile : section.exclusiveCards()) {
            if (!tile->Enabled())
                continue;
            for (ButtonState* b :
                 {&tile->m_ConnectUs, &tile->m_Download, &tile->m_Buy, &tile->m_Progress, &tile->m_ReCapture})
                if (b->visible())
                    out << tile->ProductCode() + QLatin1Char(':') + b->objectName().section(QLatin1Char('.'), 0, 0);
        }
        return out;
    }
    UIDialog& dialog() { return *app().uiManager().dialog(); }
};

std::string card(const char* code, int isFree, int payStatus, int status, int orders, int archive = 0)
{
    return QStringLiteral(
               R"({"productCode":"%1","isFree":%2,"payStatus":%3,"status":%4,"orders":%5,"archive":%6,"gender":2})")
        .arg(QString::fromLatin1(code))
        .arg(isFree)
        .arg(payStatus)
        .arg(status)
        .arg(orders)
        .arg(archive)
        .toStdString();
}

std::string list(std::initializer_list<std::string> entries)
{
    std::string out = R"({"cards":[)";
    for (const std::string& e : entries)
        out += (out.back() == '[' ? "" : ",") + e;
    return out + "]}";
}

} // namespace

TEST_F(CardPageTest, EveryListedCardGetsATileInDisplayOrderWithTheButtonOfItsState)
{
    // Six exclusive cards, more than a page shows at once; a withdrawn one that was never bought.
    serve(1, list({card("free_m", 1, 1, 4, 0), card("e6", 0, 0, 0, 6), card("e1", 0, 1, 4, 1), card("e2", 0, 1, 3, 2),
                   card("old", 0, 0, 0, 3, 1), card("e3", 0, 1, 5, 3), card("e4", 0, 0, 0, 4), card("e5", 0, 1, 2, 5),
                   card("kept", 0, 1, 4, 7, 1)}));
    refresh();
    EXPECT_TRUE(page.allCards()->Enabled());
    EXPECT_FALSE(app().uiManager().loadingMask()->Enabled());
    EXPECT_EQ(shownTiles(*page.allCards()), QStringList({"e1:m_Download", "e2:m_Progress", "e3:m_ReCapture", "e4:m_Buy",
                                                         "e5:m_Progress", "e6:m_Buy", "kept:m_Download"}));

    // Fewer cards later: the tiles past them are hidden.
    serve(1, list({card("free_m", 1, 1, 4, 0), card("e1", 0, 1, 4, 1)}));
    refresh();
    EXPECT_EQ(shownTiles(*page.allCards()), QStringList({"e1:m_Download"}));

    // A free card that needs a new selfie hides the exclusive part.
    serve(1, list({card("free_m", 1, 1, 5, 0), card("e1", 0, 1, 4, 1)}));
    refresh();
    EXPECT_FALSE(page.allCards()->exclusiveCardContent.visible());
    EXPECT_FALSE(page.allCards()->cardsContent.visible());
    EXPECT_TRUE(page.allCards()->freeAICard.m_ReCapture.visible());

    // After the creation period every owned card, free or not, can be saved or asked about.
    serve(2, list({card("free_m", 1, 1, 4, 0), card("e1", 0, 1, 3, 1), card("e4", 0, 0, 0, 4), card("e2", 0, 1, 4, 2),
                   card("e3", 0, 1, 5, 3), card("e5", 0, 1, 4, 5)}));
    refresh();
    EXPECT_FALSE(page.allCards()->Enabled());
    EXPECT_TRUE(page.finish()->Enabled());
    EXPECT_EQ(shownTiles(*page.finish()),
              QStringList({"free_m:m_Download", "e1:m_ConnectUs", "e2:m_Download", "e3:m_ConnectUs", "e5:m_Download"}));
}

TEST_F(CardPageTest, ACardListThatCannotBeReadSaysSoAndDropsTheMask)
{
    for (const int status : {1, 2}) {
        serve(status, {});
        refresh();
        EXPECT_FALSE(app().uiManager().loadingMask()->Enabled()) << status;
        ASSERT_TRUE(dialog().isShowing()) << status;
        EXPECT_EQ(dialog().m_Title.text(), TextConst::Dialog_Error_Title());
        for (UIBase* section : std::initializer_list<UIBase*>{page.description(), page.allCards(), page.finish()})
            EXPECT_FALSE(section->Enabled()) << status;
        dialog().Close();
        t->frames(30);
    }
}

TEST_F(CardPageTest, ARefusedOrUnreadableCardDownloadDropsTheMaskAndARefusalSaysWhy)
{
    int status = 400;
    std::string answer = R"({"error":{"message":"Not ready"}})";
    server.server.Get(".*/events/c1/cardsDownloadUrl", [&](const httplib::Request&, httplib::Response& res) {
        std::lock_guard lock(mutex);
        res.status = status;
        res.set_content(answer, "application/json");
    });
    serve(1, list({card("free_m", 1, 1, 4, 0)}));
    refresh();
    await(page.DownloadCardFromProductCode(QStringLiteral("free_m")));
    EXPECT_FALSE(app().uiManager().loadingMask()->Enabled());
    ASSERT_TRUE(dialog().isShowing());
    EXPECT_EQ(dialog().m_Description.text(), QStringLiteral("Not ready"));
    dialog().Close();
    t->frames(30);

    // A proxy's error page, and an answer that is no card list: the failure goes on, the mask not.
    for (const auto& [code, body] : {std::pair{502, "<html>Bad gateway</html>"}, {200, "not a card list"}}) {
        SCOPED_TRACE(body);
        {
            std::lock_guard lock(mutex);
            status = code;
            answer = body;
        }
        EXPECT_ANY_THROW(await(page.DownloadCardFromProductCode(QStringLiteral("free_m"))));
        EXPECT_FALSE(app().uiManager().loadingMask()->Enabled());
    }
}

TEST_F(CardPageTest, ACardAtAnAddressTheTransportRuleRefusesFailsAsAnyFailedDownloadAndDropsTheMask)
{
    server.server.Get(".*/events/c1/cardsDownloadUrl", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(
            R"({"cardsDownloadUrl":[{"productCode":"free_m","productDownloadUrl":"http://203.0.113.9/c.zip?sig=x"}]})",
            "application/json");
    });
    serve(1, list({card("free_m", 1, 1, 4, 0)}));
    refresh();
    await(page.DownloadCardFromProductCode(QStringLiteral("free_m")));
    EXPECT_FALSE(app().uiManager().loadingMask()->Enabled());
    ASSERT_TRUE(dialog().isShowing());
    EXPECT_EQ(dialog().m_Title.text(), TextConst::Dialog_AICardDownload_Fail_Title());
}

TEST_F(CardPageTest, TheCardBeingWorkedOnIsForgottenByANewFreeCardAndBySignOut)
{
    serve(1, list({card("free_m", 1, 1, 4, 0), card("e1", 0, 1, 5, 1)}));
    refresh();
    await(page.OnAICardActionClick(QStringLiteral("e1"), 5)); // an exclusive card's retake
    EXPECT_EQ(page.clickProductCode(), QStringLiteral("e1"));
    page.OnCreateFreeBtnClick();
    EXPECT_TRUE(page.clickProductCode().isEmpty()) << "the free card's selfie must not go to e1";

    await(page.OnAICardActionClick(QStringLiteral("e1"), 5));
    ASSERT_EQ(page.clickProductCode(), QStringLiteral("e1"));
    await(app().Logout());
    EXPECT_TRUE(page.clickProductCode().isEmpty()) << "the next member starts from no card";
}
