#pragma once
// The tip pages of the photo-capture tip sheet: a row of equal pages that follows the finger,
// reports the page under it, and on release snaps to a whole page in 0.3 s, moving on to the
// neighbour once the drag went far enough. Also the tip sheet's kinds and the header mark of
// panels.
#include "app/ui/UIBase.h"
#include "engine/loop/Event.h"

#include <functional>

enum class UITipType { None = -1, Tip = 0, Info = 1 };

/// Marks the header part of a panel.
class UIPanelHeader : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a panel")
public:
    using UIBase::UIBase;
};

class UITipPageViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a panel")
    Q_PROPERTY(double contentX READ contentX NOTIFY moved)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY moved)
public:
    static constexpr double SnapSeconds = 0.3;
    explicit UITipPageViewController(QObject* parent = nullptr);
    ~UITipPageViewController() override;

    void InitTipPage();
    /// The page width and count, from the layout's grid.
    Q_INVOKABLE void setGrid(double pageWidth, int pageCount);
    Q_INVOKABLE void OnBeginDrag();
    /// The finger moved by `dx` since the last report.
    Q_INVOKABLE void OnDrag(double dx);
    Q_INVOKABLE void OnEndDrag();

    int CurrentObjIndex = 0;
    engine::Event<int> onPageChange;
    std::function<void(int)> dotUpdate;

    double contentX() const { return m_ContentX; }
    int currentIndex() const { return CurrentObjIndex; }
    double targetContentPosX() const { return m_Target; }

signals:
    void moved();

private:
    int pageUnderFinger() const;
    void setContentX(double x);
    double m_PageWidth = 1.0;
    int m_PageCount = 1;
    double m_ContentX = 0.0;
    double m_Target = 0.0;
};
