// Needs an OpenGL context: run under a display (Xvfb in the test script).
#include "engine/loop/FrameLoop.h"
#include "engine/render/LiveStage.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureUploads.h"
#include "engine/scene/ModelInstance.h"
#include "support/HumanoidRigs.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

using namespace engine;

namespace {
MeshPtr square()
{
    auto m = std::make_shared<MeshData>();
    m->positions = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
    m->normals.assign(4, QVector3D(0, 0, 1));
    m->indices = {0, 1, 2, 0, 2, 3};
    m->subMeshes = {{0, 6, 0}};
    m->uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    m->blendShapes.push_back({"up", std::vector<QVector3D>(4, QVector3D(0, 0.5f, 0)), {}, {}});
    return m;
}

/// The square moved whole by one joint, "bone".
MeshPtr boneSquare()
{
    auto m = std::make_shared<MeshData>(*square());
    m->jointNames = {"bone"};
    m->inverseBindMatrices = {QMatrix4x4()};
    m->joints.assign(4, {0, 0, 0, 0});
    m->weights.assign(4, {1, 0, 0, 0});
    return m;
}

struct Stage {
    GpuContext gpu;
    Renderer renderer{gpu};
    Node scene{"scene"};
    Camera* camera;
    SkinnedMeshRenderer* mesh;
    RenderTarget target{QSize(64, 64), 4};

    explicit Stage(QVector4D colour)
    {
        auto material = std::make_shared<Material>();
        material->set(prop::Color, colour);
        material->set(prop::Outline, 0.f);
        mesh = &scene.addChild("square").add<SkinnedMeshRenderer>(square(), std::vector<MaterialPtr>{material});
        Node& eye = scene.addChild("camera");
        eye.setLocalPosition({0, 0, 3});
        camera = &eye.add<Camera>();
        camera->projection = Camera::Projection::Orthographic;
        camera->orthographicSize = 1;
    }
    QImage draw()
    {
        renderer.render(*camera, scene, target);
        return target.readBack();
    }
};
} // namespace

TEST(Render, DrawsOnATransparentBackgroundTopRowFirst)
{
    Stage s({1, 0, 0, 1});
    QImage first = s.draw();
    ASSERT_EQ(first.size(), QSize(64, 64));
    EXPECT_EQ(qAlpha(first.pixel(2, 2)), 0);
    EXPECT_EQ(qAlpha(first.pixel(32, 32)), 255);
    EXPECT_GT(qRed(first.pixel(32, 32)), 200);
    EXPECT_LT(qGreen(first.pixel(32, 32)), 60);
    // Raising the square with its shape fills the top rows of the picture, not the bottom ones.
    s.mesh->setBlendShapeWeight("up", 1);
    QImage raised = s.draw();
    EXPECT_EQ(qAlpha(raised.pixel(32, 10)), 255);
    EXPECT_EQ(qAlpha(raised.pixel(32, 54)), 0);
    // Back at rest, the square is where it started.
    s.mesh->setBlendShapeWeight("up", 0);
    QImage rest = s.draw();
    EXPECT_EQ(qAlpha(rest.pixel(32, 10)), 0);
    EXPECT_EQ(qAlpha(rest.pixel(32, 44)), 255);
}

TEST(Render, EachFrameClearsWhatTheLastOneDrew)
{
    Stage s({1, 0, 0, 1});
    s.draw();
    // Moved right, the square leaves nothing behind on its left.
    s.mesh->node().setLocalPosition({0.5f, 0, 0});
    const QImage moved = s.draw();
    EXPECT_EQ(qAlpha(moved.pixel(20, 32)), 0);
    EXPECT_EQ(qAlpha(moved.pixel(34, 32)), 255);
    EXPECT_EQ(qAlpha(moved.pixel(62, 32)), 255);
    // A new background colour covers the whole picture.
    s.camera->clearColor = {0, 0, 1, 1};
    const QImage blue = s.draw();
    EXPECT_EQ(blue.pixel(2, 2), qRgb(0, 0, 255));
    EXPECT_EQ(blue.pixel(61, 61), qRgb(0, 0, 255));
}

