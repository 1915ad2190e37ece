// The home screen's refresh against a back end of the test's own: the card entry stands as the
// campaign does by the time the refresh (and with it the loading mask) ends.
#include "app/store/ServerFixture.h"
#include "screens/home/UIMainPanel.h"

#include <atomic>

namespace {

class HomeRefreshTest : public ServerStoreTest {
protected:
    std::atomic<int> campaignStatus = 1;
    std::atomic<int> reads = 0;
    UIMainPanel home;

    void SetUp() override
    {
        server.server.Get(".*/events/duration", [this](const httplib::Request&, httplib::Response& res) {
            ++reads;
            res.set_content(R"({"campaigns":[{"campCode":"c1","status":)" + std::to_string(campaignStatus) + "}]}",
                            "application/json");
        });
        start();
        user().accessToken.clear(); // signed out: no avatar list to read
        home.Init(&app());
    }
};

} // namespace

TEST_F(HomeRefreshTest, TheCardEntryStandsAsTheCampaignDoesWhenTheRefreshEnds)
{
    await(home.Refresh({}));
    EXPECT_TRUE(home.m_AICardBtn.visible()) << "cards can be made";
    EXPECT_EQ(reads, 1);

    campaignStatus = 3;
    await(home.Refresh({}));
    EXPECT_FALSE(home.m_AICardBtn.visible()) << "the campaign has ended";
    EXPECT_EQ(reads, 2);
}
