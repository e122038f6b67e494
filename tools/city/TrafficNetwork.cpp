#include "tools/city/TrafficNetwork.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <unordered_set>

#include "world/traffic/RoadMapPreprocessor.h"

namespace City {
namespace {

using Game::Traffic::Node;
using Game::Traffic::NodeLink;

constexpr float kLongest = 48;       // under the preprocessor's 50, so it has nothing left to cut
constexpr float kCrossingSpeed = 40; // km/h, approaching a junction
constexpr float kBoulevardLead = 8;  // a through point this far before a junction lets lane 2 be used
constexpr float kWalkInset = 1.5f;   // sidewalks' middle, from the kerb
constexpr float kZebraMiddle = (kZebraFrom + kZebraTo) * 0.5f;

float Half(float v) {
    return std::round(v * 2.f) * 0.5f;
}

void Link(Node* a, Node* b, float spacer = 0) {
    if (!a || !b || a == b || a->IsLinkedTo(b)) return;
    NodeLink l;
    l.Link = b;
    l.SpacerLineWidth = spacer;
    a->NodeLinks.push_back(l); // one way: curing adds the mirror
}

class Builder {
public:
    Builder(Engine::Scene& scene, Engine::SceneObject* parent, std::vector<Node*>& nodes)
        : scene_(scene), parent_(parent), nodes_(nodes) {}