TEST(Render, SkinnedMeshesFollowTheirBonesEveryFrame)
{
    Stage s({1, 0, 0, 1});
    const MeshPtr mesh = boneSquare();
    Node& bone = s.scene.addChild("bone");
    s.mesh->setMesh(mesh);
    ASSERT_EQ(s.mesh->bindBones(s.scene), 0);
    bone.setLocalPosition({0.5f, 0, 0});
    const QImage right = s.draw();
    EXPECT_EQ(qAlpha(right.pixel(20, 32)), 0);
    EXPECT_EQ(qAlpha(right.pixel(34, 32)), 255);
    bone.setLocalPosition({-0.5f, 0, 0});
    const QImage left = s.draw();
    EXPECT_EQ(qAlpha(left.pixel(44, 32)), 0);
    EXPECT_EQ(qAlpha(left.pixel(29, 32)), 255);
}

// One avatar standing twice: two renderers of one skinned mesh, each on bones of its own, are
// both drawn where their bones stand.
TEST(Render, RenderersSharingASkinnedMeshEachDrawTheirOwnPose)
{
    Stage s({1, 0, 0, 1});
    const MeshPtr mesh = boneSquare();
    for (const float x : {-0.5f, 0.5f}) {
        Node& figure = s.scene.addChild(x < 0 ? "left" : "right");
        figure.addChild("bone").setLocalPosition({x, 0, 0});
        auto material = std::make_shared<Material>();
        material->set(prop::Color, QVector4D(1, 0, 0, 1));
        material->set(prop::Outline, 0.f);
        ASSERT_EQ(figure.add<SkinnedMeshRenderer>(mesh, std::vector<MaterialPtr>{material}).bindBones(figure), 0);
    }
    for (int frame = 0; frame < 2; ++frame) {
        const QImage both = s.draw();
        EXPECT_EQ(qAlpha(both.pixel(10, 32)), 255) << frame;
        EXPECT_EQ(qAlpha(both.pixel(54, 32)), 255) << frame;
    }
}

// A figure turned to face a camera is lit from the viewer's side wherever the camera stands: the
// thumbnail and shooting cameras look along +Z at figures turned half round.
TEST(Render, TheLightTurnsWithTheCamerasHeading)
{
    for (const float heading : {0.f, 90.f, 180.f, 270.f}) {
        Stage s({1, 1, 1, 1});
        const QQuaternion turn = QQuaternion::fromAxisAndAngle(0, 1, 0, heading);
        s.mesh->node().setLocalRotation(turn);
        s.camera->node().setLocalPosition(turn.rotatedVector({0, 0, 3}));
        s.camera->node().setLocalRotation(turn);
        const QRgb centre = s.draw().pixel(32, 32);
        EXPECT_EQ(qAlpha(centre), 255) << heading;
        EXPECT_GT(qGreen(centre), 240) << heading << ": white, not the shadow's tint";
    }
}

// A figure's head, turned from the light, takes the face's warm shadow and its body the mauve one;
// facing the light, the head keeps its colour while the body catches the highlight.
TEST(Render, TheHeadShadesAsAFaceAndTheBodyAsABody)
{
    struct Case {
        const char* what;
        QVector3D light;
        Bone part;
        QVector3D colour; ///< of a grey 0.6 material
    };
    const QVector3D grey(0.6f, 0.6f, 0.6f);
    const Case cases[] = {
        {"head in shadow", {0, 0, -1}, Bone::Head, grey * QVector3D(0.95f, 0.81f, 0.80f)},
        {"body in shadow", {0, 0, -1}, Bone::Chest, grey * QVector3D(0.82f, 0.74f, 0.84f)},
        {"head in the light", {0, 0, 1}, Bone::Head, grey},
        {"body in the light", {0, 0, 1}, Bone::Chest, grey * 0.83f + QVector3D(0.17f, 0.17f, 0.163f)},
    };
    Stage s({0, 0, 0, 0});
    s.mesh->node().setActive(false);
    Node& figure = s.scene.addChild(instantiate(std::make_shared<const ModelData>(testrig::humanoid({}))));
    for (auto* r : figure.getInChildren<SkinnedMeshRenderer>(false)) {
        auto material = std::make_shared<Material>();
        material->set(prop::Color, QVector4D(grey, 1));
        material->set(prop::Outline, 0.f);
        r->setMaterials({material});
    }
    s.camera->orthographicSize = 0.03f; // a joint's box fills most of the picture
    for (const Case& c : cases) {
        const QVector3D at = figure.findDeep(QString::fromUtf8(testrig::jointName({}, c.part)))->worldPosition();
        s.camera->node().setLocalPosition(at + QVector3D(0, 0, 3));
        s.renderer.lighting.direction = c.light;
        const QRgb centre = s.draw().pixel(32, 32);
        EXPECT_NEAR(qRed(centre), c.colour.x() * 255, 4) << c.what;
        EXPECT_NEAR(qGreen(centre), c.colour.y() * 255, 4) << c.what;
        EXPECT_NEAR(qBlue(centre), c.colour.z() * 255, 4) << c.what;
    }
}

