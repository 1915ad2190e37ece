// The main of every test program that needs Qt: the graphics set-up of the app, then GoogleTest.
#include "engine/render/GpuContext.h"
#include "support/CrashReport.h"
#include "support/Journey.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(QuibixPlugin)

namespace {
/// A failed ASSERT inside a helper ends the whole test, not only the helper: the test would
/// otherwise go on with what the helper did not make, and crash on it.
class FatalFailureEndsTheTest : public ::testing::EmptyTestEventListener {
    void OnTestPartResult(const ::testing::TestPartResult& result) override
    {
        if (result.type() == ::testing::TestPartResult::kFatalFailure)
            throw ::testing::AssertionException(result);
    }
};
} // namespace

int main(int argc, char** argv)
{
    installCrashReport();
    engine::prepareApplicationForRendering();
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FatalFailureEndsTheTest);
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
