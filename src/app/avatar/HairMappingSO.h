#pragma once
// The packaged hair mapping: per haircut, the kind of material of each of its mesh's slots.
#include <QString>

#include <vector>

enum class MaterialType {
    ToonShader = 0,
    ToonShader_transparent_front = 1,
    ToonShader_transparent_front_alpha_clip = 2,
    ToonShader_transparent_both = 3,
    ToonShader_transparent_both_alpha_clip = 4,
    ToonShader_opaque_front = 5,
    ToonShader_opaque_front_alpha_clip = 6,
    ToonShader_opaque_both = 7,
    ToonShader_opaque_both_alpha_clip = 8,
};

struct HairData {
    QString HairName;
    std::vector<MaterialType> MaterialMapping; ///< one entry per material slot, in slot order
};

class HairMappingSO {
public:
    std::vector<HairData> HairList;
};
