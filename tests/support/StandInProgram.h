#pragma once
// A shell script that stands in for an outside program, for tests of how its failures end.
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

/// Writes `script` as the program `name` in `dir` and makes it runnable; its path.
inline QString standInProgram(const QTemporaryDir& dir, const char* name, const char* script)
{
    QFile file(dir.filePath(QString::fromUtf8(name)));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(script);
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    return file.fileName();
}
