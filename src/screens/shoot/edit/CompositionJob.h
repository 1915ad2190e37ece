#pragma once
// Fills a composition job from what the editor's overlay shows: each GIF item's pose on the
// overlay canvas becomes a layer placed in recording pixels, and the text layer comes last.
#include "screens/shoot/edit/FFmpegCommands.h"

#include <QPointF>
#include <QSizeF>

/// A GIF item on the overlay, in canvas units.
struct GifItemPose {
    QString gifPath;  ///< its cached GIF file
    QPointF anchored; ///< its centre from the layer's top-left corner, y growing upwards
    QSizeF size;      ///< its rectangle before scaling
    double scaleX = 1, scaleY = 1;
    double rotationZ = 0; ///< degrees, counter-clockwise on screen
    bool loaded = true;   ///< a GIF that never loaded is left out
};

struct CompositionFrame {
    QSizeF canvas; ///< overlay canvas size W x H
    QSize record;  ///< recording size RW x RH
    QSize screen;  ///< the screen size of the text-layer capture
    QString textLayerPath;
};

/// The path as it goes on the command line: wrapped in double quotes when it has a blank and
/// no double quote.
QString FormatFilename(const QString& path);

FFMpegGifsData BuildCompositionJob(const QString& input, const QString& output, std::uint64_t duration,
                                   const std::vector<GifItemPose>& gifs, const CompositionFrame& frame);
