#pragma once
// What turns a rendered frame into a sticker: a white die-cut edge around everything drawn, a
// bold caption tilted 4 degrees over the lower part, and, for GIF files, the logo strip below.
#include "app/records/StickerTemplate.h"

#include <QImage>

/// The die-cut edge is this share of the picture's width.
constexpr float StickerEdgeShare = 0.02f;

/// Gives frames of one sticker their die-cut edge and caption. The caption is drawn once; the
/// finisher is safe to use from several threads at once.
class StickerFinisher {
public:
    /// `cut`: the share of the height below which frames are cleared before their edge is cut, for
    /// figures shown from the waist up (`StickerStage::frameStill`); 1 keeps frames whole.
    StickerFinisher(QSize size, const StickerCaption& caption, const QString& language, float cut = 1);
    /// `frame` (straight alpha, of the finisher's size) finished, ARGB32.
    QImage operator()(const QImage& frame) const;

private:
    QImage m_caption;
    int m_cutRow;
};

/// The frame above the logo strip: width of the frame, height of both; the logo at the bottom
/// left, transparent beside a narrower logo.
QImage composeWithLogo(const QImage& frame, const QImage& logo);
