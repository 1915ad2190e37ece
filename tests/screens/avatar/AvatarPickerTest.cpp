// The avatar sheet and its cells: which cell a rebuild marks, which touches are reported, the
// cover over restricted avatars, what confirming hands on; and the companion cells that switch
// on and off by themselves.
#include "app/files/FileManager.h"
#include "app/records/IThumbnailData.h"
#include "app/store/UserDataSO.h"
#include "screens/avatar/cells/UIAvatarPicker.h"
#include "screens/shop/store/StoreThumbnails.h"
#include "support/TestApp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {
/// A task already ended, for a handler that does its work at once.
QCoro::Task<> done()
{
    // This statement is what makes the function a coroutine. QCoro tasks start at once, so the
    // task has already ended when the caller receives it.
    co_return;
}

std::shared_ptr<AvatarData> selfie(const char* id, AvatarRestrict restrict = AvatarRestrict::None)
{
    auto a = std::make_shared<MetaAvatarData>();
    a->id = QLatin1String(id);
    a->restrict = restrict; // status 0: not made yet, so no thumbnail is fetched
    return a;
}

/// A record with no picture.
struct NoPicture : IThumbnailData {
    // Yields a null image, so the cells that use this record need neither files nor a server.
    QCoro::Task<QImage> LoadThumbnail() override { co_return QImage(); }
};

// A picker on its own app, with everything it reports kept for the test. `t` is declared before
// `picker` so that the app is destroyed after the picker that was initialised with it. The
// handlers capture `this`, so a Sheet must not be copied or moved.
struct Sheet {
    TestApp t;
    UIAvatarPicker picker;
    QStringList reported;
    std::vector<std::shared_ptr<AvatarData>> confirmed;

    explicit Sheet(bool withConfirm = false)
    {
        // The third argument, the close handler, stays empty here. The lambda is wrapped in
        // AvatarConfirm because a bare lambda and nullptr have no common type for the conditional
        // operator.
        picker.Init(
            &t.app(),
            [this](std::shared_ptr<AvatarData> a) {
                reported << a->id;
                return done();
            },
            nullptr,
            withConfirm
                ? UIAvatarPicker::AvatarConfirm([this](std::shared_ptr<AvatarData> a) { confirmed.push_back(a); })
                : nullptr);
    }
    // Refresh() gets the list and the id to mark, then Open() gets the id again. std::any keeps
    // the exact type, so the values must go in as this vector type and as QString, not as a
    // literal.
    void show(std::vector<std::shared_ptr<AvatarData>> avatars, const QString& id)
    {
        t.await(picker.Refresh({std::any(std::move(avatars)), std::any(id)}));
        t.await(picker.Open(false, {std::any(id)}));
        t.frames(5);
    }
    UIAvatarContent& cell(int i) { return *picker.AvatarContents().at(std::size_t(i)); }
    // Stands in for a finger on the cell. Setting a toggle that is already on changes nothing,
    // which is why touching the marked cell reports nothing.
    void touch(int i)
    {
        cell(i).ContentToggle()->setChecked(true);
        t.frames(5);
    }
    // Returns a list and not a single id, so two cells marked at once would fail a comparison.
    QStringList marked()
    {
        QStringList out;
        for (const auto& c : picker.AvatarContents())
            if (c->ContentToggle()->checked())
                out << c->Data->id;
        return out;
    }
};
} // namespace

TEST(AvatarPicker, MarksTheAvatarAskedForOrTheFirstAndReportsOnlyTouchesThatSwitchAnotherOn)
{
    const struct {
        const char* what;
        QString id;
        QStringList marked;
    } cases[] = {
        {"the avatar asked for", "b", {"b"}},
        {"an id not listed marks the first", "zz", {"a"}},
    };
    for (const auto& c : cases) {
        Sheet s;
        // The null entry in the middle is skipped, so three entries give two cells, and b is cell
        // 1.
        s.show({selfie("a"), nullptr, selfie("b")}, c.id);
        EXPECT_EQ(s.picker.AvatarContents().size(), 2u) << c.what << ": absent entries make no cell";
        EXPECT_EQ(s.marked(), c.marked) << c.what;
        EXPECT_TRUE(s.reported.isEmpty()) << c.what << ": opening on the marked cell reports nothing";
        // TempAvatarData() holds the avatar switched on by a touch. Marking a cell while opening
        // does not fill it.
        EXPECT_FALSE(s.picker.TempAvatarData()) << c.what;
    }

    Sheet s;
    s.show({selfie("a"), selfie("b")}, "a");
    s.touch(0);
    EXPECT_TRUE(s.reported.isEmpty()) << "the cell already on";
    s.touch(1);
    EXPECT_EQ(s.reported, QStringList{"b"});
    // Touching b also switches a off: the cells of one sheet exclude each other.
    EXPECT_EQ(s.marked(), QStringList{"b"});
    EXPECT_EQ(s.picker.TempAvatarData()->id, QStringLiteral("b"));
    EXPECT_TRUE(s.picker.Interactable()) << "the sheet takes touches again once the report is handled";
}

