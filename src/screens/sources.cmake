list(APPEND QUIBIX_SOURCES
  screens/home/LoginManager.h
  screens/home/NotificationManager.h
  screens/home/TelecomManager.h
  screens/home/UIMainPanel.cpp
  screens/shoot/ARVideoManager.cpp
  screens/shoot/camera/UIARVideoPanel.cpp
  screens/shoot/EditManager.h
  screens/shoot/edit/CompositionJob.cpp
  screens/shoot/edit/FFmpegCommands.cpp
  screens/sticker/StickerManager.h
)
list(APPEND QUIBIX_LAYOUTS
  screens/home/UIMainPanel.qml
  screens/shoot/camera/UIARVideoPanel.qml
)
