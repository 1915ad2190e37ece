/*
 * Runs the asset system on the packaged cast and on a remote list served from memory. The
 * fixture's system() builds a catalogue from both and hands over the server's fetch function, so a
 * load of a remote key reaches Server and its file lands in a temporary folder. Systems made
 * within one test share that folder and the fetch count, which lets a second one stand for a later
 * run of the program.
 */
#include "engine/assets/AssetSystem.h"
#include "support/Await.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace engine;

namespace {
const QString cast = QStringLiteral(QUIBIX_CAST_DIR);

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

// A server in memory that counts what it is asked for.
struct Server {
    std::map<QString, QByteArray> files;
    int fetches = 0;
    AssetSystem::Fetch fetch()
    {
        // The function keeps a plain pointer to this server, so the server must outlive each
        // system that holds it.
        return [this](QUrl url) { return serve(this, std::move(url)); };
    }
    // Static, with its arguments by value, because a coroutine copies its parameters into its own
    // frame. A capturing lambda written as a coroutine would instead reach its captures through a
    // closure that may be gone when it resumes.
    static QCoro::Task<QByteArray> serve(Server* server, QUrl url)
    {
        // Counted before the lookup, so a request for a missing file counts too.
        ++server->fetches;
        auto it = server->files.find(url.toString());
        if (it == server->files.end())
            throw std::runtime_error("404");
        co_return it->second;
    }
};

struct Assets : testing::Test {
    QTemporaryDir downloads;
    Server server;
    QByteArray walk = fileBytes(cast + "/motions/walk.glb");

    AssetSystem system()
    {
        AssetCatalogue catalogue;
        catalogue.addCast(cast);
        // One arg() call fills both %1 markers, so the truncated entry announces the full size of
        // the walk while the server holds only its first 100 bytes. The server has no file at all
        // for the gone entry.
        catalogue.addRemote(QStringLiteral(R"({"assets": [
            {"key": "animation/remote_walk", "url": "https://cdn.test/walk.glb", "size": %1},
            {"key": "animation/truncated", "url": "https://cdn.test/short.glb", "size": %1},
            {"key": "animation/gone", "url": "https://cdn.test/gone.glb", "size": 10}]})")
                                .arg(walk.size())
                                .toUtf8());
        server.files["https://cdn.test/walk.glb"] = walk;
        server.files["https://cdn.test/short.glb"] = walk.left(100);
        return AssetSystem(std::move(catalogue), downloads.path(), server.fetch());
    }
};
} // namespace

TEST_F(Assets, TheGeneratedCastIsPackaged)
{
    AssetSystem assets = system();
    for (const char* key : {"character/kestra_bill", "character/mia_maple", "animation/bboy_hip_hop_move",
                            "animation/look_around", "animation/idle"}) {
        const AssetEntry* e = assets.catalogue().find(key);
        ASSERT_TRUE(e) << key;
        EXPECT_TRUE(e->packaged()) << key;
    }
    EXPECT_EQ(assets.downloadSize({"character/kestra_bill", "animation/bboy_hip_hop_move"}), 0);

    const Model kestra = awaitTask(assets.loadModel("character/kestra_bill"));
    EXPECT_FALSE(kestra->meshes.empty());
    EXPECT_EQ(awaitTask(assets.loadModel("character/kestra_bill")), kestra) << "a held model is shared";
    const MotionPtr dance = awaitTask(assets.loadMotion("animation/bboy_hip_hop_move"));
    EXPECT_NEAR(dance->duration(), 2.f, 0.05f);

    assets.release("character/kestra_bill");
    EXPECT_FALSE(assets.holds("character/kestra_bill"));
    EXPECT_TRUE(assets.holds("animation/bboy_hip_hop_move"));
    // The variable still refers to the first model, so inequality shows that the release led to a
    // fresh load.
    EXPECT_NE(awaitTask(assets.loadModel("character/kestra_bill")), kestra);
}

TEST_F(Assets, ADownloadHappensOnceAndThenCountsNothing)
{
    AssetSystem assets = system();
    // The sizes come from the list, so the missing file still counts its 10 bytes, and the
    // packaged idle adds none.
    EXPECT_EQ(assets.downloadSize({"animation/remote_walk", "animation/gone", "animation/idle"}), walk.size() + 10);
    const MotionPtr motion = awaitTask(assets.loadMotion("animation/remote_walk"));
    EXPECT_GT(motion->duration(), 0.f);
    EXPECT_EQ(assets.downloadSize({"animation/remote_walk"}), 0);

    // A new run finds the file kept and asks the server nothing.
    AssetSystem again = system();
    EXPECT_EQ(again.downloadSize({"animation/remote_walk"}), 0);
    EXPECT_EQ(awaitTask(again.loadBytes("animation/remote_walk")), walk);
    // One fetch across both systems: asking for sizes costs no request, and the second system read
    // the kept file.
    EXPECT_EQ(server.fetches, 1);
}

TEST_F(Assets, FailuresAreErrorsAndKeepNothing)
{
    AssetSystem assets = system();
    // One unknown key fails the whole query, even beside a known one.
    EXPECT_THROW(assets.downloadSize({"animation/idle", "animation/nothing"}), AssetError);
    EXPECT_THROW(awaitTask(assets.loadModel("character/nobody")), AssetError);
    // The server throws a plain runtime_error, which must reach the caller as an AssetError.
    EXPECT_THROW(awaitTask(assets.loadBytes("animation/gone")), AssetError);
    EXPECT_THROW(awaitTask(assets.loadMotion("animation/truncated")), AssetError);
    EXPECT_EQ(assets.downloadSize({"animation/truncated"}), walk.size()) << "a short download is not kept";
    EXPECT_FALSE(assets.holds("animation/truncated"));
}

TEST(AssetCatalogue, RejectsListsThatAreNotAssetLists)
{
    // In order: no text, a top level that is not an object, assets that are not an array, a
    // relative address, no key, and no size.
    for (const char* text :
         {"", "[]", R"({"assets": 3})", R"({"assets": [{"key": "a", "url": "/relative", "size": 1}]})",
          R"({"assets": [{"url": "https://cdn.test/a", "size": 1}]})",
          R"({"assets": [{"key": "a", "url": "https://cdn.test/a"}]})"}) {
        AssetCatalogue catalogue;
        EXPECT_THROW(catalogue.addRemote(text), AssetError) << text;
    }
}
