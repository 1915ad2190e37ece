/*
 * Dresses a selfie avatar and adjusts its face on a live preview, then sends the result. Refresh
 * loads the catalogue and the avatar, works out what it wears, builds the clothes and hair lists
 * and puts the avatar on the stage. Clicks go through ChangeAppearance, which keeps two notes:
 * chooseAppearanceId is what a confirmation would send, currentAppearanceId is what was last put
 * on successfully and drives the marks. Sliders change only the preview, and their values are read
 * again on confirming. Leaving and confirming both pass through a dialog.
 */
#include "screens/avatar/edit/UIMetaEditPanel.h"

#include "app/AppLogger.h"
#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/avatar/HairMapping.h"
#include "app/net/API_Resources.h"
#include "app/records/Appearance.h"
#include "app/records/Avatars.h"
#include "app/store/AppDataSO.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/overlays/UIDialog.h"
#include "engine/loop/Task.h"
#include "engine/scene/Node.h"
#include "screens/avatar/AvatarErrorDialog.h"
#include "screens/home/UIMainPanel.h"

#include <cmath>

namespace {
void logClick(const QString& event, const QString& value, const QString& param = QStringLiteral("content"))
{
    FirebaseManager::LogEvent(event, param, value);
}

void logEdit(const QString& value)
{
    logClick(QStringLiteral("模型設定_click"), value);
}

// Everything that is not hair maps to clothes, so a caller with another kind has to sort it out
// first, as ChangeAppearance does.
const QString& typeName(APPEARANCE_TYPE type)
{
    return type == APPEARANCE_TYPE::HAIR ? UIMetaEditPanel::Hair : UIMetaEditPanel::Clothes;
}

/// The selfie avatar to dress, given as itself or as one of the user's avatars.
std::shared_ptr<MetaAvatarData> selfieParam(const UIParams& uiParams)
{
    if (auto meta = uiParam<std::shared_ptr<MetaAvatarData>>(uiParams, 0))
        return *meta;
    // An avatar given as the base type may be of another sort; the cast then yields null and
    // Refresh treats it as no avatar given.
    if (auto any = uiParam<std::shared_ptr<AvatarData>>(uiParams, 0))
        return std::dynamic_pointer_cast<MetaAvatarData>(*any);
    return nullptr;
}

// The order matters: clothes come first in chosenIds, and buildLists can leave its loop at hair
// because nothing follows it.
constexpr APPEARANCE_TYPE listType[] = {APPEARANCE_TYPE::CLOTHES, APPEARANCE_TYPE::HAIR};
} // namespace

// ---- cell -----------------------------------------------------------------------------------

void UIAvatarAppearanceContent::Init(QuibixApp* app, std::shared_ptr<AvatarAppearanceData> item, ClickAction action)
{
    UIListContent::Init(app);
    Data = std::move(item);
    // The catalogue's own name: thumbnails alone may look alike.
    m_NameText.setText(Data->desplayName);
    OnContentClickDelegate = std::move(action);
    // The toggle is only a mark; clicks are taken by m_ContentBtn.
    m_Toggle.setInteractable(false);
    EnableCheckmark(false);
    // A cell can be initialised again for another item. Without clearing, one click would run the
    // handler once for every Init.
    m_ContentBtn.clearListeners();
    m_ContentBtn.onClick([this] { engine::forget(OnClick()); });
    ForgetPendingLoads();
    engine::forget(LoadThumbnail(Data));
}

QCoro::Task<> UIAvatarAppearanceContent::OnContentClick()
{
    // The mark goes up before the change is awaited, so the click is seen while the piece is still
    // loading.
    EnableCheckmark(true);
    if (OnContentClickDelegate)
        co_await OnContentClickDelegate(this);
}

void UIAvatarAppearanceContent::ClearContent()
{
    OnContentClickDelegate = nullptr;
    // A cell without data is ignored by OnAppearanceContentClick, so a late click on a cleared
    // cell does no harm.
    Data.reset();
    m_NameText.setText(QString());
    EnableIconNew(false);
    EnableCheckmark(false);
    EnableIconDownload(false);
    ForgetPendingLoads();
}

// ---- editor ---------------------------------------------------------------------------------

