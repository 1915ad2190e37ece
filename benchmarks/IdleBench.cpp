// idle: processor time of a still home screen over the time passed. The baseline is the same
// measure for a bare Qt Quick window showing one rectangle.
#include "BenchApp.h"

#include <QQuickView>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(QuibixPlugin)

namespace {
double measure(double seconds)
{
    const double cpu0 = bench::cpuSeconds();
    bench::run(seconds);
    return (bench::cpuSeconds() - cpu0) / seconds;
}
} // namespace

int main(int argc, char** argv)
{
    bench::prepareGraphics();
    QGuiApplication qapp(argc, argv);
    double ours = 0, baseline = 0;
    {
        bench::App app;
        bench::run(2.0); // start-up and the first frames are not idling
        ours = measure(5.0);
    }
    {
        QQuickView view;
        view.setColor(Qt::white);
        view.resize(432, 936);
        view.show();
        bench::run(1.0);
        baseline = measure(5.0);
    }
    std::printf("idle %.4f ours %.4f baseline %.4f\n", ours, ours, baseline);
    return ours <= 0.05 ? 0 : 1;
}
