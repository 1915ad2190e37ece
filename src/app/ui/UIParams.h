#pragma once
// Open parameters of panels, sheets and cells: a list whose layout each component defines,
// index 0 first. A component reads only the entries that are there.
#include <any>
#include <optional>
#include <vector>

using UIParams = std::vector<std::any>;

/// The entry at `index` as a T, or nothing when it is missing or of another type.
template <typename T> std::optional<T> uiParam(const UIParams& params, std::size_t index)
{
    if (index >= params.size())
        return std::nullopt;
    if (const T* v = std::any_cast<T>(&params[index]))
        return *v;
    return std::nullopt;
}
