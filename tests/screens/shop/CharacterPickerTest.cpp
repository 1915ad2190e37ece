// The licensed-character picker and its cells, signed out, from what the stores hold: which tags
// get a page, which type it shows, where a choice leads, and when a cell shows that an unsent set
// with its character waits.
#include "app/store/AppDataSO.h"
#include "app/store/UserDataSO.h"
#include "app/ui/UIManager.h"
#include "app/ui/overlays/UIDialog.h"
#include "screens/avatar/cells/UIAvatarIPContent.h"
#include "screens/shop/store/UIStickerAvatarIPPanel.h"
#include "support/TestApp.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace standin {
/// Where the picker leads, remembering what it was opened with.
#define STAND_IN(Name)                                                                                                 \
    class Name : public UIPanel {                                                                                      \
        Q_OBJECT                                                                                                       \
    public:                                                                                                            \
        void OnOpen(const UIParams& uiParams) override                                                                 \
        {                                                                                                              \
            opened = uiParams;                                                                                         \
        }                                                                                                              \
        void OnClose() override {}                                                                                     \
        UIParams opened;                                                                                               \
    };
STAND_IN(UIStickerCreditPanel)
STAND_IN(UIMainPanel)
#undef STAND_IN
} // namespace standin

namespace {
// The picker under test is the real panel; the other two are the places a choice can end up in,
// the package page and home.
void panels(PanelCatalog& c)
{
    c.add<UIStickerAvatarIPPanel>();
    c.add<standin::UIStickerCreditPanel>();
    c.add<standin::UIMainPanel>();
}

// The id doubles as the name, so a tag is known by one short string throughout.
TagData tag(const char* id)
{
    TagData t;
    t.id = QLatin1String(id);
    t.name = t.id;
    return t;
}

// Ids have to be numeric: `avatarId` comes from toInt(), which gives 0 for anything else. The name
// is derived from the id as well, so "11" is called "ip-11", the text the cell test looks for.
AvatarIpData character(const char* id, QStringList tags, bool live = true)
{
    AvatarIpData c;
    c.id = QLatin1String(id);
    c.avatarId = c.id.toInt();
    c.ipName = QStringLiteral("ip-") + c.id;
    c.tags = std::move(tags);
    c.archive = live; // the back end marks a live character with `archive`
    // The offer runs from an hour ago until a day from now, so whether a character is live depends
    // on `live` alone.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    c.startTime = now - 3600;
    c.endTime = now + 86400;
    return c;
}

// The app is a member and so exists before the constructor body fills its stores. Tests that need
// other data change the stores before they open the picker or build a cell.
struct Picker {
    TestApp t{panels};
    UserDataSO& user() { return t.app().UserData(); }

    Picker()
    {
        // Three tags exist, but t3 belongs only to 13, which is withdrawn. 12 carries two tags,
        // and the GIF list has just 21 under t2. The LINE list therefore yields chips t1 and t2
        // and the GIF list t2 alone, so the chips tell which list is on show.
        t.app().AppData().ipTags = std::vector<TagData>{tag("t1"), tag("t2"), tag("t3")};
        *user().IpAvatars(StickerType::LINE) = {character("11", {"t1"}), character("12", {"t1", "t2"}),
                                                character("13", {"t3"}, false)};
        *user().IpAvatars(StickerType::GIF) = {character("21", {"t2"})};
    }
    // With no parameters the picker has to settle on a type itself. The cast is unchecked and
    // relies on `panels` having registered the real picker for this panel type.
    UIStickerAvatarIPPanel* open(UIParams params = {})
    {
        auto* p = static_cast<UIStickerAvatarIPPanel*>(
            t.await(t.app().openPanelAsync(UIPanelType::UIStickerAvatarIPPanel, true, std::move(params))));
        // The frames run before the caller reads chips and pages from the opened panel.
        t.frames(10);
        return p;
    }
    // Object names of the chips in their order on screen, such as "tag_t1".
    QStringList chips(UIStickerAvatarIPPanel* p)
    {
        QStringList out;
        for (QObject* chip : p->tags())
            out << chip->objectName();
        return out;
    }
    // Ids of the characters the picker puts on the page of `tagId`, in page order; empty when the
    // tag has none.
    QStringList on(UIStickerAvatarIPPanel* p, const QString& tagId)
    {
        QStringList out;
        for (const AvatarIpData& c : p->Characters(tagId))
            out << c.id;
        return out;
    }
};

// An `ipId` of 0 makes a set without a licensed character. The size is not set here: the cell test
// passes it separately when it stores the order.
std::shared_ptr<LocalTempStickerOrderData> order(int ipId, QStringList avatarIds, StickerType type = StickerType::LINE)
{
    auto o = std::make_shared<LocalTempStickerOrderData>();
    o->stickerType = type;
    o->IpId = ipId;
    o->avatarIds = std::move(avatarIds);
    return o;
}
} // namespace