TEST(AvatarPicker, AnEmptyListLeavesNoCellsAndOpensQuietly)
{
    Sheet s;
    s.show({}, QString());
    EXPECT_TRUE(s.picker.AvatarContents().empty());
    EXPECT_TRUE(s.reported.isEmpty());
}

TEST(AvatarPicker, CoversRestrictedAvatarsOnlyWhenAskedAndTheyStaySelectable)
{
    for (const bool cover : {false, true}) {
        Sheet s;
        // Set before show(), so the value is in place when the cells are built.
        s.picker.m_ShowDisableAvatars = cover;
        s.show({selfie("a"), selfie("r", AvatarRestrict::Disable)}, "a");
        EXPECT_FALSE(s.cell(0).m_DisableBlock.visible());
        EXPECT_EQ(s.cell(1).m_DisableBlock.visible(), cover);
        s.touch(1);
        EXPECT_EQ(s.reported, QStringList{"r"}) << "covered or not, a restricted avatar can be chosen";
    }
}

TEST(AvatarPicker, AnUnmadeSelfieShowsTheDefaultPicture)
{
    Sheet s;
    s.show({selfie("a")}, "a");
    // Compares with the cell's own default art, and the download icon must be hidden too: with no
    // thumbnail to fetch, the cell must not look as if it were waiting.
    EXPECT_EQ(s.cell(0).m_Thumbnail.art(), s.cell(0).m_DefaultThumbnail);
    EXPECT_FALSE(s.cell(0).m_IconDownloading.visible());
}

TEST(AvatarPicker, ConfirmHandsOnTheLastAvatarSwitchedOnEvenFromAnEarlierOpening)
{
    Sheet s(true);
    s.show({selfie("a"), selfie("b")}, "a");
    s.picker.m_ConfirmBtn.click();
    ASSERT_EQ(s.confirmed.size(), 1u);
    // Cell a is marked by the opening, yet confirming hands on a null pointer, so a confirm
    // handler has to accept null.
    EXPECT_FALSE(s.confirmed.back()) << "nothing was switched on yet";

    s.touch(1);
    // The second opening marks a again, but b from the earlier touch is still remembered.
    // Confirming therefore hands on b, not the cell that looks chosen.
    s.show({selfie("a"), selfie("b")}, "a");
    s.picker.m_ConfirmBtn.click();
    ASSERT_EQ(s.confirmed.size(), 2u);
    EXPECT_EQ(s.confirmed.back()->id, QStringLiteral("b"));
    EXPECT_FALSE(Sheet().picker.m_ConfirmBtn.visible()) << "a sheet that does not confirm hides the button";
}

TEST(AvatarPicker, TheCloseButtonClosesTheSheetAndTellsTheOwner)
{
    TestApp t;
    UIAvatarPicker picker;
    int closes = 0;
    // No choice or confirm handler is given; the close handler is the only one this test needs.
    picker.Init(&t.app(), nullptr, [&closes] { ++closes; }, nullptr);
    t.await(picker.Refresh({std::any(std::vector<std::shared_ptr<AvatarData>>{selfie("a")}), std::any(QString("a"))}));
    t.await(picker.Open(false, {std::any(QString("a"))}));
    picker.m_CloseBtn.click();
    // Closing takes some frames, so the test waits until the sheet is no longer enabled. The count
    // then shows that the owner was told exactly once.
    t.runUntil([&] { return !picker.Enabled(); });
    EXPECT_EQ(closes, 1);
}