UIMetaEditPanel::UIMetaEditPanel(QObject* parent) : UIAnimatedPanel(parent)
{
    m_CloseBtns.clear(); // leaving asks first
}

UIMetaEditPanel::~UIMetaEditPanel() = default;

void UIMetaEditPanel::Init(QuibixApp* app)
{
    UIAnimatedPanel::Init(app);
    m_NextBtn.setText(TextConst::MetaEdit_Confirm());
    m_NextBtn.setIcon(QStringLiteral("check-lg"));
    m_TagFace.setText(TextConst::MetaEdit_TagFace());
    TagClothes.setText(TextConst::MetaEdit_TagClothes());
    TagHair.setText(TextConst::MetaEdit_TagHair());
    m_UISliderCheek.setLabel(TextConst::MetaEdit_Cheek());
    m_UISliderCheekbones.setLabel(TextConst::MetaEdit_Cheekbones());
    // OnOpen puts both sliders at 0, the middle of this range, so the face can be changed equally
    // far in both directions.
    for (UISlider* s : {&m_UISliderCheek, &m_UISliderCheekbones})
        s->setRange(-100, 100);
    // Bound once here: openings come and go, the handlers stay single.
    ToggleGroupState* group = new ToggleGroupState(this);
    for (ToggleState* t : {&m_TagFace, &TagClothes, &TagHair})
        t->setGroup(group);
    // The face tab has an empty tag. No list is stored under it, so OnTagValueChange finds no
    // cells to mark.
    m_TagFace.onChanged([this](bool on) { OnTagValueChange(on, QString()); });
    TagClothes.onChanged([this](bool on) { OnTagValueChange(on, Clothes); });
    TagHair.onChanged([this](bool on) { OnTagValueChange(on, Hair); });
    // The cheek slider drives faceShape and the cheekbones slider jawShape.
    // ConfirmAvatarAppearance pairs them the same way, and both places must agree or the saved
    // face differs from the preview. The parameter named app hides the method here, hence
    // this->app().
    m_UISliderCheek.Init([this](UISlider* s) {
        logClick(QStringLiteral("臉頰_click"), QString::number(s->value()), QStringLiteral("item_id"));
        this->app()->AdjustFaceShape(mPreviewMetaAvatarRoot, FaceParam::faceShape, float(s->value()));
    });
    m_UISliderCheekbones.Init([this](UISlider* s) {
        logClick(QStringLiteral("顴骨_click"), QString::number(s->value()), QStringLiteral("item_id"));
        this->app()->AdjustFaceShape(mPreviewMetaAvatarRoot, FaceParam::jawShape, float(s->value()));
    });
    m_ExitBtn.onClick([this] { OnExitBtnClick(); });
    m_NextBtn.onClick([this] { OnNextBtnClick(); });
}

QString UIMetaEditPanel::PanelTitle() const
{
    return TextConst::Title_AvatarSet();
}

// Gives the code of the piece to start with: the avatar's own if it has one, otherwise the default
// for its gender, where everything but Female takes the male one. The result is empty when no
// default hair is known. An avatar must be set before the call.
QString UIMetaEditPanel::startingCode(APPEARANCE_TYPE type) const
{
    const bool hair = type == APPEARANCE_TYPE::HAIR;
    const QString own = hair ? mPreviewMetaAvatarData->HairId() : mPreviewMetaAvatarData->ClothId();
    if (!own.isEmpty())
        return own;
    const AppDataSO& appData = app()->AppData();
    const std::optional<DefaultAppearance> defaults =
        hair ? appData.DefaultHair() : std::optional<DefaultAppearance>(appData.DefaultClothes);
    if (!defaults)
        return {};
    return mPreviewMetaAvatarData->gender == AvatarGender::Female ? defaults->female : defaults->male;
}

