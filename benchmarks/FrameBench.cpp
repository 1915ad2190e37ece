// frame: wall time of one window frame with a catalogue character dancing live in a StageView
// that fills the phone-sized window, over the same window repainted with the view empty. Both
// draw as fast as the window lets them; each dancing frame poses the character and draws it.
#include "BenchApp.h"
#include "app/ui/widgets/StageView.h"
#include "engine/animation/Playback.h"
#include "engine/import/Importer.h"
#include "engine/render/LiveStage.h"
#include "engine/scene/ModelInstance.h"

#include <QElapsedTimer>
#include <QQuickWindow>

#include <cstdio>

using namespace engine;

namespace {
constexpr int Frames = 120;

QString castFile(const char* name)
{
    return QCoreApplication::applicationDirPath() + "/../content/cast/" + name;
}

struct Dancer {
    Dancer()
        : model(importModelFile(castFile("characters/kestra_bill.glb"))), root(instantiate(model)),
          player(Rig::of(*root))
    {
        const Model dance = importModelFile(castFile("motions/bboy_hip_hop_move.glb"));
        player.play(std::make_shared<HumanoidMotion>(HumanoidMotion::fromClip(dance, dance->clips.front())));
        Node& eye = scene.addChild(QStringLiteral("Camera"));
        camera = &eye.add<Camera>();
        eye.setLocalPosition({0, 0.9f, 3.6f});
        camera->lookAt({0, 0.75f, 0});
        scene.addChild(std::move(root));
        stage.setSubject(&scene, camera);
    }
    Model model;
    std::unique_ptr<Node> root;
    Node scene;
    Camera* camera = nullptr;
    MotionPlayer player;
    LiveStage stage;
};

// Seconds a frame over `Frames` frames, each asked for as soon as the last one is on screen.
double secondsPerFrame(QQuickWindow& view, const std::function<void()>& beforeFrame)
{
    int left = Frames;
    QElapsedTimer clock;
    QEventLoop loop;
    auto next = [&] {
        if (left-- == 0)
            return loop.quit();
        beforeFrame();
        view.update();
    };
    auto c = QObject::connect(&view, &QQuickWindow::frameSwapped, &loop, next, Qt::QueuedConnection);
    clock.start();
    next();
    loop.exec();
    QObject::disconnect(c);
    return clock.elapsed() / 1000.0 / Frames;
}
} // namespace

int main(int argc, char** argv)
{
    bench::prepareGraphics();
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);
    QGuiApplication qapp(argc, argv);
    Dancer dancer;
    QQuickWindow view;
    view.setColor(Qt::white);
    view.resize(432, 936);
    auto* stageView = new StageView(view.contentItem());
    stageView->setSize(QSizeF(view.size()));
    view.show();
    bench::run(1.0);
    const float step = 1.f / 60.f;
    auto dance = [&] {
        dancer.player.advance(step);
        dancer.stage.draw();
    };
    stageView->setStage(&dancer.stage);
    secondsPerFrame(view, dance); // shaders and buffers warm up
    const double ours = secondsPerFrame(view, dance);
    stageView->setStage(nullptr);
    secondsPerFrame(view, [] {});
    const double baseline = secondsPerFrame(view, [] {});
    const double ratio = ours / baseline;
    std::printf("frame %.2f ours %.4f baseline %.4f\n", ratio, ours, baseline);
    return ratio <= 2.5 ? 0 : 1;
}
