/*
 * Previews tracks through the cells' toggles and keeps the choice apart from the preview. A cell
 * switched on plays its track through the stage manager, and when no cell is left on the music
 * stops. Opening pauses the stage and brings the list back to the remembered track; closing
 * resumes the stage and ends the preview. Only the confirm and clear buttons act on the choice
 * itself, and both then close the sheet.
 */
#include "screens/shoot/pickers/UIMusicPanel.h"

#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/Utility.h"
#include "app/files/FileManager.h"
#include "app/store/AppDataSO.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"
#include "screens/shoot/ARVideoManager.h"
#include "screens/shoot/pickers/CatalogueThumbnails.h"

#include <QPointer>

#include <algorithm>

namespace {
void logClick(const QString& value)
{
    FirebaseManager::LogEvent(FirebaseConst::Event_MusicPanel_Click, FirebaseConst::Paremeter_Content, value);
}
} // namespace

void UIMusicContent::Init(QuibixApp* app, MusicData data, ToggleGroupState* group,
                          std::function<void(UIMusicContent*)> onValueChange)
{
    UIListContent::Init(app);
    Data = std::move(data);
    m_ValueChange = std::move(onValueChange);
    // Runs for both directions: the colour follows the state, and the panel hears of a cell going
    // off as well as on.
    BindToggle(group, [this](bool on) {
        m_Song.setColor(on ? QStringLiteral("orange") : QString());
        if (m_ValueChange)
            m_ValueChange(this);
    });
    m_Song.setText(Data.song);
    m_Artist.setText(Data.artist);
    m_Duration.setText(Data.DurationString());
    EnableIconNew(Data.promote);
    SetEnableIconDownloading(false);
    engine::forget(LoadThumbnail(std::make_shared<CatalogueThumbnail>(FileManager::ThumbnailType::Music, Data.id,
                                                                      Data.coverUrl, Data.updatedTime)));
}

void UIMusicContent::SetEnableIconDownloading(bool on)
{
    EnableIconDownloading(on);
    // The file is checked on each call, so the download icon is brought up to date when a load
    // ends, not just when the cell is made.
    EnableIconDownload(!Data.IsDownloaded());
}

UIMusicPanel::UIMusicPanel(QObject* parent) : UIAnimatedPanel(parent)
{
    animDirection = Direction::Bottom;
    m_CloseBtn.setIcon(QStringLiteral("x-lg"));
    m_DefaultPreviousPanel = UIPanelType::UIARVideoPanel;
    // Lets the playing track be tapped off, and lets switchAllOff leave the group with nothing on.
    m_ContentToggleGroup.allowSwitchOff = true;
}

QString UIMusicPanel::PanelTitle() const
{
    return TextConst::Title_UIMusicPanel();
}

void UIMusicPanel::Init(QuibixApp* app)
{
    UIAnimatedPanel::Init(app);
    m_ChangeMusicBtn.setText(TextConst::MusicPanel_UseMusic());
    m_ClearMusicBtn.setText(TextConst::MusicPanel_NoMusic());
    m_ChangeMusicBtn.onClick([this] { OnChangeMusicBtnClick(); });
    m_ClearMusicBtn.onClick([this] { OnClearMusicBtnClick(); });
}

QCoro::Task<> UIMusicPanel::Refresh(UIParams)
{
    co_await app()->loop().nextFrame(this);
    m_ContentList.clear();
    emit cellsChanged();
    // A frame passes between the emptied list and the new cells. The remembered track is read
    // after it, so a choice made in the meantime counts.
    co_await app()->loop().nextFrame(this);
    const auto chosen = app()->UserData().SelectedMusicData();
    UIMusicContent* remembered = nullptr;
    if (const auto& tracks = app()->AppData().music) {
        for (const MusicData& track : *tracks) {
            auto cell = std::make_unique<UIMusicContent>(this);
            cell->setObjectName(track.id);
            cell->Init(app(), track, &m_ContentToggleGroup, [this](UIMusicContent* c) { OnToggleValueChange(c); });
            // The plain pointer stays good after the move below, as only the owning pointer moves
            // into the list, not the cell.
            if (chosen && track.id == chosen->id)
                remembered = cell.get();
            m_ContentList.push_back(std::move(cell));
        }
    }
    emit cellsChanged();
    // Switched on only once the list is complete and announced, because this starts the preview
    // and runs the panel's callback. A remembered track that has left the catalogue matches no
    // cell and counts as no choice.
    if (remembered)
        remembered->ContentToggle()->setChecked(true);
    else
        SetChangeMusicBtnInteractable(false);
}

