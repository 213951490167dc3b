#pragma once

#include "engine/render/Drawable.h"

namespace Quillmere {

// The root of UI on the screen. Its node covers the screen, in units that make that at least 1920 by 1080;
// world positions under it are screen pixels. Canvases with a higher order are in front.
class Canvas final : public Drawable {
public:
    static constexpr glm::vec2 DESIGN_SIZE{1920, 1080};

    // Screen pixels per unit.
    float ScaleFactor() const { return GetNode().Scale().x; }

    void Enclose(DrawContext& context) const override;

private:
    void ReadFields(Fields& fields) override;
    void OnCreate() override;
    void FitScreen();
};

}  // namespace Quillmere
