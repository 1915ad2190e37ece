# Files of src/app, relative to src/. Each folder lists its own.
list(APPEND QUIBIX_SOURCES
  app/AbstractAppManager.h
  app/AppArguments.cpp
  app/AppLogger.cpp
  app/AppWindow.cpp
  app/FirebaseManager.h
  app/PlayerPrefs.cpp
  app/QuibixApp.cpp
  app/Settings.cpp
  app/avatar/AvatarAppearanceManager.h
  app/avatar/AvatarManager.h
  app/files/FileManager.cpp
  app/files/FileManager_Loads.cpp
  app/files/FileManager_Media.cpp
  app/files/FileManager_Profile.cpp
  app/files/FileManager_Saved.cpp
  app/files/FileManager_Transfer.cpp
  app/files/ZipUtils.cpp
  app/store/AppDataSO.h
  app/store/UserDataSO.h
  app/ui/ImageProviders.cpp
  app/ui/LocaleManager.cpp
  app/ui/LocaleUtility.cpp
  app/ui/PanelCatalog.cpp
  app/ui/TextConst.cpp
  app/ui/UIAnimatedComponent.cpp
  app/ui/UIAnimatedPanel.cpp
  app/ui/UIBase.cpp
  app/ui/UIManager.cpp
  app/ui/UIPanelBase.cpp
  app/ui/UIPanelType.h
  app/ui/controls/ControlStates.cpp
  app/ui/overlays/UIDialog.cpp
  app/ui/overlays/UIDropDownOptionList.cpp
  app/ui/overlays/UILoadingMask.cpp
  app/ui/overlays/UIMainCameraBackground.h
  app/ui/overlays/UIPreviewBackground.h
  app/ui/overlays/UIToast.cpp
  app/ui/panels/UIResultPanel.cpp
)
# Shared controls: QML types of the module.
list(APPEND QUIBIX_QML
  app/ui/qml/AppButton.qml
  app/ui/qml/AppText.qml
  app/ui/qml/DialogSheet.qml
  app/ui/qml/LoadingMaskView.qml
  app/ui/qml/Main.qml
  app/ui/qml/PanelFrame.qml
  app/ui/qml/PrimaryButton.qml
  app/ui/qml/RoundButton.qml
  app/ui/qml/SecondaryButton.qml
  app/ui/qml/Sparkle.qml
  app/ui/qml/Stage.qml
  app/ui/qml/Theme.qml
  app/ui/qml/ToastView.qml
  app/ui/qml/TopBar.qml
)
# Panel layouts: loaded by name, not QML types (the panel's C++ class owns the type name).
list(APPEND QUIBIX_LAYOUTS
  app/ui/panels/UIResultPanel.qml
)
