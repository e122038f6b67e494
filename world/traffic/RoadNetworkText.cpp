/*
 * Turns a point graph into text and back, and accepts a text only as a whole. Read looks at the
 * root's type and array first, then decodes the points, then checks that each is present, listed
 * once, at a finite position and linked only to listed points. A failed check goes through Refuse,
 * which logs, cuts the links of what was decoded and returns false; the caller's graph, cleared at
 * the start, is filled only at the very end.
 */
#include "world/traffic/RoadNetworkText.h"

#include <cmath>
#include <unordered_set>

#include "core/profile/ZarvoSerializier.h"
#include "engine/platform/Log.h"

namespace Game::Traffic {
namespace {

using GlobalComponent::TypeOf;
using GlobalComponent::Value;
using GlobalComponent::ZarvoSerializier;

bool Finite(const Engine::Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Every point reachable from the list, the list's own first: a text may link to points it never lists,
// and those must be let go too when the graph is refused.
RoadPointList Reachable(const RoadPointList& listed) {
    RoadPointList all;
    std::unordered_set<const RoadPoint*> seen;
    for (const auto& p : listed)
        if (p && seen.insert(p.get()).second) all.push_back(p);
    // The list grows while it is walked, so it is indexed and its size read anew each time; seen
    // keeps cycles from adding a point twice.
    for (size_t i = 0; i < all.size(); ++i)
        for (const RoadLink& link : all[i]->RoadLinks)
            if (link.Link && seen.insert(link.Link.get()).second) all.push_back(link.Link);
    return all;
}

bool Refuse(const std::string& asset, const std::string& why, const RoadPointList& read) {
    Engine::Log::Error(asset + ": not an array of road points (" + why + "); the graph stays empty");
    // Linked points hold each other by shared_ptr, so without this a refused graph with cycles
    // would never be freed.
    ReleaseLinks(Reachable(read));
    return false;
}

} // namespace

void RoadNetworkText::RegisterTypes() {
    TypeOf<RoadPointList>();
}

std::string RoadNetworkText::Write(const RoadPointList& points) {
    RegisterTypes();
    return ZarvoSerializier::JSONSerialize(Value::From(points), kMaxNesting);
}

bool RoadNetworkText::Read(std::string_view text, const std::string& asset, RoadGraph& graph) {
    graph.Clear();
    RegisterTypes();
    const std::string tag = GlobalComponent::Codec<RoadPointList>::Tag();
    // The root's form first, so a text of another kind is named as such and nothing of it is made.
    GlobalComponent::Json root;
    try {
        root = GlobalComponent::ParseLenient(text);
    } catch (const std::exception& e) {
        return Refuse(asset, std::string("not JSON: ") + e.what(), {});
    }
    const auto typeIt = root.is_object() ? root.find("$type") : root.end();
    if (typeIt == root.end() || !typeIt->is_string()) return Refuse(asset, "its root names no type", {});
    if (typeIt->get<std::string>() != tag)
        return Refuse(asset, "its root is a " + typeIt->get<std::string>(), {});
    const auto contentIt = root.find("$content");
    if (contentIt == root.end() || !contentIt->is_array())
        return Refuse(asset, "its root holds no array", {});
    const size_t listedCount = contentIt->size();
    // Drops the parsed tree before the text is decoded a second time; typeIt and contentIt are
    // dead from here on, which is why the count was copied out.
    root = GlobalComponent::Json();

    RoadPointList points = ZarvoSerializier::JSONDeserialize<RoadPointList>(text, kMaxNesting);
    // Compared with the length in the text, so an array of 5 that decodes to 0 points is refused
    // instead of passing as an empty graph.
    if (points.size() != listedCount) return Refuse(asset, "its points do not read as road points", points);

    // Filled completely before links are checked, since a link may name a point later in the
    // array.
    std::unordered_set<const RoadPoint*> listed;
    for (size_t i = 0; i < points.size(); ++i) {
        if (!points[i]) return Refuse(asset, "point " + std::to_string(i) + " is missing", points);
        if (!listed.insert(points[i].get()).second)
            return Refuse(asset, "point " + std::to_string(i) + " is listed twice", points);
    }
    for (size_t i = 0; i < points.size(); ++i) {
        RoadPoint& p = *points[i];
        const std::string where = "point " + std::to_string(i);
        if (!Finite(p.Point)) return Refuse(asset, where + " lies beyond float range", points);
        for (size_t k = 0; k < p.RoadLinks.size(); ++k) {
            const RoadPoint* target = p.RoadLinks[k].Link.get();
            if (!target || !listed.count(target))
                return Refuse(asset, where + " link " + std::to_string(k) + " names no point of the array",
                              points);
        }
    }
    // Repairs wait until nothing can be refused any more, so a low LineCount is only reported for
    // a graph that is kept.
    for (size_t i = 0; i < points.size(); ++i) {
        RoadPoint& p = *points[i];
        if (p.LineCount < 1) {
            Engine::Log::Error(asset + ": point " + std::to_string(i) + " LineCount " +
                               std::to_string(p.LineCount) + " is below 1; read as 1");
            p.LineCount = 1;
        }
        if (!std::isfinite(p.SpeedLimit)) p.SpeedLimit = RoadPoint::NoSpeedLimit;
        for (RoadLink& link : p.RoadLinks)
            if (!std::isfinite(link.SpacerLineWidth)) link.SpacerLineWidth = 0.f;
    }
    graph = RoadGraph(std::move(points));
    return true;
}

} // namespace Game::Traffic
