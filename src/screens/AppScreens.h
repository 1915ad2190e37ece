#pragma once
// What the screens bring to the controller: the managers that live with them and every panel
// with its layout. The program's composition root (main, and the tests' app) hands both to the
// controller through AppEnvironment.
#include "app/ScreenManagers.h"
#include "app/ui/PanelCatalog.h"

namespace screens {

/// Makes the managers of the screens' subsystems.
std::shared_ptr<const ScreenManagerFactory> managers();
/// Every panel of the app with its layout.
PanelCatalog panels();

} // namespace screens
