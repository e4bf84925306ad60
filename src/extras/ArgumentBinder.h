#pragma once
// Binds leading arguments to a function taking a list: the bound function gets the bound list followed by the
// call's list. Each list counts only up to its first missing value.
#include <functional>
#include <optional>
#include <vector>

namespace dl {

template <typename T, typename R>
std::function<R(const std::vector<std::optional<T>>&)>
bindArguments(std::function<R(std::vector<T>)> function, std::vector<std::optional<T>> bound) {
    auto present = [](const std::vector<std::optional<T>>& list, std::vector<T>& into) {
        for (const auto& value : list) {
            if (!value)
                break;
            into.push_back(*value);
        }
    };
    return [function = std::move(function), bound = std::move(bound), present](const auto& more) {
        std::vector<T> all;
        present(bound, all);
        present(more, all);
        return function(std::move(all));
    };
}

} // namespace dl
