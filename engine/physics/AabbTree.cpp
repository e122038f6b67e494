/*
 * Builds a binary tree of bounding boxes over a list of boxes and can update its bounds when they
 * move. Build orders items_, a permutation of box indices, through the recursive Split, so that
 * each node covers a contiguous run of it, and then copies the boxes into boxes_ in that order. A
 * leaf has a nonzero count and first points into that run; an inner node has count 0 and its
 * children at first and first + 1. Refit keeps this shape and recomputes the bounds from the
 * leaves up.
 */
#include "engine/physics/AabbTree.h"

#include <cmath>
#include <numeric>

namespace Engine {

void AabbTree::Build(std::span<const Box> boxes) {
    nodes_.clear();
    items_.resize(boxes.size());
    std::iota(items_.begin(), items_.end(), 0u);
    centres_.resize(boxes.size());
    for (size_t i = 0; i < boxes.size(); ++i) {
        // Halves first: two huge bounds would overflow. A box without a finite centre (an infinite or NaN
        // pose) splits as if at the origin; its own bounds still decide what it is found by.
        Vector3 c = boxes[i].min * 0.5f + boxes[i].max * 0.5f;
        for (int k = 0; k < 3; ++k)
            if (!std::isfinite(c[k])) c[k] = 0;
        centres_[i] = c;
    }
    boxes_.resize(boxes.size());
    if (!boxes.empty()) {
        // Each leaf holds at least one item, so n boxes need at most 2n - 1 nodes and the vector
        // does not grow during Split.
        nodes_.reserve(2 * boxes.size());
        nodes_.push_back({});
        Split(boxes, 0, 0, static_cast<uint32_t>(boxes.size()), 0);
    }
    for (size_t k = 0; k < items_.size(); ++k)
        boxes_[k] = boxes[items_[k]];
}

// Needs the boxes in the same order and number as the last Build, since items_ still holds those
// indices. The bounds become exact again, but the grouping stays as it was built.
void AabbTree::Refit(std::span<const Box> boxes) {
    for (size_t k = 0; k < items_.size(); ++k)
        boxes_[k] = boxes[items_[k]];
    // Children always come after their parent.
    for (size_t i = nodes_.size(); i-- > 0;) {
        Node& n = nodes_[i];
        const Box* first = n.count ? &boxes_[n.first] : nullptr;
        Vector3 mn = n.count ? first->min : nodes_[n.first].min,
                mx = n.count ? first->max : nodes_[n.first].max;
        if (n.count) {
            for (uint32_t k = n.first + 1; k < n.first + n.count; ++k) {
                mn = glm::min(mn, boxes_[k].min);
                mx = glm::max(mx, boxes_[k].max);
            }
        } else {
            mn = glm::min(mn, nodes_[n.first + 1].min);
            mx = glm::max(mx, nodes_[n.first + 1].max);
        }
        n.min = mn;
        n.max = mx;
    }
}

namespace {

float HalfArea(const Vector3& mn, const Vector3& mx) {
    // The clamp gives an empty bin, whose min is +infinity and max -infinity, an area of 0. A 2 by
    // 3 by 4 box gives 6 + 12 + 8 = 26.
    Vector3 e = glm::max(mx - mn, Vector3(0));
    return e.x * e.y + e.y * e.z + e.z * e.x;
}

} // namespace

// Binned surface-area split: large boxes (a ground slab) end up near the root instead of widening a
// whole path of nodes. Falls back to halving at the median when the bins cannot separate anything.
void AabbTree::Split(std::span<const Box> boxes, uint32_t node, uint32_t first, uint32_t count, int depth) {
    const auto begin = items_.begin() + first, end = begin + count;
    Vector3 mn = boxes[*begin].min, mx = boxes[*begin].max;
    Vector3 cmin = centres_[*begin], cmax = cmin;
    for (auto it = begin + 1; it != end; ++it) {
        mn = glm::min(mn, boxes[*it].min);
        mx = glm::max(mx, boxes[*it].max);
        cmin = glm::min(cmin, centres_[*it]);
        cmax = glm::max(cmax, centres_[*it]);
    }
    nodes_[node].min = mn;
    nodes_[node].max = mx;
    // The depth limit takes precedence over the leaf size, so a leaf at the limit may hold more
    // than kLeafItems.
    if (count <= kLeafItems || depth + 2 >= kMaxDepth) {
        nodes_[node].first = first;
        nodes_[node].count = count;
        return;
    }
    constexpr int kBins = 12;
    struct Bin {
        Vector3 min{Math::Infinity}, max{-Math::Infinity};
        uint32_t count = 0;
    };
    float bestCost = Math::Infinity, bestPlane = 0;
    int bestAxis = -1;
    Vector3 spread = cmax - cmin;
    // Past half the depth limit only median halving is used, because bins can peel off a few items
    // per level while halving shrinks the count quickly.
    for (int axis = 0; axis < 3 && depth < kMaxDepth / 2; ++axis) {
        if (!(spread[axis] > 0) || !std::isfinite(spread[axis])) continue;
        Bin bins[kBins];
        float scale = kBins / spread[axis];
        auto binOf = [&](uint32_t i) {
            const float at = (centres_[i][axis] - cmin[axis]) * scale;
            // With a spread of 6 the scale is 2, so the farthest centre lands at 12 and is clamped
            // to bin 11. The clamp precedes the cast, as converting an out-of-range float is
            // undefined; a NaN goes to bin 0.
            return at >= 0 ? std::min(kBins - 1, static_cast<int>(std::min(at, float(kBins)))) : 0;
        };
        for (auto it = begin; it != end; ++it) {
            Bin& b = bins[binOf(*it)];
            b.min = glm::min(b.min, boxes[*it].min);
            b.max = glm::max(b.max, boxes[*it].max);
            ++b.count;
        }
        // Right-hand sums first, then sweep from the left.
        float rightArea[kBins];
        uint32_t rightCount[kBins];
        Bin acc;
        for (int k = kBins - 1; k > 0; --k) {
            acc.min = glm::min(acc.min, bins[k].min);
            acc.max = glm::max(acc.max, bins[k].max);
            acc.count += bins[k].count;
            rightArea[k] = HalfArea(acc.min, acc.max);
            rightCount[k] = acc.count;
        }
        acc = Bin{};
        for (int k = 0; k < kBins - 1; ++k) {
            acc.min = glm::min(acc.min, bins[k].min);
            acc.max = glm::max(acc.max, bins[k].max);
            acc.count += bins[k].count;
            if (acc.count == 0 || rightCount[k + 1] == 0) continue;
            // Each side's area is weighted by its item count. An infinite or NaN cost is never
            // below bestCost, so it cannot be chosen.
            float cost = HalfArea(acc.min, acc.max) * acc.count + rightArea[k + 1] * rightCount[k + 1];
            if (cost < bestCost) {
                bestCost = cost;
                bestAxis = axis;
                bestPlane = cmin[axis] + (k + 1) / scale;
            }
        }
    }
    uint32_t half = count / 2;
    if (bestAxis >= 0) {
        auto mid = std::partition(begin, end, [&](uint32_t i) { return centres_[i][bestAxis] < bestPlane; });
        half = static_cast<uint32_t>(mid - begin);
    }
    // Reached when no plane was found or rounding put every centre on one side. Halving by count
    // works even when all centres coincide.
    if (half == 0 || half == count) {
        int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : (spread.y >= spread.z ? 1 : 2);
        half = count / 2;
        std::nth_element(begin, begin + half, end,
                         [&](uint32_t a, uint32_t b) { return centres_[a][axis] < centres_[b][axis]; });
    }
    // Both children are added before either is split, which keeps them adjacent and after their
    // parent, as Refit requires.
    uint32_t left = static_cast<uint32_t>(nodes_.size());
    nodes_[node].first = left;
    nodes_[node].count = 0;
    nodes_.push_back({});
    nodes_.push_back({});
    Split(boxes, left, first, half, depth + 1);
    Split(boxes, left + 1, first + half, count - half, depth + 1);
}

} // namespace Engine
