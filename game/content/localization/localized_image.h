#pragma once

#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"

/// Gives the Image of its object the current language's picture.
class LocalizedImage final : public Behaviour {
public:
    static constexpr bool copyable = true;

    /// One for each Language, in order.
    explicit LocalizedImage(std::vector<Sprite> sprites) : localizedSprites_(std::move(sprites)) {}

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

    std::vector<Sprite> localizedSprites_;
};
