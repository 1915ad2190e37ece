#pragma once
// The byte form in which the import helper hands a model to the app. The reader trusts nothing:
// every count is checked against the bytes that are left, so a short or hostile stream fails
// with ImportError instead of reading out of bounds. What the values mean is checked afterwards
// by validateModel().
#include "engine/import/ModelData.h"

#include <QByteArrayView>

#include <stdexcept>

namespace engine {

class ImportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

QByteArray encodeModel(const ModelData& model);
/// Throws ImportError when the bytes are not a whole model stream.
ModelData decodeModel(QByteArrayView bytes);

} // namespace engine
