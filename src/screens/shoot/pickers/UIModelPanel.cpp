/*
 * Fills the picker from two sources, the member's scanned avatars and the catalogue's characters,
 * both handled as IModelData. Each cell's load closure shares ownership of its model and passes it
 * to the stage manager. The remaining overrides ask the stage manager for the current model and
 * answer with its cell key, its saved id and type, or its analytics value, which come from
 * different calls and should not be mixed up.
 */
#include "screens/shoot/pickers/UIModelPanel.h"

#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/records/Avatars.h"
#include "app/records/StageCatalogue.h"
#include "app/store/AppDataSO.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "screens/shoot/ARVideoManager.h"
#include "screens/shoot/pickers/CatalogueThumbnails.h"
#include "screens/shop/store/StoreThumbnails.h"

// This is the tab's key, not its label: the cells and the empty text find their page by it.
const QString UIModelPanel::m_QuibixTabKey = QStringLiteral("Quibix");

namespace {
QCoro::Task<> loadModel(QuibixApp* app, std::shared_ptr<IModelData> model)
{
    // The event value is read first, because the move below leaves this pointer empty.
    FirebaseManager::LogEvent(FirebaseConst::Event_ModelPanel_Click_Model, FirebaseConst::Paremeter_ItemID,
                              model->FirebaseEventValue());
    co_await app->arVideoManager().ChangeModel(std::move(model));
}
} // namespace

QString UIModelPanel::PanelTitle() const
{
    return TextConst::Title_UIModelPanel();
}

void UIModelPanel::Init(QuibixApp* app)
{
    UIStagePicker::Init(app);
    // Avatars can change after the tabs are filled, so an avatar update is treated like any other
    // change of the picker's data.
    m_Listeners.push_back(app->userAvatarUpdateEvent.add([this] { OnDataUpdated(); }));
}

void UIModelPanel::fill(bool signedIn)
{
    addTab(m_QuibixTabKey, TextConst::StagePicker_MyAvatars());
    for (const TagData& tag : app()->AppData().characterTags.value_or(std::vector<TagData>{}))
        addTab(tag.id, tag.name, LocalizedResType::tag_character);
    UserDataSO& user = app()->UserData();
    // A model's cells on its pages, then on "Favorite" when it is saved.
    const auto add = [&](const QStringList& pages, std::shared_ptr<IModelData> model, const QString& label,
                         std::shared_ptr<IThumbnailData> thumbnail, bool promote, bool saved) {
        // The closure holds the shared model, so a cell can still load it after fill has returned
        // and its lists are gone.
        const auto load = [app = app(), model] { return loadModel(app, model); };
        for (const QString& page : pages)
            addCell(page, model->Identifier(), label, thumbnail, promote, load);
        // The favourite is an extra cell with the same key: a saved character tagged a and b makes
        // three cells for a signed-in member, and two for a guest.
        if (signedIn && saved)
            addCell(m_FavoriteTabKey, model->Identifier(), label, thumbnail, promote, load);
    };
    if (!user.HasScannedAvatar())
        setEmptyText(m_QuibixTabKey, TextConst::MainNoAvatarTip());
    for (const auto& avatar : user.AllScannedAvatarDatas()) {
        // Avatars carry no name label and are never marked as promoted. Their saved state is
        // looked up in the user's data, whereas a character answers for itself.
        add({m_QuibixTabKey}, avatar, {}, std::make_shared<shop::AvatarThumbnail>(avatar), false,
            user.CheckIsSaved(SavedType::Avatar, avatar->id));
    }
    // The loop may run over a temporary copy of the list, so each character is copied into an
    // object that its cells own together.
    for (const CharacterData& character : app()->AppData().characters.value_or(std::vector<CharacterData>{}))
        add(character.tags.value_or(QStringList{}), std::make_shared<CharacterData>(character),
            character.GetLocalizedName(),
            std::make_shared<CatalogueThumbnail>(FileManager::ThumbnailType::Character, character.id,
                                                 character.thumbnailUrl, character.updatedTime),
            character.promote, character.IsSaved());
}

UIStagePicker::Events UIModelPanel::events() const
{
    return {FirebaseConst::Event_ModelPanel_Click_TabType, FirebaseConst::Event_ModelPanel_Click_Favorite_On,
            FirebaseConst::Event_ModelPanel_Click_Favorite_Off};
}

QString UIModelPanel::stageEventValue()
{
    const auto model = app()->arVideoManager().CurrentModelData();
    return model ? model->FirebaseEventValue() : QString();
}

QString UIModelPanel::stageKey()
{
    const auto model = app()->arVideoManager().CurrentModelData();
    return model ? model->Identifier() : QString();
}

SavedType UIModelPanel::savedType() const
{
    const auto model = app()->arVideoManager().CurrentModelData();
    // With no model on the stage this falls back to Character, and savedId is then empty. The two
    // must agree on the kind, since an id is looked up under its type.
    return model && model->Type() == ModelType::Avatar ? SavedType::Avatar : SavedType::Character;
}

QString UIModelPanel::savedId()
{
    const auto model = app()->arVideoManager().CurrentModelData();
    // A cast of a null pointer gives null, so an empty stage passes both tests and ends in the
    // empty id.
    if (const auto* avatar = dynamic_cast<const AvatarData*>(model.get()))
        return avatar->id;
    if (const auto* character = dynamic_cast<const CharacterData*>(model.get()))
        return character->id;
    return {};
}