QCoro::Task<> UIMetaEditPanel::Refresh(UIParams uiParams)
{
    UserDataSO& user = app()->UserData();
    // The catalogue has to be there first: the starting pieces are looked up in it and the lists
    // are built from it.
    if (!user.IsApperanceDataInit())
        co_await user.UpdateAvatarAppearance();
    // Without a selfie avatar in the parameters the one of the last opening stays, together with
    // its choices.
    if (auto avatar = selfieParam(uiParams)) {
        mPreviewMetaAvatarData = avatar;
        try {
            // An avatar with a status below 1 is read again. The list is then searched by id,
            // because the updated avatar may be another object than the one passed in; if none
            // matches, the old one stays.
            if (int(mPreviewMetaAvatarData->status) < 1) {
                const QString id = mPreviewMetaAvatarData->id;
                co_await user.UpdateAvatarFromId(id);
                for (const auto& meta : user.MetaAvatars())
                    if (meta->id == id)
                        mPreviewMetaAvatarData = meta;
            }
            // No answer counts as an empty list, and buildLists then offers no hair at all.
            mAvatarExistHairList = (co_await user.GetHaircutExistList(*mPreviewMetaAvatarData)).value_or(QStringList());
            // A kind whose code is not in the catalogue gets no entry here, so chosenIds leaves it
            // out instead of sending a made-up id.
            originalAppearanceId.clear();
            for (APPEARANCE_TYPE type : listType) {
                const bool hair = type == APPEARANCE_TYPE::HAIR;
                const QString code = startingCode(type);
                const auto& catalogue = hair ? user.AppearanceHairs : user.AppearanceClothes;
                if (const auto found = catalogue.find(code); found != catalogue.end())
                    originalAppearanceId[type] = (*found)->id;
                else
                    AppLogger::LogError((hair ? QStringLiteral("UIMetaEditPanel Refresh Can't Get defaultHair ")
                                              : QStringLiteral("UIMetaEditPanel Refresh Can't Get defaultCloth ")) +
                                            code,
                                        true);
            }
            // The choice starts as what the avatar wears, so confirming without a click sends the
            // same pieces again.
            chooseAppearanceId = originalAppearanceId;
        } catch (...) {
            AppLogger::LogException(LogLevel::CRITICAL, std::current_exception());
        }
    }
    // After a failure above the work goes on with the avatar at hand; only without any avatar is
    // there nothing to show.
    if (!mPreviewMetaAvatarData)
        co_return;
    buildLists();
    // The new cells get a frame before the loading of the avatar begins.
    co_await app()->loop().nextFrame(this);
    // The stage's context and target, and a first drawing of each kind, are made beside the loop
    // while the avatar loads: made by the stage's first frame, they held the loop a tenth of a
    // second. The camera gives the background they are cleared to; nothing draws until the
    // avatar is the subject.
    m_Stage.setSubject(nullptr, app()->GetAppearanceCamera());
    m_Stage.prepare();
    try {
        co_await app()->SetAppearanceAvatar(mPreviewMetaAvatarData);
    } catch (...) {
        AppLogger::LogException(LogLevel::ERROR, std::current_exception());
    }
    app()->EnableMetaPreview(true);
    m_Stage.setSubject(app()->FindChild(QStringLiteral("ARMeta")), app()->GetAppearanceCamera());
    app()->ShowAllBody();
    // The root is read after the avatar has been set and before ResetAppearanceToggle, which
    // dresses exactly this node.
    mPreviewMetaAvatarRoot = app()->GetAppearanceAvatar();
    ResetAppearanceToggle();
}

