#pragma once
// The face of an uploaded selfie. Production takes it from one area of the upright photo, the
// same area that the app's camera outlines for the user.
#include <optional>
#include <string>

namespace sandbox {

/// The face area cut from the selfie (JPEG or PNG bytes) as PNG bytes, or none when the photo
/// cannot be read or the area is flat: no face to make an avatar of.
std::optional<std::string> faceOf(const std::string& selfieBytes);

} // namespace sandbox
