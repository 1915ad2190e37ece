#pragma once
// Imports already made, kept as the helper's answer in a folder: a later start decodes the
// answer instead of running the importer again. An entry is named after a hash of the file, its
// format and the running build, so a new build imports afresh, and enciphered with a key drawn
// from the same; every entry is validated as a fresh answer is, and a damaged one is dropped.
// The folder is kept under a size by dropping the entries used longest ago.
#include "engine/import/Formats.h"

#include <QByteArray>
#include <QString>

namespace engine::modelcache {

/// Where the answers are kept; empty, the default, keeps none.
void setFolder(const QString& folder);
QString folder();

/// The kept answer for a file, or an empty array.
QByteArray find(const QByteArray& file, ModelFormat format);
/// Keeps the helper's answer for a file; a folder that cannot be written keeps nothing.
void keep(const QByteArray& file, ModelFormat format, const QByteArray& answer);
/// Drops the answer kept for a file.
void drop(const QByteArray& file, ModelFormat format);

} // namespace engine::modelcache