void UIMetaEditPanel::buildLists()
{
    UserDataSO& user = app()->UserData();
    const int gender = int(mPreviewMetaAvatarData->gender);
    m_AvatarAppearanceDatas.clear();
    for (auto& [type, cells] : m_DTabAppearanceContents)
        retireRows(cells);
    m_DTabAppearanceContents.clear();
    currentAppearanceId.clear();
    auto& clothes = m_AvatarAppearanceDatas[Clothes];
    // Clothes must match the avatar's gender exactly, while hair may also be marked Nature.
    for (const auto& item : user.AppearanceClothes)
        if (item->gender == gender && !item->archive)
            clothes.push_back(item);
    auto& hairs = m_AvatarAppearanceDatas[Hair];
    // Hair needs a third condition besides gender and archive: its code must be in the list
    // fetched for this avatar. A fitting haircut whose code is missing there is not offered.
    for (const auto& item : user.AppearanceHairs)
        if ((item->gender == int(AvatarGender::Nature) || item->gender == gender) && !item->archive &&
            mAvatarExistHairList.contains(item->code))
            hairs.push_back(item);
    // The catalogue is a hash: a stable order for the lists.
    for (auto& [type, items] : m_AvatarAppearanceDatas)
        std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
    // A single generated haircut leaves nothing to choose, so the tab is hidden and gets no cells.
    // The item stays in the data, where ResetAppearanceToggle still finds it and puts it on.
    const bool onlyGenerated = hairs.size() == 1 && AvatarAppearanceData::isGenerated(hairs.front()->code);
    TagHair.setVisible(!onlyGenerated);
    for (APPEARANCE_TYPE type : listType) {
        const QString& tag = typeName(type);
        if (type == APPEARANCE_TYPE::HAIR && onlyGenerated)
            break;
        // An empty id equals no item's number, so no cell is marked until a piece has really been
        // put on.
        currentAppearanceId[tag] = QString();
        auto& cells = m_DTabAppearanceContents[tag];
        for (const auto& item : m_AvatarAppearanceDatas[tag]) {
            auto cell = std::make_unique<UIAvatarAppearanceContent>(this);
            cell->setObjectName(QStringLiteral("appearance_%1").arg(item->id));
            cell->Init(app(), item, [this](UIAvatarAppearanceContent* c) { return OnAppearanceContentClick(c); });
            cells.push_back(std::move(cell));
        }
    }
    // Sent after both kinds are complete, so that whoever reads the cells in answer gets the full
    // lists.
    emit cellsChanged();
}

void UIMetaEditPanel::ResetAppearanceToggle()
{
    for (APPEARANCE_TYPE type : listType) {
        const QString code = startingCode(type);
        // Only offered items are searched. A starting piece that is archived or filtered out is
        // not put on from here.
        for (const auto& item : m_AvatarAppearanceDatas[typeName(type)])
            if (item->code == code) {
                // This is no click and has no cell, so the marks are left alone and the change
                // runs on unawaited.
                engine::forget(ChangeAppearance(item, false, nullptr));
                break;
            }
    }
    // Unchecked silently, because their handlers would otherwise run for a change the user did not
    // make.
    m_TagFace.setCheckedWithoutNotify(false);
    TagHair.setCheckedWithoutNotify(false);
    // If the clothes tab is already checked there is no change for it to report, so the handler is
    // called directly; otherwise checking it runs the handler.
    if (TagClothes.checked())
        OnTagValueChange(true, Clothes);
    else
        TagClothes.setChecked(true);
}

void UIMetaEditPanel::OnOpen(const UIParams&)
{
    logClick(QStringLiteral("app_screen"), QStringLiteral("模型設定"), QStringLiteral("page_title"));
    m_PanelTitle.setText(PanelTitle());
    for (UISlider* s : {&m_UISliderCheek, &m_UISliderCheekbones}) {
        // Set without notice, so that the reset neither logs a click nor reshapes an avatar that
        // may not be loaded yet.
        s->SetValueWithoutNotify(0);
        s->SetSliderNumber(0);
    }
}

void UIMetaEditPanel::OnTagValueChange(bool on, const QString& tag)
{
    // Switching tabs reports two changes, one tab going off and one coming on; only the second is
    // handled, so the switch is logged once.
    if (!on)
        return; // the tab's look follows its toggle in the layout
    logEdit(tag.isEmpty()    ? FirebaseConst::Value_MetaEdit_FaceTab
            : tag == Clothes ? FirebaseConst::Value_MetaEdit_ClothTab
                             : FirebaseConst::Value_MetaEdit_HairTab);
    // Clothes need the whole figure in view, face and hair only the upper body.
    if (tag == Clothes)
        app()->ShowAllBody();
    else
        app()->ShowUpperBody();
    // Ids are compared as text: with "57" noted for this tag, the cell of item 57 is marked and
    // the others are not.
    if (const auto cells = m_DTabAppearanceContents.find(tag); cells != m_DTabAppearanceContents.end())
        for (const auto& cell : cells->second)
            cell->EnableSelectedMark(currentAppearanceId[tag] == QString::number(cell->Data->id));
}