TEST(Render, HalfTransparentMaterialsComeBackWithStraightAlpha)
{
    Stage s({0, 0, 1, 0.5f});
    s.mesh->ownMaterial().set(prop::Surface, int(Material::Surface::Transparent));
    const QImage picture = s.draw();
    const QRgb centre = picture.pixel(32, 32);
    EXPECT_NEAR(qAlpha(centre), 128, 2);
    EXPECT_GT(qBlue(centre), 200);
}

TEST(Render, APictureGoesToTheGpuOnceForEveryContext)
{
    // Red on the left, green on the right, large enough for the square to draw it from a mipmap.
    QImage halves(256, 256, QImage::Format_ARGB32);
    halves.fill(Qt::green);
    for (int y = 0; y < halves.height(); ++y)
        for (int x = 0; x < halves.width() / 2; ++x)
            halves.setPixel(x, y, qRgb(255, 0, 0));
    auto picture = std::make_shared<Texture>(halves);
    uploadAhead(picture);
    // A copy of a model's texture, made for a stage's own materials, shares its upload.
    auto copy = std::make_shared<Texture>(*picture);
    auto other = std::make_shared<Texture>(halves.mirrored(true, false));
    EXPECT_EQ(gpuTexture(copy), gpuTexture(picture));
    EXPECT_NE(gpuTexture(other), gpuTexture(picture));
    EXPECT_TRUE(picture->image().isNull() && copy->image().isNull())
        << "a picture sent ahead is only drawn, and lets go of its pixels once on the GPU";
    EXPECT_FALSE(other->image().isNull()) << "one that was not keeps them";

    // Copies made since draw the picture in any context, after those that held it are gone.
    auto later = std::make_shared<Texture>(*copy);
    picture.reset();
    copy.reset();
    Stage a({1, 1, 1, 1}), b({1, 1, 1, 1});
    a.mesh->ownMaterial().set(prop::Texture, later);
    b.mesh->ownMaterial().set(prop::Texture, std::make_shared<Texture>(*later));
    for (Stage* s : {&a, &b}) {
        s->gpu.makeCurrent();
        const QImage drawn = s->draw();
        EXPECT_GT(qRed(drawn.pixel(24, 32)), 200);
        EXPECT_LT(qGreen(drawn.pixel(24, 32)), 60);
        EXPECT_GT(qGreen(drawn.pixel(40, 32)), 200);
        EXPECT_LT(qRed(drawn.pixel(40, 32)), 60);
    }
}

TEST(Render, APictureDrawnSmallerIsTheMeanOfItsPixels)
{
    // One-pixel black and white squares: every smaller level of the picture is mid grey, and an
    // incomplete chain of levels would draw black. Odd sides halve down to one pixel as well.
    for (const QSize size : {QSize(256, 256), QSize(255, 129)}) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()).toStdString());
        QImage squares(size, QImage::Format_ARGB32);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                squares.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
        Stage s({1, 1, 1, 1});
        s.mesh->ownMaterial().set(prop::Texture, std::make_shared<Texture>(squares));
        const QRgb centre = s.draw().pixel(32, 32);
        for (const int channel : {qRed(centre), qGreen(centre), qBlue(centre)})
            EXPECT_NEAR(channel, 128, 24);
    }
}

