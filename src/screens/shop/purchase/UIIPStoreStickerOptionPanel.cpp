/*
 * Builds the preview page of the pending sticker order and leads on to its confirmation page.
 * RefreshUI raises the loading mask and runs BuildPage, which fetches the set, loads avatars and
 * templates, captures one thumbnail per sticker and last selects a sticker to preview. Avatar
 * combinations and thumbnails are written into the shared order, where the confirmation's sticker
 * sheet finds the pictures. Picking another avatar changes m_selectAvatarID and runs the same
 * build again; its difference from m_currentAvatarID tells the build to swap ids. Refresh sets
 * both ids from the order, so it belongs before RefreshUI.
 */
#include "screens/shop/purchase/UIIPStoreStickerOptionPanel.h"

#include "app/AppLogger.h"
#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/files/FileManager.h"
#include "app/store/AppDataSO.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/overlays/UIDialog.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"
#include "screens/shop/purchase/UIIPStoreStickerConfirmPanel.h"
#include "screens/shop/store/StoreSetTexts.h"
#include "screens/sticker/StickerManager.h"

#include <algorithm>

namespace {
bool isGif(const LocalTempStickerOrderData& order)
{
    return order.stickerType == StickerType::GIF;
}

/// `from` replaced by `to` wherever it is a whole entry of a comma-joined combination.
QString replaceAvatar(const QString& combination, const QString& from, const QString& to)
{
    // Comparing whole entries leaves longer ids alone: with a1 replaced by b2, "a1,a12,a1" becomes
    // "b2,a12,b2".
    QStringList ids = combination.split(QLatin1Char(','));
    std::ranges::replace(ids, from, to);
    return ids.join(QLatin1Char(','));
}

/// The failure of one phase of the build, with the text its dialog shows.
struct PhaseFailure : std::runtime_error {
    PhaseFailure(const QString& dialogText, const std::string& what) : std::runtime_error(what), text(dialogText) {}
    QString text;
};

// Runs one build step and turns its failure into a PhaseFailure that carries the dialog text.
// Cancellation passes through unchanged, so a cancelled build is not reported as a failed one.
// Both arguments are taken by value because the coroutine frame must keep them across suspensions.
template <typename Phase> QCoro::Task<> runPhase(Phase phase, QString dialogText)
{
    try {
        co_await phase();
    } catch (const engine::TaskCancelled&) {
        throw;
    } catch (const std::exception& e) {
        throw PhaseFailure(dialogText, e.what());
    } catch (...) {
        throw PhaseFailure(dialogText, "unknown failure");
    }
}
} // namespace

UIIPStoreStickerOptionPanel::UIIPStoreStickerOptionPanel(QObject* parent)
    : UIAnimatedPanel(parent), m_AvatarPicker(this), m_UISearchCondition(this)
{
    addCloseButton(&m_Exit);
    m_Exit.setIcon(QStringLiteral("x-lg"));
}

void UIIPStoreStickerOptionPanel::Init(QuibixApp* app)
{
    UIAnimatedPanel::Init(app);
    // A starting value only: Refresh replaces it with the order's first avatar when the order has
    // one.
    m_currentAvatarID = m_selectAvatarID = app->UserData().MainMenuAvatarId();
    connect(&m_CloseBtn, &ButtonState::clicked, this,
            [this] { Log(FirebaseConst::Paremeter_Content, FirebaseConst::Value_IpStore_Back); });
    connect(&m_Exit, &ButtonState::clicked, this,
            [this] { Log(FirebaseConst::Paremeter_Content, FirebaseConst::Value_IpStore_Cancel); });
    // Runs when the search choice is confirmed. The choice is stored in the order before GoNextBuy
    // opens the next page.
    m_UISearchCondition.Init(app, [this](bool lineStore) {
        if (m_CurrentOrder)
            m_CurrentOrder->lineStore = lineStore;
        GoNextBuy();
    });
    m_UISearchCondition.m_Title.setText(TextConst::IpStore_SearchCondition_Title());
    m_UISearchCondition.m_LineStoreToggle.setText(TextConst::IpStore_SearchCondition_Searchable());
    m_UISearchCondition.m_LineConnotSearchToggle.setText(TextConst::IpStore_SearchCondition_NotSearchable());
    m_UISearchCondition.m_LineStoreToggle.setCheckedWithoutNotify(true);
    m_UISearchCondition.m_ConfirmBtn.setText(TextConst::Dialog_Default_Confirm());
    m_UISearchCondition.m_CloseBtn.setText(TextConst::Dialog_Default_Cancel());
    m_UISearchCondition.setEnabled(false);
    m_AvatarPicker.Init(
        app, [this](std::shared_ptr<AvatarData> a) { return OnAvatarContentClick(std::move(a)); },
        [this] { Log(FirebaseConst::Paremeter_Content, FirebaseConst::Value_IpStore_CancelChooseAvatar); }, nullptr);
    m_AvatarPicker.setEnabled(false);
    m_WhiteBtn.onClick([this] { OnChangeAvatarBtnClick(); });
    m_OrangeBtn.onClick([this] { OnBuyBtnClick(); });
}

