/*
 * Numbers the panels and registers the numbers with Qt's meta-object system, so that code can go
 * from a panel's name to its value and back. By default UIPanelBase::PanelType() hands its class
 * name to panelTypeFromName(), which drops any namespace and looks the rest up among these keys. A
 * panel class and its enumerator must therefore be renamed together, or the lookup gives None.
 */
#pragma once
// Every full-screen panel, named like its class. The name is also the key of its layout.
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace UIPanelTypeNs {
Q_NAMESPACE
QML_NAMED_ELEMENT(UIPanelType)

enum UIPanelType : int {
    // Zero is what the lookup returns for a name without a key, so no panel may use it.
    None = 0,
    // To the lookup, top is an ordinary key, as are normal and background below.
    top = 99,
    UIMainPanel = 100,
    UILoginPanel = 101,
    UIOVTLoginPanel = 102,
    UIGalleryPanel = 110,
    UIGalleryPreviewPanel = 111,
    UIStickerOrderPanel = 120,
    UIStickerOrderDetailPanel = 121,
    UIStickerOrderGifPanel = 122,
    UIStickerOrderGifDetailPanel = 123,
    UICouponPanel = 130,
    UICouponDetailPanel = 131,
    UICouponHistoryPanel = 132,
    UINotificationPanel = 140,
    UISettingPanel = 150,
    UITermsPanel = 151,
    UIPrivacyPanel = 152,
    UIMyPanel = 153,
    UIPersonalInfoPanel = 154,
    UIAccountSettingPanel = 155,
    UIProfilePhotoEditPanel = 156,
    UIAccountDeletePanel = 157,
    UIMyStickerPanel = 158,
    UITransactionListPanel = 159,
    UIStickerCreditPanel = 160,
    UIStickerReferralPanel = 161,
    UIStickerPreviewPanel = 162,
    UIStickerAvatarPanel = 163,
    UIStickerSelectPanel = 164,
    UIStickerCoverPanel = 165,
    UIStickerNamePanel = 166,
    UIStickerConfirmPanel = 167,
    UIStickerSucceedPanel = 168,
    UIStickerAvatarIPPanel = 169,
    UIStickerIpStorePanel = 170,
    UIStickerIpStoreGroupPanel = 171,
    UIIPStoreStickerSucceedPanel = 172,
    UIARVideoPanel = 180,
    UIAnimationPanel = 181,
    UIModelPanel = 182,
    UIBackgroundTypePanel = 183,
    UIBackgroundPanel = 184,
    UIMusicPanel = 185,
    UIEditPanel = 190,
    UIGiphyPanel = 191,
    UITextEditPanel = 192,
    UIScanQRCodePanel = 202,
    UIDeleteQRCodePanel = 203,
    UIAvatarListPanel = 204,
    UIAvatarPermissionPanel = 205,
    UIMetaEditPanel = 206,
    UIInviteFriendPanel = 210,
    UIFriendListPanel = 211,
    UIInvoiceInfoPanel = 230,
    UICreditWebviewPanel = 231,
    UIPaymentResultPanel = 232,
    UIResultPanel = 241,
    UICameraPanel = 251,
    UIConfirmPhotoPanel = 252,
    UIAvatarCreationPanel = 253,
    UIAvatarPreviewPanel = 254,
    UIMetaAvatarResultPanel = 255,
    UIIPStoreStickerOptionPanel = 256,
    UIIPStoreStickerConfirmPanel = 257,
    UIAICardCampaignPanel = 259,
    UIAICardLoadingPanel = 260,
    normal = 299,
    background = 399,
};
// QMetaEnum::fromType() compiles only for a registered enum. With it, a class name ending in
// ::UIMyPanel is cut to UIMyPanel and gives 153, and 153 gives that name back.
Q_ENUM_NS(UIPanelType)

} // namespace UIPanelTypeNs

using UIPanelType = UIPanelTypeNs::UIPanelType;

/// The value named `name`, or None when no value has that name.
UIPanelType panelTypeFromName(const char* name);
/// The name of `type`, or an empty text for a value that has none.
QString panelTypeName(UIPanelType type);
