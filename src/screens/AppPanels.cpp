/*
 * Builds the catalog that ties each panel class to the QML file that lays it out. Every entry
 * passes the class as a template argument and the layout's address as a value, so the compiler
 * checks that the class exists, but nothing here checks that the QML file does. Apart from the few
 * entries noted below, a layout has the same folder and base name as the header that declares its
 * class, so moving or renaming a panel means changing its include and its entry together.
 */
#include "app/ui/panels/UIResultPanel.h"
#include "screens/AppScreens.h"
#include "screens/avatar/card/UIAICardCampaignPanel.h"
#include "screens/avatar/card/UIAICardLoadingPanel.h"
#include "screens/avatar/create/UIAvatarCreationPanel.h"
#include "screens/avatar/create/UIAvatarPreviewPanel.h"
#include "screens/avatar/create/UICameraPanel.h"
#include "screens/avatar/create/UIConfirmPhotoPanel.h"
#include "screens/avatar/create/UIMetaAvatarResultPanel.h"
#include "screens/avatar/edit/UIMetaEditPanel.h"
#include "screens/avatar/list/UIAvatarListPanel.h"
#include "screens/avatar/sharing/UIAvatarPermissionPanel.h"
#include "screens/avatar/studio/UIDeleteQRCodePanel.h"
#include "screens/avatar/studio/UIScanQRCodePanel.h"
#include "screens/home/UILoginPanel.h"
#include "screens/home/UIMainPanel.h"
#include "screens/home/UIMyStickerPanel.h"
#include "screens/home/account/UIAccountDeletePanel.h"
#include "screens/home/account/UIAccountSettingPanel.h"
#include "screens/home/account/UIFriendListPanel.h"
#include "screens/home/account/UIInviteFriendPanel.h"
#include "screens/home/account/UIMyPanel.h"
#include "screens/home/account/UINotificationPanel.h"
#include "screens/home/account/UIPersonalInfoPanel.h"
#include "screens/home/account/UIProfilePhotoEditPanel.h"
#include "screens/home/account/UISettingPanel.h"
#include "screens/home/web/UIOVTLoginPanel.h"
#include "screens/home/web/UIWebPagePanel.h"
#include "screens/shoot/camera/UIARVideoPanel.h"
#include "screens/shoot/edit/UIEditPanel.h"
#include "screens/shoot/edit/UIGiphyPanel.h"
#include "screens/shoot/edit/UITextEditPanel.h"
#include "screens/shoot/gallery/UIGalleryPanel.h"
#include "screens/shoot/gallery/UIGalleryPreviewPanel.h"
#include "screens/shoot/pickers/UIAnimationPanel.h"
#include "screens/shoot/pickers/UIBackgroundPanel.h"
#include "screens/shoot/pickers/UIBackgroundTypePanel.h"
#include "screens/shoot/pickers/UIModelPanel.h"
#include "screens/shoot/pickers/UIMusicPanel.h"
#include "screens/shop/coupons/UICouponDetailPanel.h"
#include "screens/shop/coupons/UICouponHistoryPanel.h"
#include "screens/shop/coupons/UICouponPanel.h"
#include "screens/shop/history/UITransactionListPanel.h"
#include "screens/shop/purchase/UICreditWebviewPanel.h"
#include "screens/shop/purchase/UIIPStoreStickerConfirmPanel.h"
#include "screens/shop/purchase/UIIPStoreStickerOptionPanel.h"
#include "screens/shop/purchase/UIIPStoreStickerSucceedPanel.h"
#include "screens/shop/purchase/UIInvoiceInfoPanel.h"
#include "screens/shop/purchase/UIPaymentResultPanel.h"
#include "screens/shop/store/UIStickerAvatarIPPanel.h"
#include "screens/shop/store/UIStickerIpStoreGroupPanel.h"
#include "screens/shop/store/UIStickerIpStorePanel.h"
#include "screens/sticker/orders/UIStickerOrderDetailPanel.h"
#include "screens/sticker/orders/UIStickerOrderGifDetailPanel.h"
#include "screens/sticker/orders/UIStickerOrderGifPanel.h"
#include "screens/sticker/orders/UIStickerOrderPanel.h"
#include "screens/sticker/package/UIStickerCreditPanel.h"
#include "screens/sticker/package/UIStickerReferralPanel.h"
#include "screens/sticker/preview/UIStickerPreviewPanel.h"
#include "screens/sticker/wizard/UIStickerAvatarPanel.h"
#include "screens/sticker/wizard/UIStickerConfirmPanel.h"
#include "screens/sticker/wizard/UIStickerCoverPanel.h"
#include "screens/sticker/wizard/UIStickerNamePanel.h"
#include "screens/sticker/wizard/UIStickerSelectPanel.h"
#include "screens/sticker/wizard/UIStickerSucceedPanel.h"

