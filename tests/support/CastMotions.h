#pragma once
// The catalogue's motions as the build generates them; the including test defines QUIBIX_CAST_DIR.
#include <QDir>
#include <QString>

#include <gtest/gtest.h>
#include <vector>

namespace testdata {
inline std::vector<QString> castMotions()
{
    std::vector<QString> out;
    for (const QString& f : QDir(QStringLiteral(QUIBIX_CAST_DIR "/motions")).entryList({"*.glb"}))
        out.push_back(QStringLiteral(QUIBIX_CAST_DIR "/motions/") + f);
    EXPECT_FALSE(out.empty());
    return out;
}
} // namespace testdata
