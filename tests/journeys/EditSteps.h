#pragma once
// Steps of the editor and the gallery that the shooting and the editing journeys share: adding
// texts and GIF stickers by taps, saving and sharing an edit, and the gallery's preview sheet.
#include "support/Journey.h"

#include <QString>

class EditCanvas;
class UIGalleryPanel;

namespace journey {

/// Taps `name` once the sheet or dialog that covered it has gone.
void tapWhenFree(Journey& j, const QString& name);
EditCanvas& canvas(Journey& j);
/// Taps save, granting the album's permission when it is asked for; a video's first tap only
/// asks, so the user taps again.
void tapSave(Journey& j);
/// Taps share, granting the album's permission when a photo's share asks for it.
void tapShare(Journey& j);
/// Adds `text` from the text sheet, in red on a white box.
void addText(Journey& j, const QString& text);
/// Places the first sticker of the GIF sheet and answers its id.
QString addGif(Journey& j);
/// Whether the edit's progress mask is down.
bool maskDown(Journey& j);
/// How many of the window's video players hold a file, those of layers already gone included:
/// such a player is destroyed later, and must have stopped by then.
int playersHoldingAFile(Journey& j);
/// Opens the personal menu's gallery from the home screen.
UIGalleryPanel* openGallery(Journey& j);
/// Previews the newest of the `count` items on the gallery's `tab`, saves it into the album,
/// shares it and deletes it.
void previewSaveShareAndDelete(Journey& j, const QString& tab, int count);

} // namespace journey
