#pragma once
// Outside test data lives where QUIBIX_TEST_DATA points; without it such tests report themselves skipped.
#include <QString>

#include <cstdlib>
#include <gtest/gtest.h>

namespace testdata {
inline QString folder()
{
    const char* dir = std::getenv("QUIBIX_TEST_DATA");
    return dir ? QString::fromLocal8Bit(dir) : QString();
}
} // namespace testdata

#define QUIBIX_REQUIRE_TEST_DATA(var)                                                                                  \
    const QString var = testdata::folder();                                                                            \
    if (var.isEmpty())                                                                                                 \
    GTEST_SKIP() << "QUIBIX_TEST_DATA is not set"