namespace {
// Turns a path inside the QML module into its resource address. The prefix already ends in a
// slash, so the path must start without one, and it is read as Latin-1, which plain ASCII file
// names satisfy. A misspelt path still compiles and gives an address with no file behind it.
QString layout(const char* path)
{
    return QStringLiteral("qrc:/qt/qml/Quibix/") + QLatin1String(path);
}
} // namespace

// One line per panel: its class and its layout. Panels come into being here and nowhere else.
namespace screens {

// Fills a new catalog on each call and returns it by value, so callers do not share one through
// this function. To add a panel, include its header above and add one entry here; without the
// header the entry does not compile, and without the entry the class is absent from the returned
// catalog.
PanelCatalog panels()
{
    PanelCatalog c;
    // This is the one layout under app/ instead of screens/, which is why the prefix in layout()
    // stops at the module and each entry spells out its top folder.
    c.add<UIResultPanel>(layout("app/ui/panels/UIResultPanel.qml"));
    c.add<UIMainPanel>(layout("screens/home/UIMainPanel.qml"));
    c.add<UIStickerIpStorePanel>(layout("screens/shop/store/UIStickerIpStorePanel.qml"));
    c.add<UIStickerIpStoreGroupPanel>(layout("screens/shop/store/UIStickerIpStoreGroupPanel.qml"));
    // Easily confused with UIStickerAvatarPanel further down: this one belongs to the shop's store
    // folder, the other to the sticker wizard.
    c.add<UIStickerAvatarIPPanel>(layout("screens/shop/store/UIStickerAvatarIPPanel.qml"));
    c.add<UIIPStoreStickerOptionPanel>(layout("screens/shop/purchase/UIIPStoreStickerOptionPanel.qml"));
    // The sticker wizard has its own confirm and succeed panels, with their own layouts; these two
    // entries, with IPStore in the name, use the files in the purchase folder.
    c.add<UIIPStoreStickerConfirmPanel>(layout("screens/shop/purchase/UIIPStoreStickerConfirmPanel.qml"));
    c.add<UIIPStoreStickerSucceedPanel>(layout("screens/shop/purchase/UIIPStoreStickerSucceedPanel.qml"));
    c.add<UIInvoiceInfoPanel>(layout("screens/shop/purchase/UIInvoiceInfoPanel.qml"));
    c.add<UICreditWebviewPanel>(layout("screens/shop/purchase/UICreditWebviewPanel.qml"));
    c.add<UIPaymentResultPanel>(layout("screens/shop/purchase/UIPaymentResultPanel.qml"));
    c.add<UICouponPanel>(layout("screens/shop/coupons/UICouponPanel.qml"));
    c.add<UICouponHistoryPanel>(layout("screens/shop/coupons/UICouponHistoryPanel.qml"));
    c.add<UICouponDetailPanel>(layout("screens/shop/coupons/UICouponDetailPanel.qml"));
    c.add<UITransactionListPanel>(layout("screens/shop/history/UITransactionListPanel.qml"));
    c.add<UILoginPanel>(layout("screens/home/UILoginPanel.qml"));
    c.add<UIOVTLoginPanel>(layout("screens/home/web/UIOVTLoginPanel.qml"));
    // Neither UITermsPanel nor UIPrivacyPanel has an include of its own name here; both
    // declarations arrive through another header. UIWebPagePanel.h is the include that matches no
    // entry by name, so check these two lines before removing it as unneeded. Each of the two
    // still has its own layout file.
    c.add<UITermsPanel>(layout("screens/home/web/UITermsPanel.qml"));
    c.add<UIPrivacyPanel>(layout("screens/home/web/UIPrivacyPanel.qml"));
    // Despite its name, this panel lies in the home folder and not among the sticker screens.
    c.add<UIMyStickerPanel>(layout("screens/home/UIMyStickerPanel.qml"));
    c.add<UIAccountDeletePanel>(layout("screens/home/account/UIAccountDeletePanel.qml"));
    c.add<UIAccountSettingPanel>(layout("screens/home/account/UIAccountSettingPanel.qml"));
    c.add<UIFriendListPanel>(layout("screens/home/account/UIFriendListPanel.qml"));
    c.add<UIMyPanel>(layout("screens/home/account/UIMyPanel.qml"));
    c.add<UINotificationPanel>(layout("screens/home/account/UINotificationPanel.qml"));
    c.add<UIPersonalInfoPanel>(layout("screens/home/account/UIPersonalInfoPanel.qml"));
    c.add<UIProfilePhotoEditPanel>(layout("screens/home/account/UIProfilePhotoEditPanel.qml"));
    c.add<UIInviteFriendPanel>(layout("screens/home/account/UIInviteFriendPanel.qml"));
    c.add<UISettingPanel>(layout("screens/home/account/UISettingPanel.qml"));
    c.add<UIScanQRCodePanel>(layout("screens/avatar/studio/UIScanQRCodePanel.qml"));
    c.add<UIDeleteQRCodePanel>(layout("screens/avatar/studio/UIDeleteQRCodePanel.qml"));
    c.add<UIAvatarPreviewPanel>(layout("screens/avatar/create/UIAvatarPreviewPanel.qml"));
    // This camera panel belongs to avatar creation; the layout in the shoot/camera folder is that
    // of UIARVideoPanel.
    c.add<UICameraPanel>(layout("screens/avatar/create/UICameraPanel.qml"));
    c.add<UIConfirmPhotoPanel>(layout("screens/avatar/create/UIConfirmPhotoPanel.qml"));
    c.add<UIAICardCampaignPanel>(layout("screens/avatar/card/UIAICardCampaignPanel.qml"));
    c.add<UIAICardLoadingPanel>(layout("screens/avatar/card/UIAICardLoadingPanel.qml"));
    c.add<UIAvatarCreationPanel>(layout("screens/avatar/create/UIAvatarCreationPanel.qml"));
    c.add<UIMetaAvatarResultPanel>(layout("screens/avatar/create/UIMetaAvatarResultPanel.qml"));
    c.add<UIAvatarListPanel>(layout("screens/avatar/list/UIAvatarListPanel.qml"));
    // A different panel from UIEditPanel, whose layout is in the shoot folder; the two share no
    // file.
    c.add<UIMetaEditPanel>(layout("screens/avatar/edit/UIMetaEditPanel.qml"));
    c.add<UIAvatarPermissionPanel>(layout("screens/avatar/sharing/UIAvatarPermissionPanel.qml"));
    c.add<UIARVideoPanel>(layout("screens/shoot/camera/UIARVideoPanel.qml"));
    c.add<UIBackgroundTypePanel>(layout("screens/shoot/pickers/UIBackgroundTypePanel.qml"));
    c.add<UIBackgroundPanel>(layout("screens/shoot/pickers/UIBackgroundPanel.qml"));
    c.add<UIMusicPanel>(layout("screens/shoot/pickers/UIMusicPanel.qml"));
    // The model and animation panels are separate classes that load the same layout,
    // UIStagePicker.qml. A change to that file shows in both, and whatever it expects from its
    // panel has to be provided by both classes. There is no UIModelPanel.qml or
    // UIAnimationPanel.qml named here, so the rule of matching base names does not hold for these
    // two.
    c.add<UIModelPanel>(layout("screens/shoot/pickers/UIStagePicker.qml"));
    c.add<UIAnimationPanel>(layout("screens/shoot/pickers/UIStagePicker.qml"));
    // Listed among the shoot panels, though its layout is in the sticker/package folder, next to
    // that of UIStickerReferralPanel.
    c.add<UIStickerCreditPanel>(layout("screens/sticker/package/UIStickerCreditPanel.qml"));
    c.add<UIEditPanel>(layout("screens/shoot/edit/UIEditPanel.qml"));
    c.add<UIGiphyPanel>(layout("screens/shoot/edit/UIGiphyPanel.qml"));
    c.add<UITextEditPanel>(layout("screens/shoot/edit/UITextEditPanel.qml"));
    c.add<UIGalleryPanel>(layout("screens/shoot/gallery/UIGalleryPanel.qml"));
    c.add<UIGalleryPreviewPanel>(layout("screens/shoot/gallery/UIGalleryPreviewPanel.qml"));
    c.add<UIStickerReferralPanel>(layout("screens/sticker/package/UIStickerReferralPanel.qml"));
    c.add<UIStickerPreviewPanel>(layout("screens/sticker/preview/UIStickerPreviewPanel.qml"));
    c.add<UIStickerOrderPanel>(layout("screens/sticker/orders/UIStickerOrderPanel.qml"));
    c.add<UIStickerOrderDetailPanel>(layout("screens/sticker/orders/UIStickerOrderDetailPanel.qml"));
    // The GIF orders have their own list and detail classes and layouts beside the two for
    // ordinary orders, so a change meant for both kinds has to be made in both pairs.
    c.add<UIStickerOrderGifPanel>(layout("screens/sticker/orders/UIStickerOrderGifPanel.qml"));
    c.add<UIStickerOrderGifDetailPanel>(layout("screens/sticker/orders/UIStickerOrderGifDetailPanel.qml"));
    c.add<UIStickerAvatarPanel>(layout("screens/sticker/wizard/UIStickerAvatarPanel.qml"));
    c.add<UIStickerSelectPanel>(layout("screens/sticker/wizard/UIStickerSelectPanel.qml"));
    c.add<UIStickerCoverPanel>(layout("screens/sticker/wizard/UIStickerCoverPanel.qml"));
    c.add<UIStickerNamePanel>(layout("screens/sticker/wizard/UIStickerNamePanel.qml"));
    c.add<UIStickerConfirmPanel>(layout("screens/sticker/wizard/UIStickerConfirmPanel.qml"));
    c.add<UIStickerSucceedPanel>(layout("screens/sticker/wizard/UIStickerSucceedPanel.qml"));
    return c;
}

} // namespace screens
