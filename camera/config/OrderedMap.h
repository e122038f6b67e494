#pragma once
// A small map that keeps its keys in insertion order: configuration modes and their parameters are
// shown, blended and written in the order they were built.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Game {

template <class V> class OrderedMap {
public:
    using Entry = std::pair<std::string, V>;

    V* Find(std::string_view key) {
        for (auto& e : entries_)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    const V* Find(std::string_view key) const {
        for (const auto& e : entries_)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    // Replaces the value of a present key in place, else appends.
    V& Insert(std::string key, V value) {
        if (V* v = Find(key)) {
            *v = std::move(value);
            return *v;
        }
        entries_.emplace_back(std::move(key), std::move(value));
        return entries_.back().second;
    }
    bool Erase(std::string_view key) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->first == key) {
                entries_.erase(it);
                return true;
            }
        return false;
    }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    Entry& front() { return entries_.front(); }
    const Entry& front() const { return entries_.front(); }
    Entry& at(size_t i) { return entries_[i]; }
    const Entry& at(size_t i) const { return entries_[i]; }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    void clear() { entries_.clear(); }

private:
    std::vector<Entry> entries_;
};

} // namespace Game
