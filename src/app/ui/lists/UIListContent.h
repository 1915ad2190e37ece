#pragma once
// List cells: a toggle with a check mark, a thumbnail with a default picture and four status
// icons (new, download, downloading, locked). A cell loads a thumbnail from any record that has
// one and runs its click with the downloading icon shown while it lasts. A cell may be reused
// for another row: a picture that arrives for the row it showed before never lands in it.
#include "app/ui/UIBase.h"
#include "app/ui/controls/ControlStates.h"
#include "app/ui/controls/UiControl.h"

#include <QCoroTask>

#include <functional>
#include <memory>
#include <vector>

class IThumbnailData;

class UIListContent : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a list cell")
    UI_CONTROL(ToggleState, m_Toggle)
    UI_CONTROL(ControlState, m_CheckmarkGO)
    UI_CONTROL(PictureState, m_Thumbnail)
    UI_CONTROL(ControlState, m_IconNew)
    UI_CONTROL(ControlState, m_IconDownload)
    UI_CONTROL(ControlState, m_IconDownloading)
    UI_CONTROL(ControlState, m_IconLocked)
public:
    explicit UIListContent(QObject* parent = nullptr);
    virtual void Init(QuibixApp* app);
    /// The cell's click work; the base waits one frame.
    virtual QCoro::Task<> OnContentClick();

    ToggleState* ContentToggle() { return &m_Toggle; }
    void EnableCheckmark(bool on) { m_CheckmarkGO.setVisible(on); }
    void EnableIconNew(bool on) { m_IconNew.setVisible(on); }
    void EnableIconDownload(bool on) { m_IconDownload.setVisible(on); }
    void EnableIconDownloading(bool on) { m_IconDownloading.setVisible(on); }
    void EnableIconLocked(bool on) { m_IconLocked.setVisible(on); }

    /// Loads `data`'s thumbnail; failures are logged and sent, never passed on.
    QCoro::Task<> LoadThumbnail(std::shared_ptr<IThumbnailData> data);
    void SetDefautThumbnail();
    /// Bound to the cell's button or toggle.
    QCoro::Task<> OnClick();
    /// The picture shown when a record has none (an art name).
    QString m_DefaultThumbnail = QStringLiteral("mochi-wave");

    /// The cell leaves its row: a load still running for it never lands.
    void ForgetPendingLoads() { ++m_Generation; }
    /// Puts the cell's toggle into `group`; each change shows or hides the check mark, then runs
    /// `onChanged`.
    void BindToggle(ToggleGroupState* group, std::function<void(bool on)> onChanged);

private:
    int m_Generation = 0;
};

/// The cells of a list as QML reads them.
template <typename Cell> QList<QObject*> cellObjects(const std::vector<std::unique_ptr<Cell>>& cells)
{
    QList<QObject*> out;
    for (const auto& c : cells)
        out.push_back(c.get());
    return out;
}

/// Empties `rows`; each row goes once the layout's delegates, which still read it, are gone.
template <typename Row> void retireRows(std::vector<std::unique_ptr<Row>>& rows)
{
    for (auto& row : rows)
        row.release()->deleteLater();
    rows.clear();
}

/// A lone picture that loads an item's thumbnail the same way.
class UIThumbnail : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a picture")
    UI_CONTROL(PictureState, m_Thumbnail)
    UI_CONTROL(ControlState, m_IconDownloading)
public:
    explicit UIThumbnail(QObject* parent = nullptr);
    /// Starts the load without awaiting it.
    void Init(QuibixApp* app, std::shared_ptr<IThumbnailData> data);
    void EnableIconDownloading(bool on) { m_IconDownloading.setVisible(on); }
    QString m_DefaultThumbnail = QStringLiteral("mochi-wave");

private:
    QCoro::Task<> load(std::shared_ptr<IThumbnailData> data, int generation);
    int m_Generation = 0;
};

/// A cell whose title toggle opens and closes a text section below it.
class UIDropDownContent : public UIListContent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a list cell")
    UI_CONTROL(LabelState, m_Title)
    UI_CONTROL(LabelState, m_Body)
    UI_CONTROL(ControlState, m_CollapsibleDetail)
    Q_PROPERTY(double arrowRotation READ arrowRotation NOTIFY stateChanged)
public:
    explicit UIDropDownContent(QObject* parent = nullptr);
    void Init(QuibixApp* app) override;
    void OnTitleToggleValueChange(bool isOn);
    double arrowRotation() const { return m_ArrowRotation; }

private:
    double m_ArrowRotation = 0.0;
};
