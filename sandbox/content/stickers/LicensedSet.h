#pragma once
// The stickers that a licensed character stars in on its own page of the sticker screens. Each is
// a catalogue sticker of its own that plays a sample template with the character in one slot and
// the shopper's avatars in the others; its cell shows the character in that slot. The sandbox
// lists them and the build renders their cells, both from this list.
#include <string>
#include <vector>

namespace sandbox {

struct LicensedSticker {
    const char* templateName; ///< of sandbox/content/stickers/templates
    int position;             ///< the character's slot, from 1; never the first, the shopper's own
};

/// A licensed character's stickers on the LINE or the GIF list: as many as the list's smallest
/// paid package holds, so that a set of them can be filled. A template that both lists hold
/// takes the character in the same slot on each.
inline const std::vector<LicensedSticker>& licensedSet(bool gif)
{
    static const std::vector<LicensedSticker> line = {{"hug_two", 2},     {"high_five_two", 2}, {"besties_two", 2},
                                                      {"party_three", 3}, {"cheer_three", 2},   {"group_four", 2},
                                                      {"dance_four", 2},  {"handshake_two", 2}};
    static const std::vector<LicensedSticker> gifs = {
        {"hug_two", 2}, {"high_five_two", 2}, {"besties_two", 2}, {"party_three", 3}};
    return gif ? gifs : line;
}

/// A catalogue sticker that a licensed character always plays in one slot, beside the shopper.
struct FixedSlot {
    const char* templateName;
    const char* model; ///< the licensed model of sandbox/content/cast that plays it
    int position;      ///< from 1
};

/// The catalogue's stickers with a licensed character fixed to a slot, on either list; the
/// pictures of orders that hold them show the character there.
inline const std::vector<FixedSlot>& fixedSlots()
{
    static const std::vector<FixedSlot> all = {{"bunny_hello", "juno_star", 2}, {"bunny_love", "juno_star", 2}};
    return all;
}

/// The bundle of the licensed model `model`'s own sticker of `templateName`.
inline std::string licensedBundle(const std::string& model, const std::string& templateName)
{
    return model + "-" + templateName;
}

} // namespace sandbox