    Node* At(const Vector3& p, const std::string& name) {
        const auto key = std::make_pair(std::lround(p.x * 4), std::lround(p.z * 4));
        if (auto it = byPlace_.find(key); it != byPlace_.end()) return it->second;
        Engine::SceneObject* o = scene_.CreateObject(name, parent_);
        o->transform().SetPosition({p.x, 0, p.z});
        Node* n = o->AddComponent<Node>();
        nodes_.push_back(n);
        byPlace_[key] = n;
        return n;
    }
    Node* Find(const Vector3& p) const {
        auto it = byPlace_.find(std::make_pair(std::lround(p.x * 4), std::lround(p.z * 4)));
        return it == byPlace_.end() ? nullptr : it->second;
    }
    // A and B joined through evenly spaced points, none more than the longest segment apart.
    void Run(Node* a, Node* b, const std::string& name, int lanes, float spacer) {
        const Vector3 pa = a->transform().position(), pb = b->transform().position();
        const float d = Engine::Math::Distance(pa, pb);
        const int pieces = std::max(1, static_cast<int>(std::ceil(d / kLongest)));
        Node* previous = a;
        for (int k = 1; k < pieces; ++k) {
            const Vector3 at = pa + (pb - pa) * (static_cast<float>(k) / static_cast<float>(pieces));
            Node* n = At({Half(at.x), 0, Half(at.z)}, name + " " + std::to_string(++count_));
            n->LineCount = lanes;
            Link(previous, n, spacer);
            previous = n;
        }
        Link(previous, b, spacer);
    }

private:
    Engine::Scene& scene_;
    Engine::SceneObject* parent_;
    std::vector<Node*>& nodes_;
    std::map<std::pair<long, long>, Node*> byPlace_;
    int count_ = 0;
};

std::string JunctionName(const Junction& j) {
    return j.alongZ->name + " x " + j.alongX->name;
}

// Vehicles: a node where centre lines cross, roads as chains of points between them.
void BuildRoads(const CityPlan& plan, const std::vector<Junction>& junctions, TrafficNetwork& net,
                Builder& b) {
    std::map<const Road*, std::vector<std::pair<float, Node*>>> along;
    for (const Junction& j : junctions) {
        Node* n = b.At(j.node, JunctionName(j));
        n->LineCount = std::min(j.alongZ->lanes, j.alongX->lanes);
        if (j.ArmCount() > 2) n->SpeedLimit = kCrossingSpeed;
        net.junctionOf[n->gameObject().name()] = &j;
        along[j.alongZ].push_back({j.node.z, n});
        along[j.alongX].push_back({j.node.x, n});
    }
    for (const Road& road : plan.roads) {
        auto& stops = along[&road];
        std::sort(stops.begin(), stops.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
        for (size_t i = 0; i + 1 < stops.size(); ++i) {
            Node* from = stops[i].second;
            Node* to = stops[i + 1].second;
            if (road.kind != RoadKind::Boulevard ||
                stops[i + 1].first - stops[i].first < 3 * kBoulevardLead) {
                b.Run(from, to, road.name, road.lanes, road.spacer);
                continue;
            }
            const Vector3 u = road.alongZ ? Vector3(0, 0, 1) : Vector3(1, 0, 0);
            Node* leave = b.At(from->transform().position() + u * kBoulevardLead,
                               road.name + " leaving " + from->gameObject().name());
            Node* arrive = b.At(to->transform().position() - u * kBoulevardLead,
                                road.name + " before " + to->gameObject().name());
            leave->LineCount = arrive->LineCount = road.lanes;
            Link(from, leave, road.spacer);
            b.Run(leave, arrive, road.name, road.lanes, road.spacer);
            Link(arrive, to, road.spacer);
        }
    }
}

// A rectangle of sidewalk: its corners, the given points on its sides, and enough between them.
struct Ring {
    Area r;
    std::string name;
    std::vector<Vector3> extra;

    bool OnSide(const Vector3& p) const {
        const float e = 0.01f;
        const bool inX = p.x >= r.x0 - e && p.x <= r.x1 + e, inZ = p.z >= r.z0 - e && p.z <= r.z1 + e;
        return (inZ && (std::fabs(p.x - r.x0) < e || std::fabs(p.x - r.x1) < e)) ||
               (inX && (std::fabs(p.z - r.z0) < e || std::fabs(p.z - r.z1) < e));
    }
    // Perimeter position, anticlockwise from the south-west corner, of a point on a side.
    float Along(const Vector3& p) const {
        const float e = 0.01f, w = r.width(), d = r.depth();
        if (std::fabs(p.z - r.z0) < e) return p.x - r.x0;
        if (std::fabs(p.x - r.x1) < e) return w + (p.z - r.z0);
        if (std::fabs(p.z - r.z1) < e) return w + d + (r.x1 - p.x);
        return 2 * w + d + (r.z1 - p.z);
    }
    Vector3 At(float s) const {
        const float w = r.width(), d = r.depth();
        if (s <= w) return {r.x0 + s, 0, r.z0};
        if (s <= w + d) return {r.x1, 0, r.z0 + (s - w)};
        if (s <= 2 * w + d) return {r.x1 - (s - w - d), 0, r.z1};
        return {r.x0, 0, r.z1 - (s - 2 * w - d)};
    }
};

void BuildRing(const Ring& ring, Builder& b) {
    const float w = ring.r.width(), d = ring.r.depth();
    std::set<float> marks{0, w, w + d, 2 * w + d};
    for (const Vector3& p : ring.extra)
        marks.insert(std::round(ring.Along(p) * 2.f) * 0.5f);
    std::vector<float> at(marks.begin(), marks.end());
    std::vector<Node*> nodes;
    for (float s : at)
        nodes.push_back(b.At(ring.At(s), ring.name));
    for (size_t i = 0; i < nodes.size(); ++i)
        b.Run(nodes[i], nodes[(i + 1) % nodes.size()], ring.name, 1, 0);
}

Area Inset(const Area& a, float by) {
    return {a.x0 + by, a.z0 + by, a.x1 - by, a.z1 - by};
}

// Pedestrians: a walk round every block, the lake and the city, down the promenade, and across every
// zebra.
void BuildWalks(const CityPlan& plan, const std::vector<Junction>& junctions, TrafficNetwork& net,
                Builder& b) {
    std::vector<Ring> rings;
    for (const Block& block : plan.blocks) {
        if (block.name.rfind("Lake Park", 0) == 0 || block.name.rfind("Edge ", 0) == 0) continue;
        rings.push_back({Inset(block.area, kWalkInset), block.name + " Walk", {}});
    }
    rings.push_back({Inset(plan.lakeParks, kWalkInset), "Lake Walk", {}});
    const Area shore{plan.lake.x0 - kWalkInset, plan.lake.z0 - kWalkInset, plan.lake.x1 + kWalkInset,
                     plan.lake.z1 + kWalkInset};
    rings.push_back({shore, "Lakeside", {}});
    rings.push_back({{plan.world.x0 + 2.5f, plan.world.z0 + 2.5f, plan.world.x1 - 2.5f, plan.world.z1 - 2.5f},
                     "Outer Walk",
                     {}});
    Ring& outer = rings[rings.size() - 3];
    Ring& lakeside = rings[rings.size() - 2];
    // The paths from the lakeside out to the park's walk, one from each landing stage.
    std::vector<std::pair<Vector3, Vector3>> paths;
    const float lx = (plan.lake.x0 + plan.lake.x1) * 0.5f, lz = (plan.lake.z0 + plan.lake.z1) * 0.5f;
    paths.push_back({{lx, 0, shore.z1}, {lx, 0, outer.r.z1}});
    paths.push_back({{lx, 0, shore.z0}, {lx, 0, outer.r.z0}});
    paths.push_back({{shore.x0, 0, lz}, {outer.r.x0, 0, lz}});
    paths.push_back({{shore.x1, 0, lz}, {outer.r.x1, 0, lz}});

    // Zebras: from the pavement on one side of the road to the other, through the zebra's middle.
    std::vector<std::pair<Vector3, Vector3>> zebras;
    for (const Junction& j : junctions)
        for (Direction d : kDirections) {
            const Arm& arm = j.arms[d];
            if (!arm.exists || !arm.zebra) continue;
            const Vector3 u = DirectionVector(d), across = RightOf(u);
            const Vector3 middle = j.node + u * (arm.edge + kZebraMiddle);
            const float reach = arm.halfWidth + kWalkInset;
            zebras.push_back({middle - across * reach, middle + across * reach});
        }

    // The promenade: a walk down its middle, a path out to each zebra's end on it.
    std::vector<Vector3> promenadeEnds;
    auto place = [&](const Vector3& p) {
        if (plan.promenade.Contains(p.x, p.z)) {
            promenadeEnds.push_back(p);
            return true;
        }
        for (Ring& r : rings)
            if (r.OnSide(p)) {
                r.extra.push_back(p);
                return true;
            }
        return false;
    };
    std::vector<std::pair<Vector3, Vector3>> crossings;
    for (const auto& [a, c] : zebras) {
        if (place(a) && place(c)) {
            crossings.push_back({a, c});
        } else {
            net.problems.push_back("a zebra at (" + std::to_string(a.x) + ", " + std::to_string(a.z) +
                                   ") - (" + std::to_string(c.x) + ", " + std::to_string(c.z) +
                                   ") ends off the walks");
        }
    }
    for (const auto& [a, c] : paths) {
        lakeside.extra.push_back(a);
        outer.extra.push_back(c);
    }
    for (const Ring& r : rings)
        BuildRing(r, b);
    for (const auto& [a, c] : paths)
        b.Run(b.Find(a), b.Find(c), "Lake Path", 1, 0);

    // Down the promenade's middle, with a path out to every zebra end on it.
    std::map<float, std::vector<Vector3>> byZ;
    for (const Vector3& p : promenadeEnds)
        byZ[p.z].push_back(p);
    Node* previous = nullptr;
    for (const auto& [z, ends] : byZ) {
        Node* middle = b.At({0, 0, z}, "Promenade Walk");
        for (const Vector3& e : ends)
            Link(middle, b.At(e, "Promenade Walk"));
        if (previous) b.Run(previous, middle, "Promenade Walk", 1, 0);
        previous = middle;
    }
    for (const auto& [a, c] : crossings)
        Link(b.Find(a), b.Find(c));
}

} // namespace

TrafficNetwork::TrafficNetwork(const CityPlan& plan, const std::vector<Junction>& junctions,
                               Engine::Scene& scene) {
    vehicleNodes = scene.CreateObject("VehicleNodes");
    pedestrianNodes = scene.CreateObject("PedestrianNodes");
    Builder roads(scene, vehicleNodes, roadNodes);
    BuildRoads(plan, junctions, *this, roads);
    Builder walks(scene, pedestrianNodes, walkNodes);
    BuildWalks(plan, junctions, *this, walks);
}

namespace {

// How deep the preprocessor's walk goes (and so how deep its text nests, each point written in full
// where first met, inside the point before it) when it starts at `root` and follows links in order.
int WalkDepth(const std::vector<Node*>& nodes, Node* root) {
    std::unordered_set<const Node*> seen;
    std::vector<std::pair<const Node*, int>> stack{{root, 1}};
    int depth = 0;
    for (size_t next = 0;;) {
        while (!stack.empty()) {
            auto [node, level] = stack.back();
            stack.pop_back();
            if (!seen.insert(node).second) continue;
            depth = std::max(depth, level);
            for (auto it = node->NodeLinks.rbegin(); it != node->NodeLinks.rend(); ++it)
                if (!seen.count(it->Link.get())) stack.push_back({it->Link.get(), level + 1});
        }
        while (next < nodes.size() && seen.count(nodes[next]))
            ++next;
        if (next == nodes.size()) return depth;
        stack.push_back({nodes[next], 1});
    }
}

// The order of every node's links (and the first node) that keeps the walk shallowest among a number
// of tries drawn from a fixed seed, so the text nests no deeper than it must.
std::vector<Node*> ShallowOrder(const std::vector<Node*>& nodes) {
    std::vector<std::vector<NodeLink>> best;
    std::vector<Node*> bestOrder = nodes;
    int bestDepth = WalkDepth(nodes, nodes.front());
    for (Node* n : nodes)
        best.push_back(n->NodeLinks);
    std::mt19937 random(1);
    for (int attempt = 0; attempt < 200; ++attempt) {
        for (Node* n : nodes)
            std::shuffle(n->NodeLinks.begin(), n->NodeLinks.end(), random);
        Node* root = nodes[std::uniform_int_distribution<size_t>(0, nodes.size() - 1)(random)];
        const int depth = WalkDepth(nodes, root);
        if (depth < bestDepth) {
            bestDepth = depth;
            for (size_t i = 0; i < nodes.size(); ++i)
                best[i] = nodes[i]->NodeLinks;
            bestOrder = nodes;
            std::iter_swap(bestOrder.begin(), std::find(bestOrder.begin(), bestOrder.end(), root));
        }
    }
    for (size_t i = 0; i < nodes.size(); ++i)
        nodes[i]->NodeLinks = best[i];
    return bestOrder;
}

} // namespace

std::string BuildRoadText(Engine::Scene& scene, const std::vector<Node*>& nodes, int& depth) {
    Engine::SceneObject* o = scene.CreateObject("RoadMapPreprocessor");
    auto* pre = o->AddComponent<Game::Traffic::RoadMapPreprocessor>();
    pre->CureNodes(nodes);
    const std::vector<Node*> order = ShallowOrder(nodes);
    depth = WalkDepth(order, order.front());
    const std::string text = pre->PrebuildRoadPoints(order);
    scene.DestroyImmediate(o);
    return text;
}

} // namespace City
