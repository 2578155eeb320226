#pragma once

#include <memory>
#include <type_traits>

namespace detail {

/// Given a coroutine's parameters, takes a share in the object that it is a member of, so that
/// `this` stays valid for as long as the coroutine does.
struct KeepAlive {
    KeepAlive() = default;

    template <class Self, class... Rest>
    explicit KeepAlive(const Self& self, const Rest&...) {
        if constexpr (requires { self.weak_from_this(); }) share = self.weak_from_this().lock();
    }

    std::shared_ptr<const void> share;
};

}  // namespace detail