TEST(CharacterPicker, PagesTheLiveCharactersOfEachTagAndLoadsNothingSignedOut)
{
    Picker p;
    // A type as the only parameter fixes the list, whatever order is being composed.
    UIStickerAvatarIPPanel* picker = p.open({StickerType::LINE});
    EXPECT_EQ(p.chips(picker), (QStringList{"tag_t1", "tag_t2"})) << "the tag of a withdrawn character has no chip";
    EXPECT_EQ(picker->pager()->LayoutElementCount(), 2);
    EXPECT_EQ(p.on(picker, "t1"), (QStringList{"11", "12"}));
    EXPECT_EQ(p.on(picker, "t2"), (QStringList{"12"})) << "a character with two tags is on both pages";
    EXPECT_TRUE(p.on(picker, "t3").isEmpty());
    EXPECT_EQ(picker->pager()->CurrentTab(), QStringLiteral("t1"));
    EXPECT_TRUE(static_cast<UITagContent*>(picker->tags().front())->ContentToggle()->checked())
        << "opening turns the first page's chip on";

    // A chip turns its page; the pager's release turns the chip.
    static_cast<UITagContent*>(picker->tags().at(1))->ContentToggle()->setChecked(true);
    // The page turn is read only after some frames, while the chip is checked straight after
    // SnapToIndex, so the way back from pager to chip has to work without a frame in between.
    p.t.frames(20);
    EXPECT_EQ(picker->pager()->CurrentTab(), QStringLiteral("t2"));
    picker->pager()->SnapToIndex(0);
    EXPECT_TRUE(static_cast<UITagContent*>(picker->tags().front())->ContentToggle()->checked());
}

// The picker is opened without parameters here, so the type can come only from the current order
// or from the type it held before.
TEST(CharacterPicker, WithoutATypeShowsThatOfTheLicensedOrderBeingComposed)
{
    // `chips` backs up `shown`: a picker that reported GIF but still listed the LINE characters
    // would show tag_t1 too. In the last case `IpId` is 0, so the order's GIF type is passed over
    // and LINE stays.
    const struct {
        const char* what;
        std::shared_ptr<LocalTempStickerOrderData> current;
        StickerType shown;
        QStringList chips;
    } cases[] = {
        {"a GIF set with a character", order(21, {}, StickerType::GIF), StickerType::GIF, {"tag_t2"}},
        {"a LINE set with a character", order(11, {}, StickerType::LINE), StickerType::LINE, {"tag_t1", "tag_t2"}},
        {"a GIF set without one keeps the last type",
         order(0, {}, StickerType::GIF),
         StickerType::LINE,
         {"tag_t1", "tag_t2"}},
    };
    for (const auto& c : cases) {
        // A new app for each case, since the type left by one case would otherwise decide the case
        // that keeps the last type.
        Picker p;
        p.user().SetCurrentStickerOrder(c.current);
        UIStickerAvatarIPPanel* picker = p.open();
        EXPECT_EQ(picker->CurrentStickerType(), c.shown) << c.what;
        EXPECT_EQ(p.chips(picker), c.chips) << c.what;
    }
}