TEST(Render, LiveStageDrawsEachFrameOnlyWhileShown)
{
    Stage s({0, 1, 0, 1});
    FrameLoop loop{std::make_shared<ManualClock>(), 1};
    LiveStage live;
    int pictures = 0, frames = 0;
    QObject::connect(&live, &LiveStage::changed, [&] { ++pictures; });
    // A view asks for a window frame as a stage frame begins, before its picture is drawn.
    QObject::connect(&live, &LiveStage::drawing, [&] { EXPECT_EQ(frames++, pictures); });
    live.setSubject(&s.scene, s.camera);
    live.setViewSize(QSize(40, 30));

    loop.step();
    EXPECT_EQ(pictures, 0) << "nobody sees it yet";
    live.setShown(true);
    loop.step();
    loop.step();
    EXPECT_EQ(pictures, 2);
    ASSERT_NE(live.target(), nullptr);
    EXPECT_EQ(live.target()->size(), QSize(40, 30));
    EXPECT_EQ(qAlpha(live.target()->readBack().pixel(20, 15)), 255);

    live.setViewSize(QSize(64, 48));
    loop.step();
    EXPECT_EQ(live.target()->size(), QSize(64, 48)) << "the picture follows its view";

    live.setShown(false);
    loop.step();
    EXPECT_EQ(pictures, 3);
    live.setSubject(nullptr, nullptr);
    live.draw();
    EXPECT_EQ(pictures, 3) << "a cleared stage draws nothing";
    EXPECT_EQ(frames, 3);
}

TEST(Render, APreparedLiveStageDrawsWithWhatWasMadeBesideTheLoop)
{
    enum class Way { SizeKnown, SizeAfterwards, Adopted };
    for (const Way way : {Way::SizeKnown, Way::SizeAfterwards, Way::Adopted}) {
        SCOPED_TRACE(way == Way::SizeKnown        ? "the view's size known beforehand"
                     : way == Way::SizeAfterwards ? "the view's size set afterwards"
                                                  : "prepared by a stage with nothing to draw, then taken over");
        Stage s({0, 0, 1, 1});
        LiveStage ahead;
        LiveStage live;
        live.setSubject(&s.scene, s.camera);
        if (way == Way::SizeKnown)
            live.setViewSize(QSize(40, 30));
        if (way == Way::Adopted) {
            ahead.prepare();
            live.adopt(ahead);
        }
        live.prepare();
        live.setViewSize(QSize(40, 30));
        int pictures = 0;
        QObject::connect(&live, &LiveStage::changed, [&] { ++pictures; });
        // No frame waits for the preparation; those before it is done draw nothing.
        while (pictures == 0) {
            ASSERT_EQ(live.target(), nullptr);
            live.draw();
        }
        ASSERT_NE(live.target(), nullptr);
        EXPECT_EQ(live.target()->size(), QSize(40, 30));
        const QImage picture = live.picture();
        EXPECT_EQ(qAlpha(picture.pixel(20, 15)), 255);
        EXPECT_GT(qBlue(picture.pixel(20, 15)), 200);
        EXPECT_EQ(qAlpha(picture.pixel(1, 1)), 0);
    }
}

TEST(Render, ALiveStageGoneBeforeItsPreparationEndedFreesIt)
{
    Stage s({0, 0, 1, 1});
    for (int i = 0; i < 4; ++i) {
        LiveStage live;
        live.setSubject(&s.scene, s.camera);
        // The last never learns a size, which its preparation waits for.
        if (i < 3)
            live.setViewSize(QSize(40, 30));
        live.prepare();
    }
    s.gpu.makeCurrent();
    EXPECT_EQ(qAlpha(s.draw().pixel(32, 32)), 255) << "drawing goes on in another context";
}

int main(int argc, char** argv)
{
    prepareApplicationForRendering();
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
