/*
 * Turns the catalogue's motions into picker cells and keeps their locks in step with the model on
 * the stage. The fill pass makes the tabs and gives each cell a load closure, which logs the
 * choice and has the stage manager change the motion. Cells are keyed by motion id, the same id
 * that stageKey returns for the motion now on the stage.
 */
#include "screens/shoot/pickers/UIAnimationPanel.h"

#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/records/StageCatalogue.h"
#include "app/store/AppDataSO.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "screens/shoot/ARVideoManager.h"
#include "screens/shoot/pickers/CatalogueThumbnails.h"

namespace {
// The motion is taken by value, so it lives in the coroutine's frame and outlasts the cell that
// started the load.
QCoro::Task<> loadMotion(QuibixApp* app, AnimationData motion)
{
    FirebaseManager::LogEvent(FirebaseConst::Event_AnimationPanel_Click_Animation, FirebaseConst::Paremeter_ItemID,
                              motion.id);
    co_await app->arVideoManager().ChangeAnimation(std::move(motion));
}
} // namespace

QString UIAnimationPanel::PanelTitle() const
{
    return TextConst::Title_UIAnimationPanel();
}

void UIAnimationPanel::fill(bool signedIn)
{
    for (const TagData& tag : app()->AppData().animationTags.value_or(std::vector<TagData>{}))
        addTab(tag.id, tag.name, LocalizedResType::tag_animation);
    for (const AnimationData& motion : app()->AppData().animations.value_or(std::vector<AnimationData>{})) {
        const auto thumbnail = std::make_shared<CatalogueThumbnail>(FileManager::ThumbnailType::Aniamtion, motion.id,
                                                                    motion.thumbnailUrl, motion.updatedTime);
        const auto load = [app = app(), motion] { return loadMotion(app, motion); };
        // One cell per page, all sharing one thumbnail: a saved motion tagged a and b gives a
        // signed-in member three cells, a guest two. An untagged motion shows up only when saved.
        QStringList pages = motion.tags.value_or(QStringList{});
        if (signedIn && motion.IsSaved())
            pages << m_FavoriteTabKey;
        for (const QString& page : pages)
            addCell(page, motion.id, motion.GetLocalizedName(), thumbnail, motion.promote, load);
    }
}

UIStagePicker::Events UIAnimationPanel::events() const
{
    return {FirebaseConst::Event_AnimationPanel_Click_TabType, FirebaseConst::Event_AnimationPanel_Click_Favorite_On,
            FirebaseConst::Event_AnimationPanel_Click_Favorite_Off};
}

QString UIAnimationPanel::stageKey()
{
    const auto current = app()->arVideoManager().CurrentAnimationData();
    return current ? current->id : QString();
}

void UIAnimationPanel::onOpening()
{
    const auto model = app()->arVideoManager().CurrentModelData();
    if (!model)
        return;
    // Every cell is set either way, so a motion locked for the last model opens up again for one
    // that allows it.
    for (QObject* tab : tabs())
        for (UIStageContent* cell : Cells(static_cast<UITagContent*>(tab)->Data.id))
            cell->SetLocked(!model->IsAnimationAllow(cell->Key));
}
