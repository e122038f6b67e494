#pragma once
// Base of authored list assets (the vehicle colour list among them).
#include <vector>

namespace Game {

template <class T> class BaseListScriptable {
public:
    std::vector<T> m_Details;

    virtual ~BaseListScriptable() = default;
    virtual void OnLoad() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    const T& operator[](int index) const { return m_Details.at(static_cast<size_t>(index)); }
    T& operator[](int index) { return m_Details.at(static_cast<size_t>(index)); }
    int Count() const { return static_cast<int>(m_Details.size()); }
};

} // namespace Game
