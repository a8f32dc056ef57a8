#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/Color.h"
#include "core/Geometry.h"
#include "core/Ref.h"
#include "input/Listeners.h"
#include "motion/TimerList.h"

namespace stagekit {

class Painter;

/// Something on the stage. A node owns its children, its actions, its timers and its listeners; the
/// plain pointers that it hands out stay good for as long as the child stays in the tree.
class Node : public Counted {
public:
    Node();
    ~Node() override;

    /// Never the same for two nodes.
    std::uint64_t id() const { return id_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Where it stands: the anchor, a fraction of the size, lies at the position in the parent's space.
    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Size size() const { return size_; }
    void setSize(Size size) { size_ = size; }
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    Vec2 scale() const { return scale_; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float scaleX, float scaleY) { scale_ = {scaleX, scaleY}; }
    void setScaleX(float scale) { scale_.x = scale; }
    void setScaleY(float scale) { scale_.y = scale; }

    /// From the node's own space to its parent's, and all the way up to the window's.
    virtual Transform toParent() const;
    Transform toWindow() const;
    Vec2 fromWindow(Vec2 point) const { return toWindow().undo(point); }
    /// The axis-aligned box around the node, in its parent's space. A hidden node keeps it.
    Rect box() const { return boundsOf(toParent().apply(Rect::of(size_))); }
    Rect boxInWindow() const { return boundsOf(toWindow().apply(Rect::of(size_))); }

    // How it looks. Hiding a node hides its children too; opacity and colour are its own.
    bool isVisible() const { return isVisible_; }
    /// Whether it and all its parents are visible.
    bool isShowing() const { return isVisible_ && (!parent_ || parent_->isShowing()); }
    void setVisible(bool visible) { isVisible_ = visible; }
    void show() { isVisible_ = true; }
    void hide() { isVisible_ = false; }
    int opacity() const { return opacity_; }
    void setOpacity(int opacity) { opacity_ = std::clamp(opacity, 0, kOpaque); }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    /// The name of the asset that it shows, if any.
    virtual std::string_view picture() const { return {}; }
    /// Draws the node alone, given the way from its own space to the painter's.
    virtual void draw(Painter& /*painter*/, const Transform& /*placement*/) const {}
    /// Whether `draw` draws the node's children too, so that the walk leaves them to it.
    virtual bool drawsItsChildren() const { return false; }
    /// Draws the node and its visible children, by global z and then in drawing order, with the node's
    /// own transform and not its parents'.
    void paint(Painter& painter) const;

    // The tree. Children draw by z, then in the order in which they were added or reordered; those
    // with a negative z draw behind their parent.
    template <std::derived_from<Node> T>
    T* addChild(Ref<T> child, int z = 0, int tag = kNoTag) {
        if (child) adopt(child, z, tag);
        return child.get();
    }
    /// Stops all that the node and its children do. The memory lasts until the end of the frame, so a
    /// callback may remove its own caller.
    void removeFromParent();
    Node* parent() const { return parent_; }
    /// In drawing order. Adding or removing a child invalidates the iterators.
    const std::vector<Ref<Node>>& children() const {
        if (!areChildrenSorted_) sortChildren();
        return children_;
    }
    Node* childWithTag(int tag) const;
    int zOrder() const { return zOrder_; }
    void setZOrder(int z);
    /// Outranks the tree: nodes draw by global z first. Children do not inherit it.
    float globalZOrder() const { return globalZOrder_; }
    void setGlobalZOrder(float z) { globalZOrder_ = z; }
    bool isOnStage() const { return isOnStage_; }

    /// Visits the node and all under it, hidden or not. The visitor must leave the tree as it is.
    template <class Visitor>
    void visitInDrawingOrder(Visitor&& visit) {
        auto child = children().begin();
        for (; child != children_.end() && (*child)->zOrder_ < 0; ++child)
            (*child)->visitInDrawingOrder(visit);
        visit(*this);
        for (; child != children_.end(); ++child) (*child)->visitInDrawingOrder(visit);
    }

    // Actions. One starts with the next frame that its node spends on the stage.
    void run(Ref<Action> action);
    void stopAllActions() { actions_.stopAll(); }
    void stopActionsTagged(int tag) { actions_.stopTagged(tag); }
    int actionCount() const { return actions_.count(); }
    bool isRunningAction() const { return !actions_.isEmpty(); }
    bool isRunningActionTagged(int tag) const { return actions_.hasTagged(tag); }

    // Timers call a member function of this very node. Asking again for a pending one changes its
    // interval and keeps its first delay.
    template <class Self>
    void after(float seconds, void (Self::*callback)()) {
        timers_.once(static_cast<TimerCallback>(callback), seconds, currentFrame());
    }
    template <class Self>
    void every(float seconds, void (Self::*callback)()) {
        timers_.repeat(static_cast<TimerCallback>(callback), seconds, currentFrame());
    }
    template <class Self>
    void everyFrame(void (Self::*callback)()) {
        every(0, callback);
    }
    template <class Self>
    void cancel(void (Self::*callback)()) {
        timers_.cancel(static_cast<TimerCallback>(callback));
    }
    template <class Self>
    bool isPending(void (Self::*callback)()) const {
        return timers_.isPending(static_cast<TimerCallback>(callback));
    }
    void cancelAllTimers() { timers_.cancelAll(); }

    // Input.
    void listenToTouches(TouchListener listener) { touchListener_ = std::move(listener); }
    void listenToKeys(KeyListener listener) { keyListeners_.push_back(std::move(listener)); }
    void stopListening();
    const TouchListener& touchListener() const { return touchListener_; }
    const std::vector<KeyListener>& keyListeners() const { return keyListeners_; }

protected:
    static std::uint64_t currentFrame();
    /// Hands a child over without stopping anything that it does.
    Ref<Node> disown(Node& child);
    /// Called when the node is removed, and when its scene is replaced.
    virtual void onLeaveStage() {}

private:
    friend class Stage;

    void adopt(const Ref<Node>& child, int z, int tag);
    void enterStage();
    void leaveStage();
    void sortChildren() const;
    bool hasMotion() const { return !timers_.isEmpty() || isRunningAction(); }

    const std::uint64_t id_;
    int tag_ = kNoTag;

    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    float rotation_ = 0;
    Vec2 scale_{1, 1};

    bool isVisible_ = true;
    int opacity_ = kOpaque;
    Color color_;

    Node* parent_ = nullptr;
    mutable std::vector<Ref<Node>> children_;
    mutable bool areChildrenSorted_ = true;
    int zOrder_ = 0;
    std::uint64_t arrival_ = 0;
    float globalZOrder_ = 0;
    bool isOnStage_ = false;

    ActionList actions_;
    TimerList timers_;
    TouchListener touchListener_;
    std::vector<KeyListener> keyListeners_;
};

}  // namespace stagekit
