list(APPEND QUIBIX_SOURCES
  screens/home/LoginManager.h
  screens/home/NotificationManager.h
  screens/home/TelecomManager.h
  screens/home/UIMainPanel.cpp
  screens/shoot/ARVideoManager.h
  screens/shoot/EditManager.h
  screens/sticker/StickerManager.cpp
  screens/sticker/StickerManager_Capture.cpp
  screens/sticker/StickerManager.h
)
list(APPEND QUIBIX_LAYOUTS
  screens/home/UIMainPanel.qml
)
