// list_scale: the cost of scrolling a recycling list of 5,000 rows over the cost of scrolling
// one of 50, the same distance, in the real window.
#include "BenchApp.h"
#include "app/ui/UIManager.h"
#include "app/ui/lists/UIListContent.h"
#include "app/ui/lists/UILoopScrollRect.h"

#include <QQuickItem>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(QuibixPlugin)

namespace bench {

class Row : public UIListContent {
    Q_OBJECT
    UI_CONTROL(LabelState, m_Name)
    UI_CONTROL(LabelState, m_Detail)
public:
    using UIListContent::UIListContent;
};

/// A plain panel holding one recycling list.
class UICouponPanel : public UIPanel {
    Q_OBJECT
    UI_CONTROL(ButtonState, m_NextBtn)
    UI_CONTROL(ButtonState, m_PagerBtn)
    Q_PROPERTY(UILoopScrollRect* list READ list CONSTANT)
public:
    UICouponPanel() : m_List([] { return new Row; }, true)
    {
        m_List.Init(QStringLiteral("rows"), {}, {}, [](QObject* cell, int index, const QString&) {
            static_cast<Row*>(cell)->m_Name.setText(QString::number(index));
        });
    }
    void OnOpen(const UIParams&) override {}
    void OnClose() override {}
    UILoopScrollRect* list() { return &m_List; }

private:
    UILoopScrollRect m_List;
};

} // namespace bench

namespace {
QQuickItem* findItem(QQuickItem* item, const QString& name)
{
    if (item->objectName() == name)
        return item;
    for (QQuickItem* c : item->childItems())
        if (QQuickItem* hit = findItem(c, name))
            return hit;
    return nullptr;
}

double scrollCost(bench::App& app, int rows)
{
    auto* panel = app.app->GetCachedPanel<bench::UICouponPanel>();
    panel->list()->model()->setTotalCount(rows);
    bench::run(0.3);
    QQuickItem* view = findItem(app.window->contentItem(), QStringLiteral("couponList"));
    if (!view)
        qFatal("the list is not shown");
    // The same 3,000 points down in steps, rows made and recycled on the way.
    const double cpu0 = bench::cpuSeconds();
    for (int step = 0; step < 300; ++step) {
        view->setProperty("contentY", step * 10.0);
        QCoreApplication::processEvents();
        app.window->grabWindow(); // draw every step
    }
    return bench::cpuSeconds() - cpu0;
}
} // namespace

int main(int argc, char** argv)
{
    bench::prepareGraphics();
    QGuiApplication qapp(argc, argv);
    bench::App app([](PanelCatalog& c) {
        c.add<bench::UICouponPanel>(
            QUrl::fromLocalFile(QStringLiteral(QUIBIX_SOURCE_DIR "/tests/journeys/UICouponPanel.qml")).toString());
    });
    bench::run(1.0);
    app.app->OpenPanel<bench::UICouponPanel>();
    bench::run(1.0);
    if (!app.app->GetCachedPanel<bench::UICouponPanel>())
        qFatal("the list panel did not open");
    scrollCost(app, 5000); // warm up
    // 50 rows of 72 points scroll 3,600 points: the same 3,000 fit in both lists.
    const double small = std::min(scrollCost(app, 50), scrollCost(app, 50));
    const double large = std::min(scrollCost(app, 5000), scrollCost(app, 5000));
    const double ratio = large / small;
    std::printf("list_scale %.3f ours %.4f baseline %.4f\n", ratio, large, small);
    return ratio <= 1.2 ? 0 : 1;
}

#include "ListScaleBench.moc"
