#pragma once
// Road points filed by world sector, in the order sectors were first met.
#include <unordered_map>
#include <utility>
#include <vector>

namespace Game::Traffic {

struct RoadPoint;

class SectorIndex {
public:
    using Entry = std::pair<int, std::vector<RoadPoint*>>;

    std::vector<RoadPoint*>& operator[](int sector) {
        auto [it, added] = bySector_.try_emplace(sector, entries_.size());
        if (added) entries_.push_back({sector, {}});
        return entries_[it->second].second;
    }
    // Null when the sector holds no point.
    const std::vector<RoadPoint*>* Find(int sector) const {
        auto it = bySector_.find(sector);
        return it == bySector_.end() ? nullptr : &entries_[it->second].second;
    }
    bool Contains(int sector) const { return bySector_.count(sector) != 0; }
    size_t size() const { return entries_.size(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    void clear() {
        entries_.clear();
        bySector_.clear();
    }

private:
    std::vector<Entry> entries_;
    std::unordered_map<int, size_t> bySector_;
};

} // namespace Game::Traffic
