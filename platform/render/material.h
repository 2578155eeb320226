#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/core/color.h"

class Texture;

/// How something is shaded: a shader by name, and values for its uniforms. It is a plain value, so
/// every renderer has its own; things with equal materials and one texture are drawn together.
struct Material {
    /// Empty for the plain one. "Curtain" is the file `assets/data/Shaders/Curtain.glsl`.
    std::string shader;
    std::map<std::string, float> floats;
    std::map<std::string, Color> colors;
    std::map<std::string, std::shared_ptr<Texture>> textures;
    /// Adds light instead of covering what is behind.
    bool additive = false;

    bool operator==(const Material&) const = default;
};