// Prepares the ids and the panel title only; the page itself is built by RefreshUI. Setting both
// avatar ids to the same value means the next build sees no avatar change and keeps the stored
// combinations as they are.
QCoro::Task<> UIIPStoreStickerOptionPanel::Refresh(UIParams)
{
    m_CurrentOrder = app()->UserData().CurrentStickerOrder();
    if (m_CurrentOrder && !m_CurrentOrder->avatarIds.isEmpty())
        m_currentAvatarID = m_selectAvatarID = m_CurrentOrder->avatarIds.front();
    const QString type = m_CurrentOrder && isGif(*m_CurrentOrder) ? QStringLiteral("GIF") : QStringLiteral("LINE");
    m_PanelTitle.setText(TextConst::Format(TextConst::IpStore_PreviewStickers(), {type}));
    co_await app()->loop().nextFrame(this);
}

// Forgetting the selected sticker makes the next build fall back to the first cell. The sticker
// preview that RefreshUnit switched on is switched off here.
void UIIPStoreStickerOptionPanel::OnClose()
{
    m_selectStickerId.clear();
    app()->EnableStickerPreview(false, true);
    m_NeedRefresh = true;
}

// Borrowed pointers, valid until RefreshUnit clears the owning vector; cellsChanged tells the view
// to read the list again.
QList<QObject*> UIIPStoreStickerOptionPanel::cells() const
{
    QList<QObject*> out;
    for (const auto& c : m_StickerThumbnailContents)
        out.push_back(c.get());
    return out;
}

void UIIPStoreStickerOptionPanel::SetIsLoading(bool on)
{
    mIsLoading = on;
    setInteractable(!on);
}

// The event follows the type of the user's current order, read anew on each call; with no order it
// counts as LINE.
void UIIPStoreStickerOptionPanel::Log(const QString& parameter, const QString& value) const
{
    const auto order = app()->UserData().CurrentStickerOrder();
    FirebaseManager::LogEvent(order && isGif(*order) ? FirebaseConst::Event_IpStore_Click_Gif_Preview
                                                     : FirebaseConst::Event_IpStore_Click_Line_Preview,
                              parameter, value);
}

// Without a pending order nothing is built and the mask comes down again. A failed phase goes
// through FailBuild, which lowers the mask and opens the dialog, and the exception is still passed
// on to the caller.
QCoro::Task<> UIIPStoreStickerOptionPanel::RefreshUI()
{
    app()->EnableLoadingMask(true);
    m_CurrentOrder = app()->UserData().CurrentStickerOrder();
    if (!m_CurrentOrder) {
        app()->EnableLoadingMask(false);
        co_return;
    }
    try {
        co_await BuildPage();
    } catch (const engine::TaskCancelled&) {
        throw;
    } catch (const PhaseFailure& f) {
        FailBuild(f.text);
        throw;
    } catch (...) {
        // Whatever failed, the page is not left behind a mask that nothing takes down.
        app()->EnableLoadingMask(false);
        throw;
    }
    app()->EnableLoadingMask(false);
}

// The order of steps matters: the title and buttons read m_CurrentGroup, and RefreshPage needs the
// cells that RefreshUnit creates. The preview and both sheets are hidden first, so none of them
// stays up over a page that is being rebuilt.
QCoro::Task<> UIIPStoreStickerOptionPanel::BuildPage()
{
    // The order's set as the back end has it now: the page shows the price that will be asked.
    m_CurrentGroup = (co_await m_CurrentOrder->GetStickerGroup(&app()->UserData())).first;
    m_StickerPreview.setVisible(false);
    m_UISearchCondition.setEnabled(false);
    m_AvatarPicker.setEnabled(false);
    RefreshTitle();
    co_await RefreshUnit();
    RefreshButton();
    RefreshPage();
}

