#pragma once
// What the character and motion pickers share: a sheet with a row of tabs ("Favorite" when
// signed in, then the picker's own tabs and the catalogue's tags) over one page of cells per
// tab, one cell on across all pages, and a heart that marks what stands on the stage as a
// favourite. Choosing a cell loads it on the stage while the sheet takes no input.
#include "app/records/Catalogue.h"
#include "app/records/Social.h"
#include "app/ui/lists/UIListContent.h"
#include "app/ui/widgets/InputWidgets.h"
#include "screens/shoot/pickers/UIShootingSheet.h"

#include <functional>
#include <memory>
#include <vector>

/// A cell: a model or a motion with its name and picture; a locked cell cannot be chosen.
class UIStageContent : public UIListContent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a list cell")
    UI_CONTROL(LabelState, m_Label)
public:
    using UIListContent::Init;
    using UIListContent::UIListContent;
    QCoro::Task<> OnContentClick() override { co_await m_Load(); }
    void SetLocked(bool locked);

    QString Key;                           ///< what the cell holds: a model identifier, a motion id
    std::function<QCoro::Task<>()> m_Load; ///< puts it on the stage
    std::shared_ptr<IThumbnailData> Thumbnail;
};

class UIStagePicker : public UIShootingSheet {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    Q_PROPERTY(QList<QObject*> tabs READ tabs NOTIFY pagesChanged)
    /// The cells of the tab that is on.
    Q_PROPERTY(QList<QObject*> cells READ cells NOTIFY pagesChanged)
    /// What the tab that is on says while it has no cells; empty for nothing.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY pagesChanged)
    UI_CONTROL(ToggleState, m_FavoriteToggle)
    /// The rows of cells of the fullest page, at least one: every page of the pager is as tall.
    Q_PROPERTY(int pageRows READ pageRows NOTIFY pagesChanged)
    Q_PROPERTY(int columns READ columns CONSTANT)
    Q_PROPERTY(double mostShare READ mostShare CONSTANT)
public:
    /// The most of the screen's height that the sheet covers; it is lower when its pages are short.
    static constexpr double SheetShare = 0.5;
    static constexpr int Columns = 3;
    double sheetShare() const override { return m_SheetShare; }
    int columns() const { return Columns; }
    double mostShare() const { return SheetShare; }
    /// The layout fits the sheet to its pages: `share` of the screen's height.
    Q_INVOKABLE void fitSheet(double share);
    static const QString m_FavoriteTabKey; ///< "Favorite"

    explicit UIStagePicker(QObject* parent = nullptr);
    void Init(QuibixApp* app) override;
    QCoro::Task<> Refresh(UIParams uiParams) override;
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override;

    int pageRows() const;
    QList<QObject*> tabs() const;
    QList<QObject*> cells() const;
    QString emptyText() const;
    /// The tab that is on, by key.
    QString CurrentTab() const { return m_CurrentTab; }
    /// The cells of the tab `key`, in the order they were added.
    std::vector<UIStageContent*> Cells(const QString& key) const;

signals:
    void pagesChanged();

protected:
    /// Adds a tab and its empty page; its label is the resource text of kind `kind` for `key`,
    /// else `label`.
    void addTab(const QString& key, const QString& label, LocalizedResType kind = LocalizedResType::none);
    /// What the page `key` says while it has no cells.
    void setEmptyText(const QString& key, const QString& text);
    /// Adds a cell to the page `key` (nothing when there is none).
    UIStageContent* addCell(const QString& key, const QString& cellKey, const QString& label,
                            std::shared_ptr<IThumbnailData> thumbnail, bool promote,
                            std::function<QCoro::Task<>()> load);
    /// The picker's tabs and cells after "Favorite"; `signedIn` says whether favourites count.
    virtual void fill(bool signedIn) = 0;
    /// The key of what the stage holds now (empty for nothing) and whether it is a favourite.
    virtual QString stageKey() = 0;
    virtual SavedType savedType() const = 0;
    /// The saved id of what the stage holds.
    virtual QString savedId() = 0;
    /// Called at each opening, before the stage's item is selected.
    virtual void onOpening() {}
    /// The analytics of a tab turned on and of the heart, and the value that names what the
    /// stage holds.
    struct Events {
        QString tab, favoriteOn, favoriteOff;
    };
    virtual Events events() const = 0;
    virtual QString stageEventValue() = 0;

private:
    struct Page {
        std::unique_ptr<UITagContent> tab;
        std::vector<std::unique_ptr<UIStageContent>> cells;
        QString emptyText;
    };
    Page* page(const QString& key) const;
    void showTab(const QString& key);
    /// Switches on, without loading it, the first cell that holds `key`, and shows its tab.
    void selectKey(const QString& key);
    void OnCellValueChange(UIStageContent* cell);
    QCoro::Task<> load(UIStageContent* cell);
    void OnFavoriteValueChange(bool on);

    std::vector<std::unique_ptr<Page>> m_Pages;
    ToggleGroupState m_TabGroup;
    ToggleGroupState m_CellGroup;
    QString m_CurrentTab;
    bool m_Selecting = false; ///< the sheet itself switches a cell on: nothing loads
    double m_SheetShare = SheetShare;
};
