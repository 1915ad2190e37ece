/*
 * Keeps the list of GIF stickers chosen on an order page and saves them to the album one after
 * another. A pick pairs an order id with a sticker id; Toggle edits the list, RefreshBtn shows its
 * size, and Save works from a copy, resolving each pick just before it is rendered. BindControls
 * has to run before Save, because it draws the logo strip that goes into the GIFs. Button and
 * dialog callbacks hold `this`, so the saver must outlive them.
 */
#include "screens/sticker/orders/GifStickerSaver.h"

#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/PhoneServices.h"
#include "app/QuibixApp.h"
#include "app/store/AppDataSO.h"
#include "app/ui/ImageProviders.h"
#include "app/ui/TextConst.h"
#include "app/ui/overlays/UIDialog.h"
#include "platform/Permissions.h"
#include "screens/home/UIMainPanel.h"

#include <QPainter>

#include <algorithm>
#include <optional>

namespace {
const QString kSelected = QStringLiteral("item_id");

/// One GIF to render: the catalogue sticker and who stands in it.
struct GifJob {
    StickerData sticker;
    QString avatarIds;
};

/// The job of `pick`; none when its order, detail entry or catalogue sticker is gone.
std::optional<GifJob> jobOf(QuibixApp* app, const std::vector<StickerOrderData>& orders, const GifPick& pick)
{
    const auto order = std::ranges::find(orders, pick.first, &StickerOrderData::id);
    // Checked before recordsDetail is read below, since neither a missing order nor an empty
    // detail list can be dereferenced.
    if (order == orders.end() || !order->recordsDetail)
        return std::nullopt;
    const auto& details = *order->recordsDetail;
    const auto entry = std::ranges::find(details, pick.second, &StickerOrderData::StickerDetail::stickerId);
    const auto& catalogue = app->AppData().gifStickers;
    const auto sticker = std::ranges::find(catalogue, pick.second, &StickerData::id);
    if (entry == details.end() || sticker == catalogue.end())
        return std::nullopt;
    // Copies, so the job does not depend on the orders or the catalogue while the GIF is being
    // rendered.
    return GifJob{*sticker, entry->avatarId};
}
} // namespace

void GifStickerSaver::BindControls(QuibixApp* app, ButtonState& save, ButtonState& tip, PictureState& logo,
                                   std::function<void()> onSave)
{
    // Nothing is chosen yet; RefreshBtn enables the button once there is a pick.
    save.setInteractable(false);
    save.setStyle(0);
    save.onClick(std::move(onSave));
    tip.setIcon(QStringLiteral("question-circle"));
    tip.onClick([this, app] { OpenTip(app); });
    m_Logo = gifLogoStrip();
    logo.setTexture(m_Logo);
}

GifStickerSaver::Pick GifStickerSaver::Toggle(QuibixApp* app, const GifPick& pick)
{
    // Looked up before the limit is tested, so a pick can still be taken back when the list is
    // full.
    if (const auto it = std::ranges::find(m_SelectRecoreds, pick); it != m_SelectRecoreds.end()) {
        m_SelectRecoreds.erase(it);
        return Pick::Removed;
    }
    if (int(m_SelectRecoreds.size()) >= limitSelectCount) {
        app->ShowToast(TextConst::StickerGifDownloadSelectLimit(), 3.0);
        return Pick::Refused;
    }
    // Logged before the pick is added, so the number counts from 0: the third pick logs 2.
    FirebaseManager::LogEvent(m_Event, kSelected, QString::number(m_SelectRecoreds.size()));
    m_SelectRecoreds.push_back(pick);
    return Pick::Added;
}

bool GifStickerSaver::IsSelected(const GifPick& pick) const
{
    // Both ids must match: the same sticker in two orders makes two separate picks.
    return std::ranges::find(m_SelectRecoreds, pick) != m_SelectRecoreds.end();
}

// Toggle does not touch the button, so this has to be called after a change to bring the count and
// the enabled state up to date.
void GifStickerSaver::RefreshBtn(ButtonState& button, LabelState& text) const
{
    text.setText(TextConst::StickerGif_Download_2());
    button.setText(
        TextConst::Format(TextConst::StickerGif_GenerateBtnText(), {QString::number(m_SelectRecoreds.size())}));
    button.setInteractable(!m_SelectRecoreds.empty());
}

void GifStickerSaver::log(const QString& value) const
{
    FirebaseManager::LogEvent(m_Event, FirebaseConst::Paremeter_Content, value);
}

