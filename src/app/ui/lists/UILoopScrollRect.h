#pragma once
// Long lists: a recycling list (ListView or GridView with reuseItems) asks for a cell when a
// row becomes visible and gives it back when the row leaves. The adapter pools cells made from
// one template and forwards the requests to the screen. Pull-to-refresh turns a pull beyond
// the top of a list into a refresh request and holds the list open until the screen is done.
#include "app/ui/UIBase.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <vector>

/// Rows of a recycling list: only their count; cells come from the adapter.
class LoopListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a list")
public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_Count; }
    QVariant data(const QModelIndex& index, int role) const override;
    /// Sets the number of rows and asks the list to fill every visible row again.
    void setTotalCount(int count);
    int totalCount() const { return m_Count; }

private:
    int m_Count = 0;
};

/// The pull-to-refresh state shared by the plain and the recycling control.
class PullRefreshControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a list")
    Q_PROPERTY(bool holding READ holding NOTIFY changed)
    Q_PROPERTY(bool loadingIconShown READ loadingIconShown NOTIFY changed)
    Q_PROPERTY(double pullDistance READ pullDistance CONSTANT)
public:
    explicit PullRefreshControl(QObject* parent = nullptr);
    bool IsRefreshing() const { return m_IsRefreshing; }
    void EndRefreshing();
    /// While pulled and refreshing the list is held open by the required distance.
    bool holding() const { return m_IsPulled && m_IsRefreshing; }
    bool loadingIconShown() const { return m_LoadingIconShown; }
    double pullDistance() const { return m_PullDistanceRequiredRefresh; }

    // From the list.
    Q_INVOKABLE void OnBeginDrag();
    Q_INVOKABLE void OnEndDrag();
    /// The content's top position, in the list's units; the first report is the start.
    Q_INVOKABLE void OnValueChanged(double contentY);

    double m_PullDistanceRequiredRefresh = 120.0;

signals:
    void changed();

protected:
    virtual void requestRefresh() = 0;

private:
    void showIcon(bool on);
    bool m_HasStart = false;
    double m_InitialPosition = 0.0;
    bool m_IsPulled = false;
    bool m_IsRefreshing = false;
    bool m_IsDragging = false;
    bool m_LoadingIconShown = false;
};

/// For a plain list: the refresh request is an event with any number of listeners.
class UIPullRefresh : public PullRefreshControl {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a list")
public:
    using PullRefreshControl::PullRefreshControl;
    int addRefreshListener(std::function<void()> listener);

protected:
    void requestRefresh() override;

private:
    std::vector<std::function<void()>> m_OnRefresh;
};

/// For a recycling list: one callback that receives the control.
class UIPullRefreshLoopScroll : public PullRefreshControl {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a list")
public:
    using PullRefreshControl::PullRefreshControl;
    std::function<void(UIPullRefreshLoopScroll*)> OnRefresh;

protected:
    void requestRefresh() override;
};

class UILoopScrollRect : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a panel")
    Q_PROPERTY(LoopListModel* model READ model CONSTANT)
    Q_PROPERTY(UIPullRefreshLoopScroll* pullRefresh READ pullRefresh CONSTANT)
public:
    using GetObject_ = std::function<void(QObject* cell, int index)>;
    using ReturnObject_ = std::function<void(QObject* cell)>;
    using ProvideData_ = std::function<void(QObject* cell, int index, const QString& tag)>;

    /// `cellTemplate` makes a cell; `withPullRefresh` gives the list a pull control.
    UILoopScrollRect(std::function<QObject*()> cellTemplate, bool withPullRefresh, QObject* parent = nullptr);
    ~UILoopScrollRect() override;

    void Init(const QString& tag, GetObject_ getObjEvt, ReturnObject_ returnObjEvt, ProvideData_ provideDataEvt);
    QObject* GetObject(int index);
    void ReturnObject(QObject* cell);
    void ProvideData(QObject* cell, int index);
    void SetPullRefresh(std::function<void(UIPullRefreshLoopScroll*)> callback);
    void EndPullRefreshing();

    /// From the list: a cell for a row coming into view, filled; and one leaving it.
    Q_INVOKABLE QObject* acquire(int index);
    Q_INVOKABLE void release(QObject* cell);

    LoopListModel* model() { return &m_Model; }
    UIPullRefreshLoopScroll* pullRefresh() { return m_PullRefresh.get(); }
    std::size_t madeCells() const { return m_Made.size(); }
    std::size_t pooledCells() const { return pool.size(); }

    QString Tag;

private:
    std::function<QObject*()> m_Template;
    LoopListModel m_Model;
    std::unique_ptr<UIPullRefreshLoopScroll> m_PullRefresh;
    GetObject_ getObjEvt;
    ReturnObject_ returnObjEvt;
    ProvideData_ provideDataEvt;
    std::vector<QObject*> pool;
    /// Every cell made; the adapter is their parent, so the layouts never own them.
    std::vector<QObject*> m_Made;
};
