// The avatar status banner: what it says for each state of a selfie avatar and where its button
// leads.
#include "app/QuibixApp.h"
#include "app/records/Avatars.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/UIManager.h"
#include "app/ui/UIPanelBase.h"
#include "screens/avatar/UIUnlockBanner.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace {
// Feeds the banner made-up avatars and creation records, then reads its visibility, subtitle,
// pulse and the panel its button opens. The text depends on two sources: the avatar itself, and
// the creation record that the user data holds under the avatar's id. A record therefore has to be
// in place before the banner is reset.
class UnlockBannerTest : public ::testing::Test {
protected:
    TestApp t;
    UIUnlockBanner banner;
    void SetUp() override { banner.Init(&t.app(), UIPanelType::UIMainPanel); }
    std::shared_ptr<MetaAvatarData> selfie(AvatarStatus status, const QString& metaId = "meta-1")
    {
        auto a = std::make_shared<MetaAvatarData>();
        // The same id as in record() below, which is how the banner finds the record for this
        // avatar.
        a->id = "m1";
        a->status = status;
        a->metaAvatarId = metaId;
        return a;
    }
    void record(MetaAvatarStatus status)
    {
        auto r = std::make_shared<TempCreateMetaAvatarData>();
        r->avatarId = "m1";
        r->statusMeta = status;
        // Replaces an earlier record for the avatar, so a test can call this again to move to the
        // next state.
        t.app().UserData().DTempCreateMetaAvatarData["m1"] = r;
    }
    // Clicks the button, runs 30 frames and gives the panel then in front, or None when there is
    // none.
    UIPanelType pressed()
    {
        banner.m_ActionBtn.click();
        t.frames(30);
        const UIPanelBase* p = t.app().uiManager().CurrentPanel();
        return p ? p->PanelType() : UIPanelType::None;
    }
};
} // namespace

TEST_F(UnlockBannerTest, EachSelfieStateHasItsTexts)
{
    struct Case {
        AvatarStatus status;
        const char* metaId;
        // No value means that the user data holds no creation record at all.
        std::optional<MetaAvatarStatus> record;
        bool shown;
        QString subTitle;
    };
    const Case cases[] = {
        {AvatarStatus::Scaned, "", std::nullopt, true, TextConst::MainMetaSettingSubTitle()},
        {AvatarStatus::NotScaned, "meta-1", MetaAvatarStatus::Producing, true, TextConst::MainMetaCreatingSubTitle()},
        {AvatarStatus::NotScaned, "meta-1", MetaAvatarStatus::Fail, true, TextConst::MainMetaCreateFailSubTitle()},
        // A restart forgets the creation records: the avatar is still being made.
        {AvatarStatus::NotScaned, "meta-1", std::nullopt, true, TextConst::MainMetaCreatingSubTitle()},
        {AvatarStatus::NotScaned, "", MetaAvatarStatus::Producing, false, {}},
        {AvatarStatus::ThumbnailUploaded, "meta-1", std::nullopt, false, {}},
    };
    for (const Case& c : cases) {
        // Records would otherwise carry over: the case without one would still find Fail from the
        // case before it.
        t.app().UserData().DTempCreateMetaAvatarData.clear();
        if (c.record)
            record(*c.record);
        banner.ResetData(selfie(c.status, c.metaId));
        EXPECT_EQ(banner.Visible(), c.shown) << int(c.status) << c.metaId;
        // A hidden banner's subtitle is not checked, as it has no meaning there.
        if (c.shown)
            EXPECT_EQ(banner.m_SubTitle.text(), c.subTitle) << int(c.status) << c.metaId;
    }
}

// Success brings no text of its own, so the failure text set by the earlier reset remains.
TEST_F(UnlockBannerTest, AFinishedRecordKeepsWhatTheBannerShowed)
{
    record(MetaAvatarStatus::Fail);
    banner.ResetData(selfie(AvatarStatus::NotScaned));
    record(MetaAvatarStatus::Success);
    banner.ResetMetaDataText(selfie(AvatarStatus::NotScaned));
    EXPECT_TRUE(banner.Visible());
    EXPECT_EQ(banner.m_SubTitle.text(), TextConst::MainMetaCreateFailSubTitle());
}

TEST_F(UnlockBannerTest, TheButtonLeadsToThePageOfTheState)
{
    record(MetaAvatarStatus::Unproduced);
    banner.ResetData(selfie(AvatarStatus::NotScaned));
    // Checked before the failed state, because that click opens a panel which would then be the
    // current one.
    EXPECT_EQ(pressed(), UIPanelType::None) << "nothing to show before the upload";

    record(MetaAvatarStatus::Fail);
    banner.ResetData(selfie(AvatarStatus::NotScaned));
    EXPECT_EQ(pressed(), UIPanelType::UIMetaAvatarResultPanel);
}

TEST_F(UnlockBannerTest, AScannedAvatarStopsThePulseAndHidesTheBanner)
{
    banner.ResetData(selfie(AvatarStatus::Scaned));
    EXPECT_TRUE(banner.pulsing());
    banner.ResetMetaDataText(selfie(AvatarStatus::Scaned));
    EXPECT_TRUE(banner.pulsing()) << "the texts alone leave the pulse";
    // An avatar of another type ends the pulse and hides the banner, but only through the full
    // reset.
    banner.ResetData(std::make_shared<VrcAvatarData>());
    EXPECT_FALSE(banner.pulsing());
    EXPECT_FALSE(banner.Visible());
}
