#pragma once
// The stickers that the sandbox's GIF search service finds: sample templates played through by
// the cast, looping, with their English captions. The build renders them and the sandbox lists
// them, both from this list.
#include <vector>

namespace sandbox {

struct SearchGif {
    const char* id;                ///< the service's id, which names the file gifs/ID.gif
    const char* title;             ///< what a search matches
    const char* templateName;      ///< of sandbox/content/stickers/templates
    std::vector<const char*> cast; ///< a cast character for each of the template's slots
};

/// Pixels a side of each GIF, and its frames: one play of the sticker, looping.
constexpr int SearchGifSide = 160;
constexpr int SearchGifFrames = 20;

inline const std::vector<SearchGif>& searchGifs()
{
    static const std::vector<SearchGif> all = {
        {"q-love-heart", "love heart", "love_heart", {"mochi"}},
        {"q-heart-hugs", "heart hugs", "hug_two", {"mia_maple", "yuna_bloom"}},
        {"q-miss-you", "miss you heart", "miss_you", {"nia_sunny"}},
        {"q-yay-stars", "yay shiny stars", "yay_cheer", {"pip_comet"}},
        {"q-star-party", "star party", "party_three", {"mochi", "juno_star", "kestra_bill"}},
        {"q-good-night", "good night moon", "good_night", {"yuna_bloom"}},
        {"q-hello-wave", "hello wave", "hello_wave", {"kestra_bill"}},
        {"q-dance", "dance party", "dance_party", {"juno_star"}},
        {"q-congrats", "congrats balloon", "congrats", {"mia_maple"}},
        {"q-wow", "wow surprised", "wow_wow", {"mochi"}},
        {"q-cheers", "cheers drink", "cheers_drink", {"pip_comet"}},
        {"q-bye", "bye see you", "see_you", {"nia_sunny"}},
    };
    return all;
}

} // namespace sandbox
