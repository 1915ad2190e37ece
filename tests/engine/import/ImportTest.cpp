#include "engine/import/Importer.h"
#include "engine/import/ModelCache.h"
#include "engine/import/helper/Confine.h"
#include "engine/import/helper/FbxShapes.h"
#include "engine/import/helper/FbxTree.h"
#include "support/Await.h"
#include "support/TestData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtEndian>

#include <cmath>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;

TEST(Import, DamagedFilesEndInAnErrorOrAValidModel)
{
    QUIBIX_REQUIRE_TEST_DATA(dir);
    const QDir damaged(dir + "/fbx-damaged");
    const QStringList files = damaged.entryList({"*.fbx"}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    int rejected = 0;
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        try {
            Model m = importModelFile(damaged.filePath(name));
            EXPECT_FALSE(m->nodes.empty());
        } catch (const ImportError& e) {
            EXPECT_STRNE(e.what(), "");
            ++rejected;
        }
    }
    // The four files that crash or exhaust the library must be among the rejected.
    EXPECT_GE(rejected, 4);
}

TEST(Import, RefusesBytesOfAnotherKind)
{
    const QByteArray png("\x89PNG\r\n\x1a\n and more");
    EXPECT_THROW(importModelBlocking(png, ModelFormat::Fbx), ImportError);
    EXPECT_THROW(importModelBlocking("glTF but not really", ModelFormat::Fbx), ImportError);
}

TEST(Import, HumanoidsKeepTheirSkinsAndClips)
{
    QUIBIX_REQUIRE_TEST_DATA(dir);
    Model m = importModelFile(dir + "/humanoids/quaternius_man.fbx");
    ASSERT_EQ(m->meshes.size(), 1u);
    EXPECT_GT(m->meshes[0].jointNames.size(), 30u);
    for (const auto& joint : m->meshes[0].jointNames)
        EXPECT_GE(m->findNode(joint), 0) << joint.toStdString();
    EXPECT_EQ(m->clips.size(), 9u);
}

namespace {
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QString kCharacter = QStringLiteral(QUIBIX_CAST_DIR "/characters/nia_sunny.glb");

/// A binary FBX file stored big-endian, as some older exporters wrote them: the header, one
/// record holding an integer, and the empty record that closes the file.
QByteArray bigEndianFbx()
{
    QByteArray out("Kaydara FBX Binary  \0\x1a\x01", 23);
    const auto word = [&out](quint32 v) {
        char b[4];
        qToBigEndian(v, b);
        out.append(b, 4);
    };
    word(7400);
    const QByteArray name("FBXHeaderVersion");
    word(quint32(out.size() + 13 + name.size() + 5)); // where the record ends
    word(1);                                          // one value
    word(5);                                          // of five bytes
    out.append(char(name.size()));
    out += name;
    out.append('I');
    word(1003);
    out.append(13, '\0');
    return out;
}

std::string importFailure(const QByteArray& bytes, ModelFormat format, const ImportOptions& options = {})
{
    try {
        (void)importModelBlocking(bytes, format, options);
    } catch (const ImportError& e) {
        return e.what();
    }
    return "the import succeeded";
}
} // namespace

// A file of a kind the library cannot read is refused as unsupported, not as damaged; a valid
// file that needs more processor time than it is given is refused for that.
TEST(Import, RefusalsSayWhy)
{
    const std::string bigEndian = importFailure(bigEndianFbx(), ModelFormat::Fbx);
    EXPECT_NE(bigEndian.find("big-endian FBX files are not supported"), std::string::npos) << bigEndian;
    EXPECT_EQ(bigEndian.find("damaged"), std::string::npos) << bigEndian;

    const QByteArray character = fileBytes(kCharacter);
    ASSERT_FALSE(character.isEmpty());
    ASSERT_NO_THROW(importModelBlocking(character, ModelFormat::Glb));
    ImportOptions brief;
    brief.cpuSeconds = 0.001;
    EXPECT_EQ(importFailure(character, ModelFormat::Glb, brief), "the import took too long");
}

