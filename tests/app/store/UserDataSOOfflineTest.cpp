// With the network gone, every operation that changes something answers failure: no answer is
// never taken for success.
#include "app/store/ChangingOperations.h"
#include "app/store/StoreFixture.h"

using namespace changing_operations;

// Each operation answers true when it failed, hence the EXPECT_TRUE. The retry dialogs are closed
// by awaitDeclining(); without that an operation would wait for the user until the deadline.
TEST_F(StoreTest, WithoutANetworkNoOperationThatChangesSomethingReportsSuccess)
{
    signIn();
    user().vrcEmail = QStringLiteral("a@b.c");
    user().remoteAvatars.push_back(avatar(QStringLiteral("5"), QStringLiteral("meta"), AvatarStatus::Scaned));
    user().remoteAvatars.push_back(avatar(QStringLiteral("6"), QStringLiteral("vrc"), AvatarStatus::Scaned));
    auto meta = user().MetaAvatars().front();
    auto vrc = user().VrcAvatars().front();
    auto creation = std::make_shared<TempCreateMetaAvatarData>(*meta);
    // Taken after the setup and compared once after the loop, so a change left behind by one of
    // the operations shows up at the end.
    const std::string before = localState(app());

    const auto ops = changingOperations(meta, vrc, creation);
    for (const auto& [name, op] : ops)
        EXPECT_TRUE(awaitDeclining(op(user()))) << name << " reported success without an answer";

    EXPECT_EQ(localState(app()), before) << "nothing changed either";
}
