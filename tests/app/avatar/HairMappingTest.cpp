// The packaged hair mapping: every haircut of the cast has its material kinds, and a mapping
// that is not one is refused rather than read as half a list.
#include "app/avatar/HairMapping.h"

#include "app/files/FileManager.h"

#include <QCoroTask>
#include <QDir>

#include <gtest/gtest.h>

TEST(HairMapping, ThePackagedMappingGivesEveryCastHaircutItsMaterials)
{
    const std::shared_ptr<HairMappingSO> mapping = QCoro::waitFor(FileManager::LoadHairMappingSO());
    ASSERT_TRUE(mapping);
    QStringList listed;
    // Names are gathered first because the check below runs one way: each cast haircut must be
    // listed, while a listed name without a folder passes.
    for (const HairData& hair : mapping->HairList) {
        listed << hair.HairName;
        EXPECT_FALSE(hair.MaterialMapping.isEmpty()) << hair.HairName.toStdString();
    }
    const QStringList haircuts =
        QDir(QStringLiteral(QUIBIX_CAST_DIR "/hair")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // QDir lists nothing for a missing folder, and the loop below would then pass without checking
    // a single haircut.
    ASSERT_FALSE(haircuts.isEmpty());
    for (const QString& cut : haircuts)
        EXPECT_TRUE(listed.contains(cut)) << cut.toStdString();
}

TEST(HairMapping, WhatIsNoMappingIsRefused)
{
    // In turn: an array at the top, a number in place of the list, an entry without a name, and an
    // unknown material kind.
    for (const char* json : {"[]", R"({"HairList": 3})", R"({"HairList": [{"MaterialMapping": []}]})",
                             R"({"HairList": [{"HairName": "hair_bob", "MaterialMapping": ["Glitter"]}]})"}) {
        SCOPED_TRACE(json);
        EXPECT_THROW(HairMappingSO::fromJson(json), std::runtime_error);
    }
    // One kind's name begins with the other's, so matching by prefix would show, and comparing
    // lists also pins their order.
    const HairMappingSO two = HairMappingSO::fromJson(
        R"({"HairList": [{"HairName": "a", "MaterialMapping": ["ToonShader_transparent_both_alpha_clip", "ToonShader"]}]})");
    ASSERT_EQ(two.HairList.size(), 1);
    EXPECT_EQ(two.HairList[0].MaterialMapping,
              (QList<MaterialType>{MaterialType::ToonShader_transparent_both_alpha_clip, MaterialType::ToonShader}));
}
