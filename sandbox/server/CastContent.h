#pragma once
// The sample cast (docs/content.md) made into the files the back end hands out: scan files,
// selfie archives with the photographed face painted on, fitted haircuts, haircut textures and
// outfit archives.
#include "Sandbox.h"

#include <vector>

namespace sandbox {

struct ZipEntry {
    std::string name, bytes;
};
/// A zip archive of `entries`, each sealed with `password` (AES-256) when one is given. Entries are
/// stored, not compressed: they travel over loopback, and every fresh sandbox writes them.
std::string zipOf(const std::vector<ZipEntry>& entries, const std::string& password = {});

/// The folder the cast is served from: the one installed beside the program, else the build's.
std::filesystem::path castDir();
/// The bytes of the cast's file at `relative` ("characters/mia_maple.glb").
std::string castFile(const std::string& relative);
/// The names of the folders under the cast's `kind` folder ("scanned", "hair", "outfits"), sorted.
std::vector<std::string> castNames(const std::string& kind);

/// The cast model `name` of `kind` ("scanned" or "licensed") with its texture, sealed for one
/// platform account and slot.
std::string castScanFile(const std::string& name, const std::string& vrcId, const std::string& password,
                         const std::string& relationId, const std::string& kind = "scanned");

/// What a selfie avatar is made of.
struct SelfieOrder {
    std::string prefix;   ///< the folder of the archive's entries, "metaAvatar_MEMBER_AVATAR_META"
    int gender = 0;       ///< 3 female, anything else male
    std::string face;     ///< the face cut from the uploaded photo (see SelfieFace.h)
    std::string password; ///< what the archive's entries are sealed with
};
/// The selfie archive: the body with the photo's face and the generated haircut, each an inner
/// archive under `order.prefix`.
std::string castSelfieArchive(const SelfieOrder& order);
/// The haircut `code` ("generated" or a catalogue code) fitted to a selfie body.
std::string castFittedHaircut(const std::string& code);
/// The texture every avatar shares for the catalogue haircut `code`.
std::string castHaircutTexture(const std::string& code);
/// The outfit `code`: its model, texture and the body's visibility mask under it.
std::string castOutfitArchive(const std::string& code);

} // namespace sandbox