// Puts one piece on the preview and keeps choice, note and marks in step. The choice changes
// before the loading and is taken back if that fails; the note of what is worn changes only after
// success. A null cell means that no mark is to be set.
QCoro::Task<> UIMetaEditPanel::ChangeAppearance(std::shared_ptr<AvatarAppearanceData> item, bool isClick,
                                                UIAvatarAppearanceContent* cell)
{
    const auto type = APPEARANCE_TYPE(item->type);
    if (type != APPEARANCE_TYPE::HAIR && type != APPEARANCE_TYPE::CLOTHES)
        co_return;
    const QString& tag = typeName(type);
    const QString id = QString::number(item->id);
    // The old mark goes as soon as another piece is clicked. A click on the piece already worn
    // leaves the marks alone.
    if (isClick && id != currentAppearanceId[tag])
        for (const auto& c : m_DTabAppearanceContents[tag])
            c->EnableSelectedMark(false);
    // The earlier choice is saved before it is overwritten, with nullopt for a kind that had none.
    // With 12 chosen, a click on 57 sets 57, and a failed load brings back 12.
    const auto before = chooseAppearanceId.find(type);
    const std::optional<int> earlier =
        before == chooseAppearanceId.end() ? std::nullopt : std::optional<int>(before->second);
    const bool hair = type == APPEARANCE_TYPE::HAIR;
    logClick(hair ? QStringLiteral("髮型_click") : QStringLiteral("衣服_click"), item->code, QStringLiteral("item_id"));
    chooseAppearanceId[type] = item->id;
    try {
        if (hair)
            co_await app()->ChangeHair_MetaAvatar(mPreviewMetaAvatarRoot, item->code);
        else
            co_await app()->ChangeCloth_MetaAvatar(mPreviewMetaAvatarRoot, item->code);
        currentAppearanceId[tag] = id;
        if (cell)
            cell->EnableSelectedMark(true);
    } catch (const engine::TaskCancelled&) {
        throw; // the editor closed and its staged avatar went: the choices are no longer this change's
    } catch (...) {
        AppLogger::LogException(LogLevel::ERROR, std::current_exception());
        // What the avatar wears is what the confirmation sends: the earlier choice stands.
        if (earlier)
            chooseAppearanceId[type] = *earlier;
        else
            chooseAppearanceId.erase(type);
        // The note still names the piece worn before, so this moves the mark from the failed cell
        // back to that one.
        for (const auto& c : m_DTabAppearanceContents[tag])
            c->EnableSelectedMark(currentAppearanceId[tag] == QString::number(c->Data->id));
    }
}

QCoro::Task<> UIMetaEditPanel::OnAppearanceContentClick(UIAvatarAppearanceContent* cell)
{
    if (isInitializing() || !cell->Data)
        co_return;
    // Input is off during the change, so two pieces cannot load over each other. ChangeAppearance
    // handles load failures itself, so the line that turns input on again is reached after those
    // too.
    setInteractable(false);
    co_await ChangeAppearance(cell->Data, true, cell);
    setInteractable(true);
}

// Notes where the drag starts and how far the avatar is turned at that moment. Without a loaded
// avatar holder the turn counts from 0.
void UIMetaEditPanel::previewPressed(double x)
{
    metaScreenPositionX = x;
    const engine::Node* holder = app()->FindChild(QStringLiteral("ARMeta/MetaAvatarCache"));
    metaRotationY = holder ? float(holder->local().rotation.toEulerAngles().y()) : 0.f;
}

// The turn is always computed from the start of the drag, so rounding does not add up. Pressed at
// 200 with the avatar at 30 degrees, a move to 150 gives 30 + 50 = 80, and a move to 260 gives 30
// - 60 = -30.
void UIMetaEditPanel::previewMoved(double x)
{
    if (x != metaScreenPositionX)
        app()->SetAvatarRotation(metaRotationY + float(metaScreenPositionX - x));
}

void UIMetaEditPanel::OnExitBtnClick()
{
    logEdit(FirebaseConst::Value_MetaEdit_Close);
    UIDialog::DialogData d;
    d.title = TextConst::Dialog_MetaEdit_Exit_Title();
    d.description = TextConst::Dialog_MetaEdit_Exit_Description();
    d.buttonYesText = TextConst::Dialog_Default_Confirm();
    d.buttonNoText = TextConst::Dialog_Default_Cancel();
    // Only this answer closes the editor; cancelling just logs and leaves the choices as they are.
    d.onYes = [this] {
        logClick(QStringLiteral("確認離開外觀設定_click"), FirebaseConst::Value_MetaEditLeave_Complete);
        OnCloseBtnClick();
    };
    d.onNo = [] { logClick(QStringLiteral("確認離開外觀設定_click"), FirebaseConst::Value_MetaEditLeave_Cancel); };
    app()->OpenDialog(d);
}

