/*
 * Builds three panels, for coupons, settings and a two-page gallery, and registers them in a
 * catalog together with their QML layouts. The constructors set the panel to go back to, and Init
 * wires the buttons and lists. List rows are made up from their index by one shared helper, so no
 * stored data is needed. The coupon panel also records long presses, tap counts and refresh
 * requests in fields, and its buttons lead to the other two panels.
 */
#include "JourneyPanels.h"

#include "app/PlayerPrefs.h"
#include "app/QuibixApp.h"
#include "app/ui/PanelCatalog.h"
#include "app/ui/TextConst.h"
#include "engine/loop/FrameLoop.h"
#include "screens/home/UIMainPanel.h"

namespace journey {

namespace {
// QUIBIX_SOURCE_DIR has to be a string literal, since it is joined to the path at compile time.
// The layouts are therefore read from the source tree at run time.
QString layout(const char* file)
{
    return QUrl::fromLocalFile(QStringLiteral(QUIBIX_SOURCE_DIR "/tests/journeys/") + QLatin1String(file)).toString();
}
// The cast is unchecked, so a list using this helper must create RowCell cells. All four parts are
// set on each call, so a refilled cell keeps nothing from its former row. Index 2 gives "#3",
// number 1002, the surprised art and no checkmark; index 4 gives "#5", 1004, the wave art and a
// checkmark.
void fillRow(QObject* cell, int index, const QString& kind)
{
    auto* row = static_cast<RowCell*>(cell);
    row->m_Name.setText(kind + QStringLiteral(" #%1").arg(index + 1));
    row->m_Detail.setText(TextConst::Format(TextConst::StickersOrderNumber(), {QString::number(1000 + index)}));
    row->m_Thumbnail.setArt(index % 3 == 2 ? QStringLiteral("mochi-surprised") : QStringLiteral("mochi-wave"));
    row->EnableCheckmark(index % 4 == 0);
}
} // namespace

UICouponPanel::UICouponPanel() : m_List([] { return new RowCell; }, true)
{
    m_DefaultPreviousPanel = UIPanelType::UIMainPanel;
}

QString UICouponPanel::PanelTitle() const
{
    return TextConst::Title_UICouponPanel();
}

void UICouponPanel::Init(QuibixApp* app)
{
    UIPanel::Init(app);
    m_NextBtn.setText(TextConst::Title_UISettingPanel());
    m_NextBtn.onClick([app] { app->openPanel(UIPanelType::UISettingPanel, false, {}); });
    m_NextBtn.onLongPress([this] { ++longPresses; });
    m_PagerBtn.setText(TextConst::Title_UIGalleryPanel());
    m_PagerBtn.setStyle(1);
    // Every reported count is stored, but only exactly two taps open the gallery.
    m_PagerBtn.onTapCount([this, app](int count) {
        lastTapCount = count;
        if (count == 2)
            app->openPanel(UIPanelType::UIGalleryPanel, false, {});
    });
    m_List.Init(QStringLiteral("coupons"), {}, {},
                [](QObject* cell, int index, const QString&) { fillRow(cell, index, TextConst::CouponType_Name3()); });
    m_List.model()->setTotalCount(Rows);
    // The refresh ends through a delayed call that holds a bare pointer, so the pull control must
    // still exist when it runs.
    m_List.SetPullRefresh([this, app](UIPullRefreshLoopScroll* pull) {
        ++refreshRequests;
        app->loop().callLater(1.0, [pull] { pull->EndRefreshing(); });
    });
}

UISettingPanel::UISettingPanel()
{
    animDirection = Direction::Left;
    m_DefaultPreviousPanel = UIPanelType::UIMainPanel;
}

QString UISettingPanel::PanelTitle() const
{
    return TextConst::Title_UISettingPanel();
}

QStringList UISettingPanel::languages() const
{
    // The position in this list is the locale number, so the order must match what
    // ChangeLocaleAndSave and GetLocale use.
    return {TextConst::LanguageChange_Option_1(), TextConst::LanguageChange_Option_2(),
            TextConst::LanguageChange_Option_3()};
}

void UISettingPanel::Init(QuibixApp* app)
{
    UIAnimatedPanel::Init(app);
    m_LanguageBtn.onClick([this, app] {
        const QStringList names = languages();
        const int stored = app->prefs().GetInt(QStringLiteral("Locale"), 0);
        // QStringList::value gives an empty string for a stored number outside the list, where
        // indexing would be invalid.
        app->OpenDropDownOptions(
            [this, app](int chosen) {
                app->ChangeLocaleAndSave(chosen);
                // The screen sets its own texts again once the switch is done.
                app->loop().callLater(0.1, [this] { OnOpen({}); });
            },
            TextConst::LanguageChange_PanelTitle(), 0, names, {}, names.value(stored), 0, {});
    });
    m_HomeBtn.setStyle(1);
    m_HomeBtn.onClick([app] { app->JumpToPanel<UIMainPanel>(true); });
}

// Texts are set here and not in Init, so that the language handler can call this again to refresh
// them. The parameters are ignored, which is why it can pass empty ones.
void UISettingPanel::OnOpen(const UIParams&)
{
    m_PanelTitle.setText(PanelTitle());
    m_LanguageBtn.setText(TextConst::LanguageChange_PanelTitle());
    m_LanguageValue.setText(languages().value(app()->GetLocale()));
    m_HomeBtn.setText(TextConst::Dialog_StickerButton_BackToHome());
}

UIGalleryPanel::UIGalleryPanel()
{
    animDirection = Direction::Bottom;
    m_DefaultPreviousPanel = UIPanelType::UIMainPanel;
}

QString UIGalleryPanel::PanelTitle() const
{
    return TextConst::Title_UIGalleryPanel();
}

void UIGalleryPanel::Init(QuibixApp* app)
{
    UIAnimatedPanel::Init(app);
    m_PhotoTab.setText(TextConst::Title_UIBackgroundPanel());
    m_VideoTab.setText(TextConst::Music());
    m_PhotoTab.setGroup(&m_Tabs);
    m_VideoTab.setGroup(&m_Tabs);
    // Done before the change handlers are attached below, so this first selection does not move
    // the pager.
    m_PhotoTab.setCheckedWithoutNotify(true);
    m_Pager.pageTemplate.cell = [] { return new RowCell; };
    m_Pager.pageTemplate.pullRefresh = false;
    const QString kinds[] = {TextConst::Title_UIBackgroundPanel(), TextConst::Music()};
    int page = 0;
    for (const char* key : {"Photo", "Video"}) {
        UINestedVerticalLoopScroll* p = m_Pager.CreateContentLoopElememt(QLatin1String(key));
        // The kind is copied into the fill callback because the array is gone once Init returns.
        // The increment also means page is already 1 for Photo further down, giving 40 rows, and 2
        // for Video, giving 12.
        const QString kind = kinds[page++];
        p->list()->Init(QLatin1String(key), {}, {},
                        [kind](QObject* cell, int index, const QString&) { fillRow(cell, index, kind); });
        p->list()->model()->setTotalCount(page == 1 ? 40 : 12);
    }
    m_PhotoTab.onChanged([this](bool on) {
        if (on)
            m_Pager.SnapToKey(QStringLiteral("Photo"));
    });
    m_VideoTab.onChanged([this](bool on) {
        if (on)
            m_Pager.SnapToKey(QStringLiteral("Video"));
    });
    // Keeps the tabs in step with the pager after a drag; any key other than Video selects the
    // photo tab.
    m_Pager.onRelease.add(
        [this](const QString& key) { (key == QLatin1String("Video") ? m_VideoTab : m_PhotoTab).setChecked(true); });
}

void addPanels(PanelCatalog& catalog)
{
    catalog.add<UICouponPanel>(layout("UICouponPanel.qml"));
    catalog.add<UISettingPanel>(layout("UISettingPanel.qml"));
    catalog.add<UIGalleryPanel>(layout("UIGalleryPanel.qml"));
}

} // namespace journey
