#pragma once

#include <filesystem>
#include <functional>

#include "drawing/Painter.h"
#include "scene/Node.h"

namespace stagekit {

/// A picture to draw into, anchored at its centre and transparent at first. It takes no memory until
/// something is drawn, and showing it costs only the part that was drawn on.
class RenderTarget : public Node {
public:
    /// One pixel for each unit.
    RenderTarget(int width, int height);
    /// A space of `size` units stretched over `pixels`, which may have another shape.
    RenderTarget(Size size, Size pixels);
    ~RenderTarget() override;

    /// Hands out a painter for the target, over what it holds. The drawing is there when this returns.
    void drawInto(const std::function<void(Painter&)>& drawing);
    /// Paints the nodes in turn, each with its own transform and not its parents'.
    void bake(std::initializer_list<const Node*> nodes);
    void clear() { inked_ = {}; }
    bool isEmpty() const { return inked_.isEmpty(); }

    Image read() const;
    /// Saves a PNG without an alpha channel. On failure an earlier file stays whole, and the log says why.
    [[nodiscard]] bool save(const std::filesystem::path& file) const;

    void draw(Painter& painter, const Transform& placement) const override;

private:
    TextureCache& cache_;
    Size pixels_;
    std::unique_ptr<Bitmap> bitmap_;
    Rect inked_;
};

}  // namespace stagekit
