#pragma once
// What the two GIF order pages share: the choice of up to ten stickers, the save button that
// counts them, the tip dialog, and the saving run that renders each chosen sticker on the device
// over the logo strip and saves it to the album, one after another behind the loading text.
#include "app/records/StickerOrders.h"
#include "app/ui/controls/ControlStates.h"

#include <QCoroTask>
#include <QImage>

#include <functional>
#include <utility>
#include <vector>

class QuibixApp;

/// A chosen GIF: the order's id and the sticker's id.
using GifPick = std::pair<QString, QString>;

class GifStickerSaver {
public:
    static constexpr int limitSelectCount = 10;
    enum class Pick { Removed, Added, Refused };

    /// `event`: the analytics event of the page.
    explicit GifStickerSaver(QString event) : m_Event(std::move(event)) {}

    /// Wires a page's save button (disabled until something is chosen) to `onSave` and its tip
    /// button to the tip dialog, and gives `logo` the strip that every saved GIF carries.
    void BindControls(QuibixApp* app, ButtonState& save, ButtonState& tip, PictureState& logo,
                      std::function<void()> onSave);
    /// Selects `pick`, or deselects it when it is selected; at the limit it toasts and refuses.
    Pick Toggle(QuibixApp* app, const GifPick& pick);
    bool IsSelected(const GifPick& pick) const;
    const std::vector<GifPick>& Selected() const { return m_SelectRecoreds; }
    void Clear() { m_SelectRecoreds.clear(); }
    /// The save button's label, its interactable state and the line above it.
    void RefreshBtn(ButtonState& button, LabelState& text) const;
    void OpenTip(QuibixApp* app) const;
    /// The saving sequence: without the album's permission it asks for it and stops; else it
    /// saves every pick (found among `orders`) over the logo strip and says how it went.
    /// `saveEvent` and `saveValue` are logged first; `onContinue` runs after the done dialog's
    /// continue cleared the choice.
    QCoro::Task<> Save(QuibixApp* app, std::vector<StickerOrderData> orders, QString saveEvent, QString saveValue,
                       std::function<void()> onContinue);

private:
    void log(const QString& value) const;

    QString m_Event;
    std::vector<GifPick> m_SelectRecoreds;
    QImage m_Logo;
};

/// The strip under every saved GIF: the mascot and the app's name on white, 512 x 64.
QImage gifLogoStrip();
