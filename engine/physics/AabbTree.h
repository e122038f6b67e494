#pragma once
// A flat bounding-box hierarchy, built once over a fixed set of boxes and walked front to back along
// a segment, so a query after the nearest hit can skip everything behind it.
#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Math.h"

namespace Engine {

class AabbTree {
public:
    struct Box {
        Vector3 min{0}, max{0};
    };

    // Replaces the contents; item i stands for boxes[i].
    void Build(std::span<const Box> boxes);
    size_t size() const { return items_.size(); }
    // New boxes for the same items, keeping the tree's shape: cheap, but it loosens as items move.
    void Refit(std::span<const Box> boxes);

    // Calls visit(item) for every item whose box, grown by [grow.min, grow.max], the segment
    // from + t * delta meets for some t in [0, limit()], nearer boxes first. limit() may shrink as
    // hits are found; a limit of zero ends the walk.
    template <class Limit, class Visit>
    void Cast(const Vector3& from, const Vector3& delta, const Box& grow, Limit&& limit, Visit&& visit) const;

private:
    struct Node {
        Vector3 min;
        uint32_t first; // left child (the right one follows it), or first item of a leaf
        Vector3 max;
        uint32_t count; // items in a leaf; zero for an inner node
    };
    struct Segment {
        Vector3 from, inverse;
        Box grow;
    };
    static constexpr uint32_t kLeafItems = 4;
    static constexpr int kMaxDepth = 64;

    // Entry parameter of the segment into the grown box, or a value above limit when it misses.
    static float Enter(const Segment& s, const Vector3& mn, const Vector3& mx, float limit) {
        Vector3 t0 = (mn - s.grow.max - s.from) * s.inverse;
        Vector3 t1 = (mx - s.grow.min - s.from) * s.inverse;
        Vector3 near = glm::min(t0, t1), far = glm::max(t0, t1);
        float enter = std::max({near.x, near.y, near.z, 0.f});
        float leave = std::min({far.x, far.y, far.z, limit});
        return enter <= leave ? enter : Math::Infinity;
    }
    void Split(std::span<const Box> boxes, uint32_t node, uint32_t first, uint32_t count, int depth);

    std::vector<Node> nodes_;
    std::vector<Box> boxes_;       // in leaf order
    std::vector<uint32_t> items_;  // caller's index of each box in leaf order
    std::vector<Vector3> centres_; // build scratch, by caller's index
};

template <class Limit, class Visit>
void AabbTree::Cast(const Vector3& from, const Vector3& delta, const Box& grow, Limit&& limit,
                    Visit&& visit) const {
    if (nodes_.empty()) return;
    // A huge finite inverse on a flat axis keeps 0 * inf from turning into NaN.
    auto inv = [](float d) { return std::fabs(d) > 1e-20f ? 1.f / d : std::copysign(1e30f, d); };
    const Segment s{from, {inv(delta.x), inv(delta.y), inv(delta.z)}, grow};
    struct Pending {
        uint32_t node;
        float enter;
    };
    Pending stack[kMaxDepth];
    int top = 0;
    float bound = limit();
    if (!(bound > 0) || Enter(s, nodes_[0].min, nodes_[0].max, bound) > bound) return;
    stack[top++] = {0, 0.f};
    while (top > 0) {
        Pending p = stack[--top];
        bound = limit();
        if (!(bound > 0)) return;
        if (p.enter > bound) continue;
        const Node& n = nodes_[p.node];
        if (n.count > 0) {
            for (uint32_t k = n.first; k < n.first + n.count; ++k) {
                if (Enter(s, boxes_[k].min, boxes_[k].max, bound) > bound) continue;
                visit(items_[k]);
                bound = limit();
                if (!(bound > 0)) return;
            }
            continue;
        }
        const Node& a = nodes_[n.first];
        const Node& b = nodes_[n.first + 1];
        float ta = Enter(s, a.min, a.max, bound), tb = Enter(s, b.min, b.max, bound);
        // The nearer child goes on top so it is walked first.
        uint32_t na = n.first, nb = n.first + 1;
        if (tb < ta) {
            std::swap(ta, tb);
            std::swap(na, nb);
        }
        if (tb <= bound) stack[top++] = {nb, tb};
        if (ta <= bound) stack[top++] = {na, ta};
    }
}

} // namespace Engine