// The helper reads its input and only then locks itself in: while it writes its answer it can
// gain no privileges and runs under a seccomp filter, and the answer is still whole.
TEST(ImportHelper, WritesItsAnswerConfined)
{
    const QByteArray character = fileBytes(kCharacter);
    ASSERT_FALSE(character.isEmpty());
    const QByteArray helper =
        (QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() + "/quibix-import").toLocal8Bit();
    int in[2], out[2];
    ASSERT_EQ(pipe(in), 0);
    ASSERT_EQ(pipe(out), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        for (int fd : {in[0], in[1], out[0], out[1]})
            close(fd);
        execl(helper.constData(), helper.constData(), "glb", nullptr);
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    const auto ignored = std::signal(SIGPIPE, SIG_IGN);
    for (qsizetype done = 0; done < character.size();) {
        const ssize_t n = write(in[1], character.constData() + done, size_t(character.size() - done));
        ASSERT_GT(n, 0);
        done += n;
    }
    close(in[1]);
    std::signal(SIGPIPE, ignored);
    // The answer is larger than the pipe holds, so the helper is still writing it now.
    QByteArray answer(1, '\0');
    ASSERT_EQ(read(out[0], answer.data(), 1), 1);
    const QByteArray status = fileBytes(QStringLiteral("/proc/%1/status").arg(pid));
    EXPECT_TRUE(status.contains("NoNewPrivs:\t1")) << status.toStdString();
    EXPECT_TRUE(status.contains("Seccomp:\t2")) << status.toStdString();
    char buffer[1 << 16];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, n);
    close(out[0]);
    int exit = 0;
    ASSERT_EQ(waitpid(pid, &exit, 0), pid);
    EXPECT_TRUE(WIFEXITED(exit) && WEXITSTATUS(exit) == 0) << exit;
    ModelData model = decodeModel(answer);
    EXPECT_NO_THROW(validateModel(model));
}

