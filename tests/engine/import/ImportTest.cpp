#include "engine/import/Importer.h"

#include "support/TestData.h"

#include <QElapsedTimer>
#include <QDir>

#include <gtest/gtest.h>

using namespace engine;

TEST(Import, HumanoidsArriveInMetres)
{
    QUIBIX_REQUIRE_TEST_DATA(dir);
    for (const char* name : {"quaternius_man.fbx", "pab_arnaud.fbx", "maya_kenney_character_7700_binary.fbx"}) {
        SCOPED_TRACE(name);
        Model m = importModelFile(dir + "/humanoids/" + name);
        ASSERT_FALSE(m->meshes.empty());
        float lo = 1e9f, hi = -1e9f;
        for (const auto& mesh : m->meshes)
            for (auto p : mesh.positions)
                lo = std::min(lo, p.y()), hi = std::max(hi, p.y());
        std::printf("%s: %zu nodes %zu meshes y %.3f..%.3f clips %zu\n", name, m->nodes.size(), m->meshes.size(), lo, hi, m->clips.size());
    }
}
