list(APPEND QUIBIX_SOURCES
  screens/avatar/AvatarLinks.cpp
  screens/avatar/studio/UIDeleteQRCodePanel.cpp
  screens/avatar/studio/UIScanQRCodePanel.cpp
  screens/home/LoginManager.h
  screens/home/NotificationManager.h
  screens/home/TelecomManager.h
  screens/home/UIMainPanel.cpp
  screens/shoot/ARVideoManager.h
  screens/shoot/EditManager.h
  screens/sticker/StickerManager.h
)
list(APPEND QUIBIX_LAYOUTS
  screens/avatar/studio/UIDeleteQRCodePanel.qml
  screens/avatar/studio/UIScanQRCodePanel.qml
  screens/home/UIMainPanel.qml
)