// Once confined, a process keeps its memory and its exit, and is killed for anything else: a
// file opened, memory made executable, a write to any but its two output pipes.
TEST(ImportHelper, TheFilterAllowsMemoryAndExitAlone)
{
    struct Case {
        const char* name;
        std::function<void()> act;
        bool killed;
    };
    const Case cases[] = {
        {"memory",
         [] {
             std::vector<char> big(std::size_t(64) << 20, 'x');
             big.resize(std::size_t(128) << 20, 'y');
         },
         false},
        {"open", [] { (void)open("/dev/null", O_RDONLY); }, true},
        {"executable memory",
         [] { (void)mmap(nullptr, 4096, PROT_READ | PROT_EXEC, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0); }, true},
        {"another pipe", [] { (void)!write(3, "x", 1); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const pid_t pid = fork();
        if (pid == 0) {
            if (!helper::confine())
                _exit(2);
            c.act();
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        if (c.killed)
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGSYS) << status;
        else
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
}

/// A folder of kept answers for the test's length, the bytes of a humanoid with their first
/// import, which keeps its answer, and options whose helper cannot start: only a kept answer can
/// serve an import made with them.
class KeptAnswers : public ::testing::Test {
protected:
    void SetUp() override
    {
        QUIBIX_REQUIRE_TEST_DATA(dir);
        modelcache::setFolder(cache.path());
        QFile file(dir + "/humanoids/quaternius_man.fbx");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        bytes = file.readAll();
        first = importModelBlocking(bytes, ModelFormat::Fbx);
        noHelper.helperPath = cache.path() + "/no-such-helper";
    }
    void TearDown() override { modelcache::setFolder({}); }

    QTemporaryDir cache;
    QByteArray bytes;
    Model first;
    ImportOptions noHelper;
};

// A second import of the same file decodes the kept answer: it needs no helper. A damaged entry
// is not trusted, and a refused file keeps nothing.
TEST_F(KeptAnswers, StandInForTheHelper)
{
    const Model again = importModelBlocking(bytes, ModelFormat::Fbx, noHelper);
    EXPECT_EQ(encodeModel(*again), encodeModel(*first));

    const QStringList entries = QDir(cache.path()).entryList(QDir::Files);
    ASSERT_EQ(entries.size(), 1);
    QFile entry(cache.filePath(entries.front()));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    EXPECT_FALSE(entry.read(8).startsWith("QBXMODL")) << "kept enciphered";
    entry.close();
    ASSERT_TRUE(entry.resize(entry.size() / 2));
    EXPECT_THROW(importModelBlocking(bytes, ModelFormat::Fbx, noHelper), ImportError);
    EXPECT_TRUE(QDir(cache.path()).entryList(QDir::Files).isEmpty()) << "the damaged entry is dropped";

    EXPECT_THROW(importModelBlocking("\x89PNG\r\n\x1a\n and more", ModelFormat::Fbx), ImportError);
    EXPECT_TRUE(QDir(cache.path()).entryList(QDir::Files).isEmpty());
}

// A kept answer looked up ahead is what the next import of those very bytes finds, even once the
// entry has gone; bytes equal but held apart, or other limits, look for their own.
TEST_F(KeptAnswers, LookedUpAheadServeOneImportOfTheirOwnBytes)
{
    const QByteArray apart(bytes.constData(), bytes.size());
    ModelLimits other;
    other.maxNodes -= 1;
    importAhead(bytes, ModelFormat::Fbx, other);
    importAhead(bytes, ModelFormat::Fbx);
    QThreadPool::globalInstance()->waitForDone();
    for (const QString& name : QDir(cache.path()).entryList(QDir::Files))
        ASSERT_TRUE(QFile::remove(cache.filePath(name)));

    EXPECT_THROW(awaitTask(importModel(apart, ModelFormat::Fbx, noHelper)), ImportError);
    const Model ahead = awaitTask(importModel(bytes, ModelFormat::Fbx, noHelper));
    EXPECT_EQ(encodeModel(*ahead), encodeModel(*first));
    EXPECT_THROW(awaitTask(importModel(bytes, ModelFormat::Fbx, noHelper)), ImportError)
        << "a look-up ahead serves one import";
    noHelper.limits = other;
    EXPECT_NO_THROW(awaitTask(importModel(bytes, ModelFormat::Fbx, noHelper)));
}

namespace {
ModelData triangle()
{
    ModelData m;
    m.nodes.push_back({QStringLiteral("root"), -1, {}, {0}});
    MeshData mesh;
    mesh.name = QStringLiteral("tri");
    mesh.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh.normals = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
    mesh.indices = {0, 1, 2};
    mesh.subMeshes = {{0, 3, 0}};
    m.meshes.push_back(mesh);
    m.materials.emplace_back();
    return m;
}
} // namespace

TEST(ModelStream, EveryCutShortStreamFailsCleanly)
{
    const QByteArray whole = encodeModel(triangle());
    ModelData back = decodeModel(whole);
    EXPECT_NO_THROW(validateModel(back));
    for (qsizetype n = 0; n < whole.size(); ++n)
        EXPECT_THROW(decodeModel(QByteArrayView(whole).first(n)), ImportError) << n;
}

TEST(ModelStream, ValidationCatchesWhatWouldReadOutOfBounds)
{
    struct Case {
        const char* what;
        std::function<void(ModelData&)> spoil;
    };
    const Case cases[] = {
        {"corner past the vertices", [](ModelData& m) { m.meshes[0].indices[2] = 3; }},
        {"missing normals", [](ModelData& m) { m.meshes[0].normals.pop_back(); }},
        {"material out of range", [](ModelData& m) { m.meshes[0].subMeshes[0].material = 1; }},
        {"node below a later node", [](ModelData& m) { m.nodes.push_back({"b", 2, {}, {}}); }},
        {"mesh out of range", [](ModelData& m) { m.nodes[0].meshes = {1}; }},
        {"position not finite", [](ModelData& m) { m.meshes[0].positions[1].setX(NAN); }},
        {"weight on an unlisted joint",
         [](ModelData& m) {
             auto& me = m.meshes[0];
             me.jointNames = {"root"};
             me.inverseBindMatrices = {QMatrix4x4()};
             me.joints.assign(3, {0, 0, 0, 0});
             me.weights.assign(3, {1, 0, 0, 0});
             me.joints[1][1] = 5;
             me.weights[1] = {0.5f, 0.5f, 0, 0};
         }},
        {"shape of the wrong size",
         [](ModelData& m) { m.meshes[0].blendShapes.push_back({"s", {{0, 0, 0}}, {}, {}}); }},
        {"keys out of order",
         [](ModelData& m) { m.clips.push_back({"c", 1, {{"root", {{1, {}}, {0.5f, {}}}, {}, {}}}, {}}); }},
    };
    for (const auto& c : cases) {
        ModelData m = triangle();
        c.spoil(m);
        EXPECT_THROW(validateModel(m), ImportError) << c.what;
    }
}

TEST(ModelStream, SkinWeightsAreNormalised)
{
    ModelData m = triangle();
    auto& me = m.meshes[0];
    me.jointNames = {"root"};
    me.inverseBindMatrices = {QMatrix4x4()};
    me.joints.assign(3, {0, 0, 0, 0});
    me.weights = {{2, 2, 0, 0}, {0, 0, 0, 0}, {0.5f, 0, 0, 0}};
    validateModel(m);
    EXPECT_FLOAT_EQ(me.weights[0].x(), 0.5f);
    EXPECT_FLOAT_EQ(me.weights[1].x(), 1.f);
    EXPECT_FLOAT_EQ(me.weights[2].x(), 1.f);
}

// The helper checks binary FBX trees before the library sees them: a cut-short or overwritten
// file is refused or read within its bytes, never read past them.
TEST(FbxTree, CutShortOrOverwrittenFilesAreRefused)
{
    QUIBIX_REQUIRE_TEST_DATA(dir);
    QFile file(dir + "/blend-shapes/blender440_shape_weight_anim_7400_binary.fbx");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    const auto tree = helper::readFbxTree(whole);
    ASSERT_TRUE(tree);
    EXPECT_EQ(helper::readFbxShapes(*tree).size(), 1u);
    for (qsizetype n = 0; n < whole.size() - 200; n += 31)
        EXPECT_FALSE(helper::readFbxTree(whole.first(n))) << n;
    for (qsizetype at = 27; at < whole.size(); at += 29) {
        QByteArray broken = whole;
        broken[at] = char(0xff);
        (void)helper::readFbxTree(broken);
    }
}

// Curve values that a real motion never reaches keep a file from the library, which would fill
// them with keys until memory runs out; spins of many turns still get in.
TEST(FbxTree, CurvesOutOfReachAreRefused)
{
    auto file = [](std::vector<double> keys) {
        helper::FbxRecord values{"KeyValueFloat", {std::move(keys)}, {}};
        helper::FbxRecord curve{"AnimationCurve", {}, {values}};
        return helper::FbxRecord{"", {}, {{"Objects", {}, {curve}}}};
    };
    EXPECT_TRUE(helper::curvesStayInReach(file({0, 3600, -3600, 90})));
    EXPECT_TRUE(helper::curvesStayInReach(helper::FbxRecord{}));
    EXPECT_FALSE(helper::curvesStayInReach(file({7.13e30, -90, -90})));
    EXPECT_FALSE(helper::curvesStayInReach(file({0, NAN})));
    EXPECT_FALSE(helper::curvesStayInReach(file({0, INFINITY})));
}

// Text files go through a tree of the same shape and the same checks: the key of 7e30 degrees
// that had the library allocate until memory ran out is refused, the same file with a real
// turn imports, and a file cut inside its objects is refused.
TEST(FbxTree, TextFilesGetTheCurveChecks)
{
    QFile file(QStringLiteral(QUIBIX_IMPORT_FIXTURES "/spin_out_of_reach_ascii.fbx"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray damaged = file.readAll();
    const auto tree = helper::readFbxTextTree(damaged);
    ASSERT_TRUE(tree);
    EXPECT_FALSE(helper::curvesStayInReach(*tree));
    EXPECT_THROW(importModelBlocking(damaged, ModelFormat::Fbx), ImportError);

    QByteArray sound = damaged;
    sound.replace("7e30", "45");
    Model m = importModelBlocking(sound, ModelFormat::Fbx);
    EXPECT_EQ(m->clips.size(), 1u);

    const qsizetype open = damaged.indexOf('{', damaged.indexOf("Objects")) + 1;
    const qsizetype close = damaged.lastIndexOf('}', damaged.indexOf("Connections"));
    for (qsizetype n = open; n <= close; n += 7)
        EXPECT_FALSE(helper::readFbxTextTree(damaged.first(n))) << n;
}

TEST(FbxTree, TextArraysReadAsTheBinaryFormHoldsThem)
{
    const auto tree = helper::readFbxTextTree("; a comment\nK: *3 {\n\ta: 0,1924423250,-5\n}\n"
                                              "V: *2 {\n\ta: 0,7.5e1\n}\nP: \"Lcl Rotation\", \"\", Y,+2,0.5\n");
    ASSERT_TRUE(tree);
    ASSERT_EQ(tree->children.size(), 3u);
    EXPECT_EQ(tree->children[0].integers(0), (std::vector<std::int64_t>{0, 1924423250, -5}));
    EXPECT_TRUE(tree->children[0].children.empty());
    EXPECT_EQ(tree->children[1].numbers(0), (std::vector<double>{0, 75}));
    const helper::FbxRecord& p = tree->children[2];
    EXPECT_EQ(p.text(0), "Lcl Rotation");
    EXPECT_EQ(p.text(2), "Y");
    EXPECT_EQ(p.integer(3), 2);
    EXPECT_EQ(p.numbers(4), std::vector<double>{0.5});

    const char* broken[] = {
        "K: *3 {\n a: 1,2\n}\n", // fewer values than its length
        "K: *1 {\n a: x\n}\n",   // not a number
        "K: *-1 {\n a: 1\n}\n",  // no length
        "K: {\n L: 1\n",         // cut short
        "K: 1\n}\n",             // a brace that closes nothing
        "K: \"no end\n",         // a string cut short
        "1, 2\n",                // values without a key
    };
    for (const char* text : broken)
        EXPECT_FALSE(helper::readFbxTextTree(text)) << text;
    QByteArray deep;
    for (int i = 0; i < 70; ++i)
        deep += "A: {\n";
    for (int i = 0; i < 70; ++i)
        deep += "}\n";
    EXPECT_FALSE(helper::readFbxTextTree(deep));
}