void UIMusicPanel::OnOpen(const UIParams&)
{
    // The sheet covers the hidden stage: dark icons over its light face.
    StatusBarUtility::SetStatusMode(StatusBarUtility::StatusMode::Dark);
    auto& stage = app()->arVideoManager();
    // Paired with the Resume in OnClose.
    stage.Pause();
    const auto chosen = app()->UserData().SelectedMusicData();
    if (!chosen) {
        switchAllOff();
        SetChangeMusicBtnInteractable(false);
        return;
    }
    const auto on = std::ranges::find_if(m_ContentList, [](const auto& c) { return c->ContentToggle()->checked(); });
    // If track A is remembered and its cell is still on, setting the toggle again would change
    // nothing, so the track is played directly. If B was previewed but not confirmed, B goes off
    // and A on, and the toggle starts the music.
    if (on != m_ContentList.end() && (*on)->Data.id == chosen->id)
        engine::forget(stage.PlayMusic(*chosen)); // the preview starts again from the beginning
    else
        SetSelectedToggleOn(chosen->id);
}

void UIMusicPanel::OnClose()
{
    app()->arVideoManager().Resume();
    app()->arVideoManager().StopMusic();
}

QList<QObject*> UIMusicPanel::cells() const
{
    return cellObjects(m_ContentList);
}

void UIMusicPanel::switchAllOff()
{
    // The cell that was on reports its change, and OnToggleValueChange then finds none on, stops
    // the preview and disables the confirm button.
    for (const auto& cell : m_ContentList)
        cell->ContentToggle()->setChecked(false);
}

void UIMusicPanel::SetSelectedToggleOn(const QString& id)
{
    switchAllOff();
    const auto it = std::ranges::find_if(m_ContentList, [&](const auto& c) { return c->Data.id == id; });
    // An id that no cell has leaves everything off.
    if (it != m_ContentList.end())
        (*it)->ContentToggle()->setChecked(true);
}

void UIMusicPanel::SetChangeMusicBtnInteractable(bool value)
{
    m_ChangeMusicBtn.setInteractable(value);
}

void UIMusicPanel::OnToggleValueChange(UIMusicContent* cell)
{
    // Also reached when Refresh or OnOpen switches the remembered track on, not only by a tap.
    if (cell->ContentToggle()->checked()) {
        engine::forget(ChangeMusic(cell));
        FirebaseManager::LogEvent(FirebaseConst::Event_MusicPanel_Select, FirebaseConst::Paremeter_ItemID,
                                  cell->Data.song);
        return;
    }
    // When A gives way to B, A reports off too. If B is already on by then, its music must not be
    // stopped, hence the look at the whole list.
    const bool anyOn = std::ranges::any_of(m_ContentList, [](const auto& c) { return c->ContentToggle()->checked(); });
    if (!anyOn) {
        SetChangeMusicBtnInteractable(false);
        app()->arVideoManager().StopMusic();
    }
}

QCoro::Task<> UIMusicPanel::ChangeMusic(UIMusicContent* cell)
{
    setInteractable(false);
    cell->SetEnableIconDownloading(true);
    const QPointer<UIMusicContent> guard(cell); // a refresh during the load replaces the cells
    const auto clip = co_await app()->arVideoManager().PlayMusic(cell->Data);
    // A null clip means there is nothing to use, so the track can't be confirmed. From here on the
    // cell may be gone and is reached only through the guard, while the panel gets its input back
    // either way.
    SetChangeMusicBtnInteractable(clip != nullptr);
    if (guard)
        guard->SetEnableIconDownloading(false);
    setInteractable(true);
}

void UIMusicPanel::OnChangeMusicBtnClick()
{
    // No track is passed, as the stage manager got it through PlayMusic. This comes before
    // closing, since OnClose stops the music.
    app()->arVideoManager().ChangeMusic();
    logClick(FirebaseConst::Value_MusicPanel_UseMusic);
    OnCloseBtnClick();
}

void UIMusicPanel::OnClearMusicBtnClick()
{
    // Forgetting the track makes the next opening start with nothing on. Switching the cells off
    // and closing can both call StopMusic, so it has to bear being called twice.
    app()->UserData().SetSelectedMusicData({});
    switchAllOff();
    logClick(FirebaseConst::Value_MusicPanel_NoUseMusic);
    OnCloseBtnClick();
}
