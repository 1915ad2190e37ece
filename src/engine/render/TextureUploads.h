#pragma once
// Pictures go to the GPU once for the whole share group, on a thread of their own. Sending a
// picture of 2048 x 2048 with its mipmaps takes more than a tenth of a second on the software GL
// driver: made by the frame that first drew it, it held the loop as long, and each renderer sent
// it again. Now every renderer binds the one texture, sent as soon as the picture is known to be
// drawn (`uploadAhead`), or else when a frame first needs it. The contexts share objects, as
// `prepareApplicationForRendering` asks.
#include "engine/scene/Material.h"

#include <future>

namespace engine {

/// Starts sending `texture`'s picture to the GPU beside the loop, unless it went or is on its
/// way, for a picture that is only drawn from now on: once a frame has drawn it, it and every
/// texture sharing its pixels let go of them (Texture::dropPixels). From the GUI thread, which
/// alone can make the uploads' surface. The answer is ready once the picture is on the GPU, for
/// a picture that replaces one on show and is best shown only then, as the frame drawing it
/// first would wait for it.
std::shared_future<unsigned> uploadAhead(const TexturePtr& texture);

/// The GL texture of `texture`'s picture, for any context of the share group: waits for its
/// upload, and starts it first if nobody asked ahead; 0 for no picture. The texture is freed
/// once nobody holds `texture` any more. From the GUI thread, as `uploadAhead`.
unsigned gpuTexture(const TexturePtr& texture);

} // namespace engine
