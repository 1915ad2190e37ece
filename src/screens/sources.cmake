list(APPEND QUIBIX_SOURCES
  screens/home/LoginManager.h
  screens/home/NotificationManager.h
  screens/home/PanelClosing.cpp
  screens/home/TelecomManager.h
  screens/home/UIMainPanel.cpp
  screens/home/UIMyStickerPanel.cpp
  screens/home/web/UIOVTLoginPanel.cpp
  screens/home/web/UIWebPagePanel.cpp
  screens/home/web/UIWebViewPanel.cpp
  screens/home/web/WebViewState.cpp
  screens/shoot/ARVideoManager.h
  screens/shoot/EditManager.h
  screens/shoot/edit/CompositionJob.cpp
  screens/shoot/edit/FFmpegCommands.cpp
  screens/sticker/StickerManager.h
  screens/shop/purchase/UIIPStoreStickerOptionPanel.cpp
  screens/shop/store/StoreCells.cpp
  screens/shop/store/StoreSetSelection.cpp
  screens/shop/store/StoreSetTexts.cpp
  screens/shop/store/StoreThumbnails.cpp
  screens/shop/store/UIStickerAvatarPicker.cpp
  screens/shop/store/UIStickerIpStoreGroupPanel.cpp
  screens/shop/store/UIStickerIpStorePanel.cpp
  screens/shop/store/UIStickerIpStorePanel_Codes.cpp
)
# Controls of the screens: QML types of the module.
list(APPEND QUIBIX_QML
  screens/home/EntryTile.qml
  screens/home/web/AppWebView.qml
  screens/home/web/WebPanelLayout.qml
  screens/home/web/WebViewSlot.qml
)
list(APPEND QUIBIX_LAYOUTS
  screens/home/UIMainPanel.qml
  screens/shop/purchase/UIIPStoreStickerOptionPanel.qml
  screens/shop/store/StoreAvatarPickerSheet.qml
  screens/shop/store/StoreRow.qml
  screens/shop/store/StoreSetCard.qml
  screens/shop/store/StoreTagChip.qml
  screens/shop/store/UIStickerIpStoreGroupPanel.qml
  screens/shop/store/UIStickerIpStorePanel.qml
  screens/home/UIMyStickerPanel.qml
  screens/home/web/UIOVTLoginPanel.qml
  screens/home/web/UIPrivacyPanel.qml
  screens/home/web/UITermsPanel.qml
)