TEST(CharacterPicker, AChosenCharacterOpensItsPackagePageAndAWithdrawnOneLeadsHome)
{
    Picker p;
    UIStickerAvatarIPPanel* picker = p.open({StickerType::LINE});
    // Stops the test before at(1) reads past the end; the second character of t1 is 12.
    ASSERT_EQ(picker->Characters("t1").size(), 2u);
    picker->OnClick_SelectIp(picker->Characters("t1").at(1));
    p.t.frames(20);
    auto* page = p.t.app().GetCachedPanel<standin::UIStickerCreditPanel>();
    ASSERT_TRUE(page);
    // The order of the two parameters matters: first the character, then the type. std::any_cast
    // throws if either holds another type, and the size check keeps both indexes in range.
    ASSERT_EQ(page->opened.size(), 2u);
    EXPECT_EQ(std::any_cast<AvatarIpData>(page->opened[0]).id, QStringLiteral("12"));
    EXPECT_EQ(std::any_cast<StickerType>(page->opened[1]), StickerType::LINE);

    // The offer ended while the list was shown.
    picker = p.open({StickerType::LINE});
    // The store still holds 11 as live; only the record handed over is withdrawn. The refusal must
    // therefore look at that record, not just at the stored one.
    picker->OnClick_SelectIp(character("11", {"t1"}, false));
    p.t.frames(20);
    UIDialog& dialog = *p.t.app().uiManager().dialog();
    ASSERT_TRUE(dialog.Enabled());
    // With no close button, Yes is the way on, and it leads home.
    EXPECT_FALSE(dialog.m_CloseBtn.visible());
    dialog.m_YesBtn.click();
    p.t.frames(30);
    EXPECT_EQ(p.t.app().uiManager().CurrentPanel()->PanelType(), UIPanelType::UIMainPanel);
}

// The cells are built directly, without the picker, each against a store holding one unsent set.
TEST(CharacterCell, TipsAnUnsentSetOfItsCharacterWhileItsAvatarsRemain)
{
    // Each refusal changes one thing. The id "gone" is in neither character list; the set for 12
    // names an avatar that does exist, so only its character differs; the two GIF sets differ in
    // size alone, 4 against 6. No LINE credits are set up, and the LINE set of 16 still gets its
    // tip.
    const struct {
        const char* what;
        StickerType type;
        int credit; ///< the size the set is stored under
        std::shared_ptr<LocalTempStickerOrderData> stored;
        bool tip;
    } cases[] = {
        {"its own set of 16 with avatars still there", StickerType::LINE, 16, order(11, {"11", "12"}), true},
        {"an avatar of the set is gone", StickerType::LINE, 16, order(11, {"11", "gone"}), false},
        {"another character's set", StickerType::LINE, 16, order(12, {"12"}), false},
        {"a set with no avatars yet", StickerType::LINE, 24, order(11, {}), false},
        {"a GIF set of a size the user holds credits for", StickerType::GIF, 4, order(11, {"11"}, StickerType::GIF),
         true},
        {"a GIF set of a size without credits", StickerType::GIF, 6, order(11, {"11"}, StickerType::GIF), false},
    };
    for (const auto& c : cases) {
        Picker p;
        *p.user().IpAvatars(StickerType::GIF) = {character("11", {"t1"})};
        // The only GIF credit held is for sets of 4, so the set of 6 finds none.
        StickerCreditData four;
        four.amount = 4;
        four.stickerType = StickerType::GIF;
        p.user().gifStickerCredit() = {four};
        // The order is stored before Init, so it is already there when the cell is set up for its
        // character and type.
        p.user().SetTempStickerOrder(c.type, c.credit, c.stored, true);
        UIAvatarIPContent cell;
        cell.Init(&p.t.app(), character("11", {"t1"}), {}, c.type);
        p.t.frames(10);
        EXPECT_EQ(cell.m_PreOrderTip.visible(), c.tip) << c.what;
        EXPECT_EQ(cell.m_IpName.text(), QStringLiteral("ip-11")) << c.what;
    }
}

TEST(CharacterCell, APressHandsItsCharacterToTheList)
{
    Picker p;
    // Declared before the cell because the callback writes to it by reference. No frames run after
    // the click: the callback has to be called within it.
    QString chosen;
    UIAvatarIPContent cell;
    cell.Init(&p.t.app(), character("12", {"t1"}), [&](const AvatarIpData& c) { chosen = c.id; }, StickerType::LINE);
    cell.m_SelectBtn.click();
    EXPECT_EQ(chosen, QStringLiteral("12"));
}

#include "CharacterPickerTest.moc"