void UIMetaEditPanel::OnNextBtnClick()
{
    logEdit(FirebaseConst::Value_MetaEdit_SetDone);
    UIDialog::DialogData d;
    d.title = TextConst::Dialog_DailyAmount_Title();
    d.description = TextConst::Dialog_MetaEdit_Once_Tip();
    d.buttonYesText = TextConst::Dialog_Default_Confirm();
    d.buttonNoText = TextConst::Dialog_Default_Cancel();
    // Nothing is sent before this answer, and the coroutine then runs on by itself after the
    // dialog.
    d.onYes = [this] {
        logEdit(FirebaseConst::Value_MetaEdit_CompleteSet);
        engine::forget(ConfirmAvatarAppearance());
    };
    d.onNo = [] { logEdit(FirebaseConst::Value_MetaEdit_Cancel); };
    app()->OpenDialog(d);
}

// Lists the ids to send, clothes before hair, leaving out a kind without a choice: clothes 12 and
// hair 40 give {12, 40}, hair alone gives {40}.
std::vector<int> UIMetaEditPanel::chosenIds() const
{
    std::vector<int> ids;
    for (APPEARANCE_TYPE type : listType)
        if (const auto found = chooseAppearanceId.find(type); found != chooseAppearanceId.end())
            ids.push_back(found->second);
    return ids;
}

QCoro::Task<> UIMetaEditPanel::ConfirmAvatarAppearance()
{
    // Held in a local so that the steps after the await use the same app without asking the panel
    // for it.
    QuibixApp* a = app();
    a->EnableLoadingMask(true);
    // Truncation goes toward zero on both sides: 37.8 becomes 37 and -37.8 becomes -37.
    const int jawShape = int(std::trunc(m_UISliderCheekbones.value()));
    const int faceShape = int(std::trunc(m_UISliderCheek.value()));
    try {
        co_await a->UserData().ConfirmAvatarAppearance(mPreviewMetaAvatarData, jawShape, faceShape, chosenIds());
    } catch (...) {
        AppLogger::LogException(LogLevel::ERROR, std::current_exception());
        // On failure the mask comes down and the editor stays open with its choices, so the user
        // can confirm again.
        a->EnableLoadingMask(false);
        openErrorDialog(*a);
        co_return;
    }
    // Raised before the jump, so listeners know of the change by the time the main panel is
    // opened.
    a->userAvatarNeedUpdateEvent.raise();
    a->JumpToPanel<UIMainPanel>(true);
}

// Takes the preview down. The avatar and the choices stay in their members, which lets a later
// opening without parameters continue with them.
void UIMetaEditPanel::OnClose()
{
    if (mPreviewMetaAvatarData)
        app()->ClearHairCache(mPreviewMetaAvatarData->id);
    currentAppearanceId.clear();
    m_NeedRefresh = true;
    // The stage lets go of its subject and camera before the preview is switched off, so it holds
    // no pointer to a scene that is no longer shown. The root is dropped for the same reason.
    m_Stage.setSubject(nullptr, nullptr);
    app()->EnableMetaPreview(false);
    mPreviewMetaAvatarRoot = nullptr;
}

const std::vector<std::shared_ptr<AvatarAppearanceData>>& UIMetaEditPanel::offered(const QString& type) const
{
    // A lasting empty list lets the function return a reference for an unknown type too, without
    // adding an entry to the map.
    static const std::vector<std::shared_ptr<AvatarAppearanceData>> none;
    const auto found = m_AvatarAppearanceDatas.find(type);
    return found == m_AvatarAppearanceDatas.end() ? none : found->second;
}

// The pointers still belong to the cells' map and hold only until buildLists makes new cells;
// cellsChanged is the sign to fetch them again. An unknown type gives an empty list.
QList<QObject*> UIMetaEditPanel::cellsOf(const QString& type) const
{
    QList<QObject*> out;
    if (const auto found = m_DTabAppearanceContents.find(type); found != m_DTabAppearanceContents.end())
        for (const auto& cell : found->second)
            out.append(cell.get());
    return out;
}
