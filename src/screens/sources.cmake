list(APPEND QUIBIX_SOURCES
  screens/home/LoginManager.h
  screens/home/NotificationManager.h
  screens/home/TelecomManager.h
  screens/home/UIMainPanel.cpp
  screens/shoot/ARVideoManager.h
  screens/shoot/EditManager.h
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
list(APPEND QUIBIX_LAYOUTS
  screens/home/UIMainPanel.qml
  screens/shop/purchase/UIIPStoreStickerOptionPanel.qml
  screens/shop/store/StoreAvatarPickerSheet.qml
  screens/shop/store/StoreRow.qml
  screens/shop/store/StoreSetCard.qml
  screens/shop/store/StoreTagChip.qml
  screens/shop/store/UIStickerIpStoreGroupPanel.qml
  screens/shop/store/UIStickerIpStorePanel.qml
)
