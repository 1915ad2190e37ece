// The home screen's pulsing hints: which one pulses for a signed-in user, and that they take
// turns.
#include "app/QuibixApp.h"
#include "app/records/Avatars.h"
#include "app/store/UserDataSO.h"
#include "screens/home/UIMainPanel.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>
#include <optional>

namespace {
class HomeHintsTest : public ::testing::Test {
protected:
    TestApp t;
    // Bound but never opened: an open would read the campaign from a back end there is not.
    UIMainPanel panel;
    UIMainPanel* home = &panel;
    void SetUp() override { panel.Init(&t.app()); }
    void record(const QString& id, MetaAvatarStatus status)
    {
        auto r = std::make_shared<TempCreateMetaAvatarData>();
        r->avatarId = id;
        r->statusMeta = status;
        t.app().UserData().DTempCreateMetaAvatarData[id] = r;
    }
};
} // namespace

TEST_F(HomeHintsTest, WithNoAvatarTheAddButtonPulsesUntilASelfieIsInProduction)
{
    // No avatar and no campaign to make a card in (the store's campaign has ended).
    struct Case {
        std::optional<MetaAvatarStatus> selfie;
        bool pulses;
    };
    const Case cases[] = {
        {std::nullopt, true},
        {MetaAvatarStatus::Producing, false},
        {MetaAvatarStatus::Fail, true},
        {MetaAvatarStatus::Uploaded, true},
    };
    for (const Case& c : cases) {
        t.app().UserData().DTempCreateMetaAvatarData.clear();
        if (c.selfie)
            record(QStringLiteral("m1"), *c.selfie);
        home->checkFlashingEffect(true);
        EXPECT_EQ(home->addAvatarPulsing(), c.pulses) << (c.selfie ? int(*c.selfie) : 0);
        EXPECT_EQ(home->m_SmallAddAvatarBtnBG.visible(), c.pulses) << "the halo goes with the pulse";
        EXPECT_FALSE(home->loginBtnPulsing());
        EXPECT_FALSE(home->m_LoginBanner.visible());
    }
}

TEST_F(HomeHintsTest, SignedOutOnlyTheSignInButtonPulses)
{
    home->checkFlashingEffect(true);
    ASSERT_TRUE(home->addAvatarPulsing());
    home->checkFlashingEffect(false);
    EXPECT_TRUE(home->loginBtnPulsing());
    EXPECT_TRUE(home->m_LoginBanner.visible());
    EXPECT_FALSE(home->addAvatarPulsing()) << "a pulse stops the other first";
    EXPECT_FALSE(home->m_SmallAddAvatarBtnBG.visible());
    home->StopAnimation();
    EXPECT_FALSE(home->loginBtnPulsing());
}
