#pragma once

#include "platform/core/color.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

/// A renderer with a material, and a colour that multiplies all that it draws.
class TintedRenderer : public Renderer {
public:
    static constexpr bool copyable = true;

    Material material;

    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }

private:
    Color color_;
};
