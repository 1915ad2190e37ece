#pragma once
// The horizontal pager of the list screens: one page per tab, keyed by a text, snapping to
// whole pages after a drag and reporting the page released. Each page is a vertical list, plain
// or recycling, with optional pull-to-refresh. The pager owns the content's position: the
// layout reports drags and draws the content where the pager puts it.
#include "app/ui/UIBase.h"
#include "app/ui/lists/UILoopScrollRect.h"
#include "engine/loop/Event.h"

#include <QList>
#include <QSizeF>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class ToggleGroupState;

/// A plain page: a vertical list with an optional background text and pull control.
class UINestedVerticalScroll : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by a pager")
    Q_PROPERTY(QString key READ key CONSTANT)
    Q_PROPERTY(QString backgroundText READ backgroundText NOTIFY changed)
    Q_PROPERTY(QString backgroundLine READ backgroundLine NOTIFY changed)
    Q_PROPERTY(bool loop READ isLoop CONSTANT)
    Q_PROPERTY(UIPullRefresh* pullRefresh READ plainPull CONSTANT)
    Q_PROPERTY(UILoopScrollRect* list READ list CONSTANT)
public:
    UINestedVerticalScroll(const QString& key, bool withBackgroundText, bool withPullRefresh,
                           QObject* parent = nullptr);
    QString key() const { return m_Key; }
    QString backgroundText() const { return m_Text; }
    QString backgroundLine() const { return m_Line; }
    /// Empty hides the background text; `line` is the muted line under it.
    void BackgroundText(const QString& text, const QString& line = {});
    UIPullRefresh* PullRefresh() { return m_Pull.get(); }
    virtual bool isLoop() const { return false; }
    virtual UILoopScrollRect* list() { return nullptr; }

signals:
    void changed();

private:
    UIPullRefresh* plainPull() { return m_Pull.get(); }
    QString m_Key;
    QString m_Text;
    QString m_Line;
    bool m_HasText;
    std::unique_ptr<UIPullRefresh> m_Pull;
};

/// A recycling page.
class UINestedVerticalLoopScroll : public UINestedVerticalScroll {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by a pager")
public:
    UINestedVerticalLoopScroll(const QString& key, std::function<QObject*()> cellTemplate, bool withBackgroundText,
                               bool withPullRefresh, QObject* parent = nullptr);
    bool isLoop() const override { return true; }
    UILoopScrollRect* list() override { return &m_List; }
    UIPullRefreshLoopScroll* PullRefresh() { return m_List.pullRefresh(); }

private:
    UILoopScrollRect m_List;
};

class UIHorizontalScrollSnap : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a panel")
    Q_PROPERTY(QList<QObject*> pages READ pages NOTIFY pagesChanged)
    Q_PROPERTY(double contentX READ contentX NOTIFY moved)
    Q_PROPERTY(bool isLerping READ isLerping NOTIFY moved)
public:
    /// The template of pages: what each page created holds.
    struct PageTemplate {
        bool backgroundText = true;
        bool pullRefresh = false;
        std::function<QObject*()> cell; ///< for recycling pages
    };

    explicit UIHorizontalScrollSnap(QObject* parent = nullptr);
    ~UIHorizontalScrollSnap() override;

    int startingIndex = 0;
    bool wrapAround = false;
    double lerpTimeMilliSeconds = 200;
    double triggerPercent = 5;
    double triggerAcceleration = 1;
    PageTemplate pageTemplate;
    engine::VoidEvent onLerpComplete;
    engine::TextEvent onRelease;
    std::function<void()> OnRefresh;
    std::function<void(UIPullRefreshLoopScroll*)> OnRefresh_Loop;
    ToggleGroupState* toggleGroup = nullptr;

    ToggleGroupState* ToggleGroup() const { return toggleGroup; }
    QSizeF CellSize() const { return cellSize; }
    int LayoutElementCount() const { return static_cast<int>(m_Order.size()); }
    int CurrentIndex() const;
    /// The key of the current page; empty when there are no pages.
    QString CurrentTab() const;

    UINestedVerticalScroll* CreateContentElememt(const QString& key);
    UINestedVerticalLoopScroll* CreateContentLoopElememt(const QString& key);
    bool ContentElementExist(const QString& key) const;
    UINestedVerticalScroll* GetContentElement(const QString& key) const;
    UINestedVerticalLoopScroll* GetContentLoopElement(const QString& key) const;
    int GetIndexByKey(const QString& key) const;
    void MoveToIndex(int index);
    void MoveToKey(const QString& key);
    void SnapToIndex(int index);
    void SnapToNext() { SnapToIndex(cellIndex + 1); }
    void SnapToPrev() { SnapToIndex(cellIndex - 1); }
    void SnapToKey(const QString& key);
    int CalculateMaxIndex() const;
    void DestroyContents();

    // From the layout.
    Q_INVOKABLE void setCellSize(double width, double height);
    Q_INVOKABLE void OnBeginDrag(double pressX);
    /// The finger moved by `dx` since the last report.
    Q_INVOKABLE void OnDrag(double dx);
    Q_INVOKABLE void OnEndDrag(double releaseX);

    QList<QObject*> pages() const;
    double contentX() const { return m_ContentX; }
    bool isLerping() const { return m_IsLerping; }
    /// The page at a place of the layout, for drawing.
    Q_INVOKABLE QString keyAt(int place) const;

signals:
    void pagesChanged();
    void moved();

private:
    UINestedVerticalScroll* add(UINestedVerticalScroll* page);
    void startLerp();
    void lerpStep();
    void WrapElementAround();
    int CalculateScrollingAmount() const;
    QString keyOf(int index) const;
    void setContentX(double x);

    QSizeF cellSize{390, 844};
    int cellIndex = 0;
    int actualIndex = 0;
    bool m_IsLerping = false;
    bool indexChangeTriggered = false;
    bool m_WrapListening = false;
    double lerpStartedAt = 0.0;
    double releasedPosition = 0.0;
    double targetPosition = 0.0;
    double m_ContentX = 0.0;
    double m_PressX = 0.0;
    int m_LateUpdate = 0;
    std::map<int, QString> m_DContentKey;
    std::map<QString, UINestedVerticalScroll*> m_DContentScroll;
    /// The pages as laid out, first to last; wrapping moves pages between the ends.
    std::vector<UINestedVerticalScroll*> m_Order;
};
