#pragma once

#include <vector>

#include "platform/core/log.h"
#include "platform/core/random.h"

/// Hands its items out at random, each once before any comes again.
template <class T>
class Pool {
public:
    explicit Pool(std::vector<T> source) : source_(std::move(source)) {
        if (source_.empty()) Log::Error("Source array cannot be null or empty!");
        Refill();
    }

    void Refill() { left_ = source_; }

    /// Throws ArgumentError if it has no items at all.
    T Fish() {
        if (left_.empty()) Refill();
        const auto drawn = left_.begin() + Random::Index(left_.size());
        T item = std::move(*drawn);
        left_.erase(drawn);
        return item;
    }

private:
    std::vector<T> source_;
    std::vector<T> left_;
};
