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
  screens/shoot/ARVideoManager.cpp
  screens/shoot/camera/UIARVideoPanel.cpp
  screens/shoot/EditManager.h
  screens/shoot/edit/CompositionJob.cpp
  screens/shoot/edit/FFmpegCommands.cpp
  screens/sticker/StickerManager.h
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
  screens/home/UIMyStickerPanel.qml
  screens/home/web/UIOVTLoginPanel.qml
  screens/home/web/UIPrivacyPanel.qml
  screens/home/web/UITermsPanel.qml
  screens/shoot/camera/UIARVideoPanel.qml
)