void UIIPStoreStickerOptionPanel::RefreshTitle()
{
    if (!m_CurrentGroup)
        return;
    const StickerGroup& set = *m_CurrentGroup;
    m_StickerCount.setText(
        TextConst::Format(TextConst::IpStore_StickerPreview_StickerAmount(), {QString::number(set.amount)}));
    // The period line appears for events and coupons; other sets hide it.
    const bool offer = set.isEvent || set.IsCoupon();
    m_StickerLimit.setVisible(offer);
    if (offer) {
        m_StickerLimit.setText(shop::offerEndText(set));
        m_StickerLimit.setColor(QStringLiteral("orange"));
    }
    const shop::PriceText price = shop::previewPrice(set);
    if (price.rich)
        m_StickerPrice.setMarkup(price.text);
    else
        m_StickerPrice.setText(price.text);
    // A struck line colours only its reduced price.
    m_StickerPrice.setColor(price.color);
    m_StickerTitle.setText(set.GetName(app()->GetLocale()));
    const QString subtitle = set.GetSubtitle(app()->GetLocale());
    m_StickerDescription.setText(subtitle);
    m_StickerDescription.setVisible(!subtitle.isEmpty());
}

void UIIPStoreStickerOptionPanel::ShowProgress(const QString& tip, int done, int total)
{
    // The fraction is cut off, so 3 of 8 shows 37%. A total of zero shows 0% instead of dividing
    // by it, and the callers' opening call with 0 of 1 shows 0% before the first item is done.
    const int percent = total > 0 ? int(float(done) * 100.0F / float(total)) : 0;
    app()->EnableLoadingText(true, QStringLiteral("%1 %2%").arg(tip).arg(percent), {});
}

// Rebuilds the grid from nothing. The three phases run in sequence, each with its own failure
// text, and the first that fails ends the build.
QCoro::Task<> UIIPStoreStickerOptionPanel::RefreshUnit()
{
    m_StickerThumbnailContents.clear();
    emit cellsChanged();
    m_CurrentOrder->ClearThumbnails({});
    co_await app()->loop().nextFrame(this);

    const bool avatarChanged = m_selectAvatarID != m_currentAvatarID;
    if (avatarChanged) {
        // The new avatar takes the old one's position, so a replaced first avatar is still the
        // first, which MakeThumbnails uses for new combinations. If the old id is not in the list,
        // the list is left alone.
        const qsizetype at = m_CurrentOrder->avatarIds.indexOf(m_currentAvatarID);
        if (at >= 0)
            m_CurrentOrder->avatarIds[at] = m_selectAvatarID;
    }
    co_await runPhase([this] { return LoadAvatars(); }, TextConst::Error_LoadAvatar());
    co_await runPhase([this] { return LoadTemplates(); }, TextConst::Error_LoadSticker());
    co_await runPhase([this, avatarChanged] { return MakeThumbnails(avatarChanged); },
                      TextConst::Error_ProductSticker());

    co_await app()->loop().nextFrame(this);
    // Updated only after all phases have passed, because MakeThumbnails needs the old id to find
    // the entries it replaces.
    m_currentAvatarID = m_selectAvatarID;
    app()->EnableStickerPreview(true, false);
    emit cellsChanged();
}

// Loads the models of those valid avatars that the order uses, one after another. Cancellation
// stops the loop, while another error is logged and the loop goes on: with one failure among three
// avatars the last percentage is 66.
QCoro::Task<> UIIPStoreStickerOptionPanel::LoadAvatars()
{
    const QString tip = TextConst::IpStore_LoadingTip_Avatars();
    ShowProgress(tip, 0, 1);
    std::vector<std::shared_ptr<AvatarData>> wanted;
    for (const auto& a : m_CurrentOrder->validAvatars.value_or(std::vector<std::shared_ptr<AvatarData>>{}))
        if (a && m_CurrentOrder->avatarIds.contains(a->id))
            wanted.push_back(a);
    int loaded = 0;
    for (const auto& avatar : wanted) {
        try {
            co_await avatar->LoadModel(false);
            ++loaded;
        } catch (const engine::TaskCancelled&) {
            throw;
        } catch (...) {
            // One avatar that fails only leaves the percentage short.
            AppLogger::LogException(LogLevel::WARNING, std::current_exception());
        }
        ShowProgress(tip, loaded, int(wanted.size()));
    }
}

QCoro::Task<> UIIPStoreStickerOptionPanel::LoadTemplates()
{
    const QString tip = TextConst::IpStore_LoadingTip_Stickers();
    ShowProgress(tip, 0, 1);
    int loaded = 0;
    // A copy, because the loop suspends at each load and must not depend on the order's own list
    // staying unchanged meanwhile.
    const std::vector<StickerData> stickers = m_CurrentOrder->stickerDatas;
    // A new unit starts from an empty template cache, so that what it loads is what it keeps.
    FileManager::ReleaseStickerDataSO();
    for (const StickerData& s : stickers) {
        if (co_await FileManager::LoadStickerDataSO(s))
            ++loaded;
        ShowProgress(tip, loaded, int(stickers.size()));
    }
    co_await app()->loop().nextFrame(this);
}

