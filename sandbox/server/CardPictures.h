#pragma once
// The pictures of a finished greeting card: the face of the uploaded selfie set into festive
// scenes, one per frame of the card's short animation.
#include <string>
#include <vector>

namespace sandbox {

constexpr int kCardPictures = 16;
constexpr int kCardSide = 720;

/// `kCardPictures` PNG pictures of `kCardSide` square with `face` (PNG bytes) in each; `theme`
/// (the product code) picks the colours, so that every card of a campaign looks its own.
std::vector<std::string> cardPictures(const std::string& face, const std::string& theme);

} // namespace sandbox
