#pragma once
// The dialog that asks a member without a scanned avatar to make one before the store opens;
// its Yes leads to the avatar creation entry.
#include "app/ui/overlays/UIDialog.h"

#include <QString>

class QuibixApp;

/// Yes and No each log `event` with the content `goValue` or `cancelValue`: the screen that
/// asks names its own analytics.
UIDialog::DialogData noAvatarDialog(QuibixApp& app, const QString& event, const QString& goValue,
                                    const QString& cancelValue);
