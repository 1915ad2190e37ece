#pragma once
// The face of an uploaded selfie and the selfie body that wears it. Production takes the face
// from one area of the upright photo, the same area that the app's camera outlines for the user,
// and paints it on the body's texture where the body's face map says. The sandbox paints the
// avatars it makes so; the picture generator renders its sample selfie avatar the same way.
#include <QImage>

#include <filesystem>
#include <optional>
#include <string>

namespace sandbox {

/// The face area cut from the selfie (JPEG or PNG bytes) as PNG bytes, or none when the photo
/// cannot be read or the area is flat: no face to make an avatar of.
std::optional<std::string> faceOf(const std::string& selfieBytes);

/// The texture of the selfie body in `bodyDir` (a cast folder with its `avatar.json`): its bare
/// skin tinted to the tone of the face picture `face` and that face painted where the body's
/// face map says, fading into the skin at its rim. With no face, the body's own texture.
QImage selfieTexture(const std::filesystem::path& bodyDir, const QImage& face);

/// The selfie that the sandbox's furnished member made its avatar from: the desktop camera's
/// sample portrait, whose face fills the area that the camera outlines, saved as a JPEG.
std::string sampleSelfie();

/// The furnished member's selfie avatar: its body and how it is dressed.
struct SampleSelfieAvatar {
    int gender;         ///< 3 female, anything else male
    std::string body;   ///< the body's folder in the cast
    std::string hair;   ///< an appearance code, also the cast's folder name
    std::string outfit; ///< the same
};
inline const SampleSelfieAvatar SampleSelfie{3, "selfie/female/avatar", "hair_bob", "outfit_jacket_coral"};

} // namespace sandbox
