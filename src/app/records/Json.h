#pragma once
// The one JSON encoder and decoder of the app: request bodies, answers, the error body and the
// stored unsent orders all go through it. This header is light; the codec itself lives in
// JsonCodec.h, and each record file instantiates it for its own records (QUIBIX_JSON_RECORD).
#include <QString>

#include <optional>
#include <stdexcept>

/// The reading error: text that is not JSON, nested too deeply, or values that do not fit.
class JsonReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace JsonConvertWrapper {
/// The JSON text of `value`: one key per member, absent values left out, in member order.
template <typename T> QString SerializeObject(const T& value);
/// A new T read from `text`; nothing for empty text. Throws JsonReadError.
template <typename T> std::optional<T> DeserializeObject(const QString& text);
} // namespace JsonConvertWrapper