// Captures the stickers one at a time and emits cellsChanged after each, so the grid can grow
// while the work goes on. A combination already stored in the order is reused, with the avatar
// swapped if it changed; a missing one is generated and stored, so later builds and PreviewSticker
// use the same one.
QCoro::Task<> UIIPStoreStickerOptionPanel::MakeThumbnails(bool avatarChanged)
{
    const QString tip = TextConst::IpStore_LoadingTip_Thumbnails();
    ShowProgress(tip, 0, 1);
    LocalTempStickerOrderData& order = *m_CurrentOrder;
    const std::vector<StickerData> stickers = order.stickerDatas;
    const QString star = order.avatarIds.isEmpty() ? QString() : order.avatarIds.front();
    int done = 0;
    for (const StickerData& sticker : stickers) {
        QString combination;
        if (QString* stored = order.stickerRecords.find(sticker.id)) {
            if (avatarChanged)
                *stored = replaceAvatar(*stored, m_currentAvatarID, m_selectAvatarID);
            combination = *stored;
        } else {
            // An unknown slot count is passed on as 0.
            const std::optional<int> slotCount = co_await app()->stickerManager().SlotCount(sticker);
            combination = sticker.GenerateAvatarConbinations_Single(slotCount.value_or(0), star);
            order.stickerRecords.insert_or_assign(sticker.id, combination);
        }
        const QImage picture = co_await app()->CaptureStickerThumbnail(sticker, combination, order.stickerType);
        auto cell = std::make_unique<StoreStickerCell>(this);
        cell->Init(app(), sticker.id, picture, &m_StickerContentToggleGroup,
                   [this](StoreStickerCell* c) { OnStickerToggleValueChange(c); });
        // Kept in the order as well as in the cell: the large preview and the confirmation's sheet
        // look pictures up there by sticker id.
        order.thumbnails.insert_or_assign(sticker.id, picture);
        m_StickerThumbnailContents.push_back(std::move(cell));
        emit cellsChanged();
        ShowProgress(tip, ++done, int(stickers.size()));
    }
}

// Must be called from inside a catch block, since it logs the exception being handled at that
// moment. The dialog has its close button disabled, and its yes button closes this panel.
void UIIPStoreStickerOptionPanel::FailBuild(const QString& text)
{
    AppLogger::LogException(LogLevel::CRITICAL, std::current_exception());
    app()->EnableLoadingMask(false);
    UIDialog::DialogData d = UIDialog::Failure(text);
    d.buttonCloseEnable = false;
    d.onYes = [this] { app()->ClosePanel(this); };
    app()->OpenDialog(d);
}

void UIIPStoreStickerOptionPanel::RefreshButton()
{
    // A set that could not be read is not treated as free, so the button then shows the purchase
    // text.
    const bool free = m_CurrentGroup && m_CurrentGroup->GetCurrentPrice() <= 0;
    m_OrangeBtn.setText(free ? TextConst::IpStore_BtnFree() : TextConst::IpStore_PurchaseBtn());
    m_OrangeBtn.setVisible(true);
    // One valid avatar leaves nothing to change to, so the button needs at least two.
    const bool choice = m_CurrentOrder->validAvatars && m_CurrentOrder->validAvatars->size() > 1;
    m_WhiteBtn.setText(TextConst::IpStore_ChangeAvatarBtn());
    m_WhiteBtn.setVisible(choice);
}

// Restores the selection after a build. The cells are new objects, so the selected one is found
// again by sticker id, which lets the same sticker stay selected after an avatar change.
void UIIPStoreStickerOptionPanel::RefreshPage()
{
    const auto found = std::ranges::find_if(m_StickerThumbnailContents,
                                            [&](const auto& c) { return c->StickerId() == m_selectStickerId; });
    if (found == m_StickerThumbnailContents.end()) {
        // One sticker is always previewed: the first, when the last one is gone.
        if (!m_StickerThumbnailContents.empty())
            m_StickerThumbnailContents.front()->ContentToggle()->setChecked(true);
        m_StickerPreview.setVisible(false);
        return;
    }
    (*found)->ContentToggle()->setCheckedWithoutNotify(true);
    // The toggle was set without notifying, so the handler is called directly and the preview is
    // loaded for the new combination.
    OnStickerToggleValueChange(found->get());
    m_StickerPreview.setVisible(true);
}

