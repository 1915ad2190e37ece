/*
 * Builds a cell for each background picture and lets a toggle group carry the choice. A cell
 * switched on reports to the panel, which blocks input, runs the cell's click and so has the stage
 * manager change the picture. The panel also passes on the stage, the backdrop and the floor ring
 * from their owners, so that the layout can draw the scene above the sheet. Each close asks for a
 * refresh, which replaces the cells.
 */
#include "screens/shoot/pickers/UIBackgroundPanel.h"

#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/files/FileManager.h"
#include "app/store/AppDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/UIManager.h"
#include "app/ui/overlays/UIMainCameraBackground.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"
#include "screens/shoot/ARVideoManager.h"
#include "screens/shoot/camera/UIARVideoPanel.h"
#include "screens/shoot/pickers/CatalogueThumbnails.h"

#include <algorithm>

void UIBackgroundContent::Init(QuibixApp* app, BackgroundData data, ToggleGroupState* group,
                               std::function<void(UIBackgroundContent*)> onValueChange)
{
    // Data and the callback are stored before the toggle is bound, since a toggle change calls
    // back into the panel, which reads the cell's Data. The thumbnail loads on its own; Init does
    // not wait for it.
    UIListContent::Init(app);
    Data = std::move(data);
    m_ValueChange = std::move(onValueChange);
    BindToggle(group, [this](bool) {
        if (m_ValueChange)
            m_ValueChange(this);
    });
    EnableIconDownload(!Data.IsDownloaded());
    engine::forget(LoadThumbnail(std::make_shared<CatalogueThumbnail>(FileManager::ThumbnailType::Background, Data.id,
                                                                      Data.thumbnailUrl, Data.updatedTime)));
}

QCoro::Task<> UIBackgroundContent::OnContentClick()
{
    co_await app()->arVideoManager().ChangeBackgroundPicture(Data);
}

UIBackgroundPanel::UIBackgroundPanel(QObject* parent) : UIAnimatedPanel(parent)
{
    animDirection = Direction::Bottom;
    m_CloseBtn.setIcon(QStringLiteral("x-lg"));
    // The jump that opens this sheet took the shooting screen off the stack: closing leads back to it.
    m_DefaultPreviousPanel = UIPanelType::UIARVideoPanel;
}

void UIBackgroundPanel::Init(QuibixApp* app)
{
    UIAnimatedPanel::Init(app);
    // The sheet opens from the shooting screen, which keeps following the model under it.
    if (auto* shooting = app->GetCachedPanel<UIARVideoPanel>())
        connect(shooting, &UIARVideoPanel::floorRingChanged, this, &UIBackgroundPanel::floorRingChanged);
    // The stage and backdrop getters give null until the app is set, so bindings made earlier have
    // to read them again now.
    emit stageChanged();
}

QRectF UIBackgroundPanel::floorRing() const
{
    // An empty rectangle stands for no ring, either before Init or while no shooting panel is
    // cached.
    const auto* shooting = app() ? app()->GetCachedPanel<UIARVideoPanel>() : nullptr;
    return shooting ? shooting->floorRing() : QRectF();
}

QObject* UIBackgroundPanel::stage() const
{
    return app() ? &app()->arVideoManager().Stage() : nullptr;
}

FittedPicture* UIBackgroundPanel::backdrop() const
{
    return app() ? &app()->uiManager().mainCameraBackground()->m_Picture : nullptr;
}

QString UIBackgroundPanel::PanelTitle() const
{
    return TextConst::Title_UIBackgroundPanel();
}

QCoro::Task<> UIBackgroundPanel::Refresh(UIParams)
{
    m_ContentList.clear();
    // The layout is told of the empty list at once, and of the new one only after the last cell is
    // in, so it never sees a half-filled list. A catalogue without backgrounds leaves the sheet
    // empty.
    emit cellsChanged();
    co_await app()->loop().nextFrame(this);
    if (const auto& pictures = app()->AppData().backgrounds) {
        for (const BackgroundData& picture : *pictures) {
            auto cell = std::make_unique<UIBackgroundContent>(this);
            cell->setObjectName(picture.id);
            cell->Init(app(), picture, &m_ContentToggleGroup,
                       [this](UIBackgroundContent* c) { OnToggleValueChange(c); });
            m_ContentList.push_back(std::move(cell));
        }
    }
    emit cellsChanged();
}

void UIBackgroundPanel::OnOpen(const UIParams&)
{
    const bool anyOn =
        std::ranges::any_of(m_ContentList, [](const auto& cell) { return cell->ContentToggle()->checked(); });
    if (anyOn)
        return;
    // The picture in use is applied again, which also brings the stage back from AR.
    const QString selected = FileManager::SelectedBackgroundId();
    // Switching the toggle on is what applies the picture, through OnToggleValueChange. With no
    // stored id nothing is switched on and the stage stays as it is.
    for (const auto& cell : m_ContentList)
        if (!selected.isEmpty() && cell->Data.id == selected)
            cell->ContentToggle()->setChecked(true);
}

void UIBackgroundPanel::OnClose()
{
    // The download icons are worked out in the cell's Init, so rebuilt cells are needed to show
    // what has been fetched meanwhile.
    m_NeedRefresh = true;
}

QList<QObject*> UIBackgroundPanel::cells() const
{
    return cellObjects(m_ContentList);
}

void UIBackgroundPanel::OnToggleValueChange(UIBackgroundContent* cell)
{
    // Going from picture A to picture B reports both cells: A, now off, stops here, and B goes on
    // to load. Changes made while the panel initializes load nothing.
    if (!cell->ContentToggle()->checked() || isInitializing())
        return;
    engine::forget(ChangeBackground(cell));
    FirebaseManager::LogEvent(FirebaseConst::Event_BackgroundPanel_Click, FirebaseConst::Paremeter_Content,
                              cell->Data.name);
}

QCoro::Task<> UIBackgroundPanel::ChangeBackground(UIBackgroundContent* cell)
{
    // Input stays off until the change is done, so two pictures can't load at once from taps. It
    // comes back only if the click returns normally, so the click must not let an exception out.
    setInteractable(false);
    co_await cell->OnClick(); // logs its own failure; the cell outlives it, as refreshes wait for input
    setInteractable(true);
}
