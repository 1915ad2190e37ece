#pragma once
// A catalogue tag: records name their tags by tag id.
#include <QString>

struct TagData {
    QString id;
    QString name;
};