void GifStickerSaver::OpenTip(QuibixApp* app) const
{
    log(FirebaseConst::Value_StickerGif_Tip_Click);
    UIDialog::DialogData d;
    d.title = TextConst::Dialog_LoginAlert_Title();
    d.description = TextConst::StickerGif_Download_Tips();
    d.buttonYesText = TextConst::DialogBtn_Confirm();
    d.onYes = [this] { log(FirebaseConst::Value_StickerGif_Tip_Confirm); };
    d.onExist = [this] { log(FirebaseConst::Value_StickerGif_Tip_Close); };
    app->OpenDialog(d);
}

QCoro::Task<> GifStickerSaver::Save(QuibixApp* app, std::vector<StickerOrderData> orders, QString saveEvent,
                                    QString saveValue, std::function<void()> onContinue)
{
    // Logged ahead of the permission check, so taps that end in the permission request count too.
    FirebaseManager::LogEvent(saveEvent, FirebaseConst::Paremeter_Content, saveValue);
    platform::Permissions& permissions = app->phone().permissions();
    if (permissions.status(platform::Permission::PhotoWrite) != platform::PermissionStatus::Granted) {
        // The run ends here without waiting for the answer; after granting, the user has to tap
        // save again.
        permissions.request(platform::Permission::PhotoWrite, {});
        co_return;
    }
    // The choice as it stands now: the page may be refreshed under the run.
    const std::vector<GifPick> picks = m_SelectRecoreds;
    const QString count = QString::number(picks.size());
    int saved = 0;
    app->EnableLoadingMask(true);
    for (std::size_t i = 0; i < picks.size(); ++i) {
        app->EnableLoadingText(true,
                               TextConst::Format(TextConst::Sticker_GifLoadingMsgMain(), {QString::number(i + 1)}),
                               TextConst::Format(TextConst::Sticker_GifLoadingMsgSub(), {count}));
        const std::optional<GifJob> job = jobOf(app, orders, picks[i]);
        // A pick whose job is gone is skipped and counts as not saved. Failures derived from
        // std::exception come back as false, so the loop goes on and the mask is lowered after it.
        if (job && co_await app->CaptureGifSticker(job->sticker, job->avatarIds, m_Logo))
            ++saved;
    }
    app->EnableLoadingText(false, {}, {});
    app->EnableLoadingMask(false);
    // With 5 picks and 3 saved, both the toast and the closing dialog appear; with none saved,
    // just the toast. An empty choice shows neither, as 0 is not less than 0.
    if (saved < int(picks.size()))
        app->ShowToast(TextConst::Error_DownloadFail(), 3.0);
    if (saved == 0)
        co_return;
    UIDialog::DialogData d;
    d.title = TextConst::Sticker_GifLoadingMsgEnd();
    d.buttonCloseEnable = false;
    d.buttonYesText = TextConst::Dialog_StickerButton_ContinueDownload();
    d.onYes = [this, onContinue] {
        log(FirebaseConst::Value_StickerGifDownloadContinuously);
        Clear();
        onContinue();
    };
    d.buttonNoText = TextConst::Dialog_StickerButton_BackToHome();
    d.onNo = [this, app] {
        log(FirebaseConst::Value_StickerGifBackToMainPanel);
        app->JumpToPanel<UIMainPanel>(true);
    };
    app->OpenDialog(d);
}

// Draws the 512 by 64 strip used both as the page's picture and in the GIFs.
QImage gifLogoStrip()
{
    // The app's name as its wordmark: ink with the orange dot on white, which reads wherever
    // the GIF is shown (white on the orange would not).
    QImage strip(512, 64, QImage::Format_ARGB32);
    strip.fill(Qt::white);
    QPainter p(&strip);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawImage(QRect(12, 4, 56, 56), ArtProvider::picture(QStringLiteral("mochi-wave"), 112));
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(30);
    p.setFont(font);
    p.setPen(QColor(0x33202E));
    // Measured first so that the dot can follow the real width of the text in whatever font is
    // used. The text starts at 80, which leaves 12 pixels after the icon's right edge at 68.
    const QRect name =
        p.boundingRect(QRect(80, 0, 420, 64), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Quibix"));
    p.drawText(name, Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Quibix"));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF6700));
    // The dot is 8 pixels wide and its centre sits 30% of the text height above the bottom. For a
    // text rectangle 36 high with bottom at 49, the top is 49 - 10.8 - 4 = 34.2 and the centre
    // 38.2.
    p.drawEllipse(QRectF(name.right() + 3, name.bottom() - 0.3 * name.height() - 4, 8, 8));
    return strip;
}
