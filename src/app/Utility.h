#pragma once
// Small helpers shared by screens and managers.
#include "engine/loop/Task.h"

#include <QImage>
#include <QString>

class Utility {
public:
    /// The QR code of `qrCodeString` as a `size` x `size` picture, its dark modules black
    /// (colour type 0), purple (1) or orange (2).
    static QImage GenerateQRCodeTexture(const QString&, int, int)
    {
        throw engine::NotBuiltYet("Utility::GenerateQRCodeTexture");
    }
};