TEST(SubAvatarCell, CellsSwitchOnTogetherAndReportEachChange)
{
    // Declared before the cells, so the app outlives them.
    TestApp t;
    UISubAvatarContent one, two;
    std::vector<std::pair<QString, bool>> changes;
    const auto report = [&](UISubAvatarContent* c) {
        changes.emplace_back(c->AvatarId, c->ContentToggle()->checked());
    };
    one.Init(&t.app(), "m", "1", false, std::make_shared<NoPicture>(), report, {});
    two.Init(&t.app(), "m", "2", true, std::make_shared<NoPicture>(), report, {});
    one.ContentToggle()->setChecked(true);
    // Switching the second cell on leaves the first one on, unlike the cells of the avatar sheet.
    two.ContentToggle()->setChecked(true);
    EXPECT_TRUE(one.ContentToggle()->checked());
    one.ContentToggle()->setChecked(false);
    // Three changes, three reports in order: 1 on, 2 on, 1 off. Each carries the toggle's new
    // state, because the handler reads it when called.
    const std::vector<std::pair<QString, bool>> expected{{"1", true}, {"2", true}, {"1", false}};
    EXPECT_EQ(changes, expected);
    EXPECT_FALSE(one.m_CheckmarkGO.visible());
    EXPECT_TRUE(two.m_CheckmarkGO.visible());
}

namespace {
/// Puts a picture of `size` where the file cache keeps `file`, with `stamp` beside it if any.
void keepPicture(const QString& file, QSize size, const QString& stamp)
{
    // ASSERT returns only from this helper, so a failure here marks the test as failed but does
    // not stop it.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    QImage picture(size, QImage::Format_ARGB32);
    // A new QImage has undefined pixels until it is filled.
    picture.fill(Qt::blue);
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // The PNG is passed through ToByteFile() first, so the file has the form the cache writes
    // itself and not that of a plain PNG. Both files are closed on return, so their contents are
    // on disk before a thumbnail is loaded.
    out.write(FileManager::ToByteFile(FileManager::EncodePng(picture)));
    QFile sidecar(FileManager::StampPath(file));
    if (stamp.isEmpty()) {
        // A stamp left by an earlier picture would otherwise be taken for this one's.
        sidecar.remove();
        return;
    }
    ASSERT_TRUE(sidecar.open(QIODevice::WriteOnly));
    sidecar.write(stamp.toUtf8());
}
} // namespace

// A selfie avatar's picture changes with its look: a new stamp shows the new picture, never the
// one an earlier cell left in memory.
TEST(AvatarPicker, ASelfieAvatarsPictureFollowsItsStamp)
{
    TestApp t;
    auto avatar = std::make_shared<MetaAvatarData>();
    avatar->id = QStringLiteral("7");
    // The test starts no server at this address, so a picture of the expected size can only come
    // from the kept file.
    avatar->thumbnailUrl = QStringLiteral("http://127.0.0.1:9/gone.png");
    const QString file = FileManager::GetThumbnailPath(FileManager::ThumbnailType::MetaAvatar, avatar->id, {});
    shop::AvatarThumbnail thumbnail(avatar);
    // The size tells the pictures apart: 4 x 2 belongs to stamp t1, 6 x 3 to t2.
    keepPicture(file, {4, 2}, QStringLiteral("t1"));
    avatar->updatedTime = QStringLiteral("t1");
    EXPECT_EQ(awaitReal(t, thumbnail.LoadThumbnail()).size(), QSize(4, 2));
    keepPicture(file, {6, 3}, QStringLiteral("t2"));
    // The id, path and thumbnail object stay the same; only the picture and its stamp change. A
    // memory copy found by id alone would still give 4 x 2.
    avatar->updatedTime = QStringLiteral("t2");
    EXPECT_EQ(awaitReal(t, thumbnail.LoadThumbnail()).size(), QSize(6, 3));
}

// A licensed character's picture is kept with the avatars' pictures under its avatar's id and
// without a stamp: a kept copy serves whatever its record says of the picture.
TEST(AvatarPicker, ALicensedCharactersPictureIsKeptUnderItsAvatar)
{
    TestApp t;
    AvatarIpData ip;
    // The record's own id is 3 and its avatar's is 12. The picture is kept under 12 only, so a
    // lookup by 3 would miss it.
    ip.id = QStringLiteral("3");
    ip.avatarId = 12;
    ip.updatedTime = QStringLiteral("t9");
    ip.thumbnailUrl = QStringLiteral("http://127.0.0.1:9/gone.png");
    // The record says t9 but no stamp is written beside the file. A stamp check like the selfie
    // avatar's would reject this copy; here it must still be served.
    keepPicture(FileManager::GetThumbnailPath(FileManager::ThumbnailType::Avatar, QStringLiteral("12"), {}), {5, 4},
                {});
    shop::CharacterThumbnail thumbnail(ip);
    EXPECT_EQ(awaitReal(t, thumbnail.LoadThumbnail()).size(), QSize(5, 4));
}