// Handles both directions of a toggle: a cell that goes off only loses its checkmark, while one
// that goes on becomes the selection, lends its thumbnail to the large picture and starts
// PreviewSticker.
void UIIPStoreStickerOptionPanel::OnStickerToggleValueChange(StoreStickerCell* cell)
{
    const bool on = cell->ContentToggle()->checked();
    cell->EnableCheckmark(on);
    if (!on)
        return;
    m_selectStickerId = cell->StickerId();
    if (const QImage* picture = m_CurrentOrder->thumbnails.find(m_selectStickerId))
        m_StickerPreview.setTexture(*picture);
    const auto& stickers = m_CurrentOrder->stickerDatas;
    const auto sticker =
        std::ranges::find_if(stickers, [&](const StickerData& s) { return s.id == m_selectStickerId; });
    if (sticker != stickers.end())
        engine::forget(PreviewSticker(*sticker));
}

// Blocks input and hides the picture until the preview has changed to this sticker. The sticker is
// taken by value because the task runs detached and outlives the reference its caller holds.
QCoro::Task<> UIIPStoreStickerOptionPanel::PreviewSticker(StickerData sticker)
{
    SetIsLoading(true);
    m_StickerPreview.setVisible(false);
    const QString* combination = m_CurrentOrder->stickerRecords.find(sticker.id);
    co_await app()->ChangeStickerPreview(sticker, combination ? *combination : QString(), false,
                                         m_CurrentOrder->stickerType);
    m_StickerPreview.setVisible(true);
    SetIsLoading(false);
}

void UIIPStoreStickerOptionPanel::OnChangeAvatarBtnClick()
{
    Log(FirebaseConst::Paremeter_Content, FirebaseConst::Value_IpStore_UpdateAvatar);
    // The lambda captures nothing and gets its data as parameters, which live in the coroutine
    // frame. Captures would be gone with the temporary lambda once the coroutine suspends.
    engine::forget([](UIIPStoreStickerOptionPanel* self, std::vector<std::shared_ptr<AvatarData>> list,
                      QString current) -> QCoro::Task<> {
        co_await self->m_AvatarPicker.Refresh({std::any(std::move(list)), std::any(current)});
        co_await self->m_AvatarPicker.Open(false, {std::any(current)});
    }(this, m_CurrentOrder->validAvatars.value_or(std::vector<std::shared_ptr<AvatarData>>{}), m_currentAvatarID));
}

// Choosing no avatar, or the one already selected, leaves the page as it is. Otherwise only the
// selected id changes here; RefreshUnit compares it with the current id and updates the order.
QCoro::Task<> UIIPStoreStickerOptionPanel::OnAvatarContentClick(std::shared_ptr<AvatarData> avatar)
{
    Log(FirebaseConst::Paremeter_Content, FirebaseConst::Value_IpStore_ChooseAvatar);
    if (!avatar || avatar->id == m_selectAvatarID)
        co_return;
    m_StickerPreview.setVisible(false);
    m_selectAvatarID = avatar->id;
    co_await RefreshUI();
}

// A GIF order goes straight on to the purchase. A LINE order first asks whether the set should be
// searchable, and the confirm callback given in Init continues with GoNextBuy.
void UIIPStoreStickerOptionPanel::OnBuyBtnClick()
{
    if (!m_CurrentOrder)
        return;
    if (isGif(*m_CurrentOrder)) {
        GoNextBuy();
        return;
    }
    engine::forget(m_UISearchCondition.Open(false, {}));
}

// Needs m_CurrentOrder to be set, which OnBuyBtnClick checks. Title and cover are written before
// the confirmation page opens.
void UIIPStoreStickerOptionPanel::GoNextBuy()
{
    const bool free = m_CurrentGroup && m_CurrentGroup->GetCurrentPrice() <= 0;
    Log(FirebaseConst::Paremeter_ItemID, free ? FirebaseConst::Value_IpStore_Free : FirebaseConst::Value_IpStore_Buy);
    UserDataSO& user = app()->UserData();
    // Both titles get the same text: member id 42 gives "Quibix_42".
    m_CurrentOrder->title = m_CurrentOrder->englishTitle = QStringLiteral("Quibix_") + user.MemberId();
    if (auto order = user.CurrentStickerOrder(); order && m_CurrentGroup)
        order->coverSticker = m_CurrentGroup->groupCover;
    app()->OpenPanel<UIIPStoreStickerConfirmPanel>();
}
