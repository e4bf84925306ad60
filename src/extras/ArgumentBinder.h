#pragma once
// Binds leading arguments to a function taking a list: the bound function gets the bound list followed by the
// call's list. Each list counts only up to its first missing value. Also a method bound to its object.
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

/// A function that calls `method` on `object` with its own arguments and answers what the method answers.
template <typename Object, typename Method> auto handler(Object* object, Method method) {
    return [object, method](auto&&... args) -> decltype(auto) {
        return std::invoke(method, object, std::forward<decltype(args)>(args)...);
    };
}

} // namespace dl
