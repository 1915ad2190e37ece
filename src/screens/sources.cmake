list(APPEND QUIBIX_SOURCES
  screens/home/LoginManager.h
  screens/home/NotificationManager.h
  screens/home/TelecomManager.h
  screens/home/UIMainPanel.cpp
  screens/shoot/ARVideoManager.h
  screens/shoot/EditManager.h
  screens/shoot/edit/CompositionJob.cpp
  screens/shoot/edit/FFmpegCommands.cpp
  screens/sticker/StickerManager.h
)
list(APPEND QUIBIX_LAYOUTS
  screens/home/UIMainPanel.qml
)
