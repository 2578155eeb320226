#pragma once

#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/resources.h"

/// The app's icon in each size, in pixels, that one store asks for.
class AppIcons : public DataAsset {
public:
    /// The one drawing that all sizes are made from.
    static constexpr const char* drawing = "icon/app";

    /// A size that the store does not have is logged, and gives an empty sprite.
    std::vector<Sprite> ToArray(const std::vector<int>& sizes) const;

protected:
    explicit AppIcons(std::vector<int> sizes) : sizes_(std::move(sizes)) {}

private:
    std::vector<int> sizes_;
};

class iOSIcons final : public AppIcons {
public:
    iOSIcons()
        : AppIcons({20, 29, 40, 57, 58, 60, 72, 76, 80, 87, 114, 120, 144, 152, 167, 180, 1024}) {}
};

class AndroidIcons final : public AppIcons {
public:
    AndroidIcons() : AppIcons({36, 48, 72, 96, 144, 192}) {}
};
