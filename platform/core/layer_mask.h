#pragma once

#include <cstdint>

/// A set of the 32 layers that scene objects lie on, for cameras and physics queries.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }

    /// From layer numbers, or an enumeration of them.
    static constexpr LayerMask Of(auto... layers) {
        return {((1u << static_cast<int>(layers)) | ... | 0u)};
    }

    constexpr bool Has(auto layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};
