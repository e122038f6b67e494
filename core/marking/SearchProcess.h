#pragma once
// Marks on screen the nearest handed-out pooled objects that carry a T and pass a condition.
// The candidate array is made once; a pass walks the pool's handed-out objects, sorts at most
// C_ARRAY_SIZE of them and points the markers at the nearest accepted ones.
#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/marking/DistanceComparer.h"
#include "core/marking/ISeachProcess.h"
#include "core/marking/PlayerLocator.h"
#include "core/pool/PoolManager.h"
#include "ui/marks/UIMarkManager.h"

namespace Game {

template <class T> class SearchProcess : public ISeachProcess {
public:
    static constexpr int C_ARRAY_SIZE = 200;
    using Predicate = std::function<bool(T*)>;
    using Mark = std::shared_ptr<GlobalComponent::MarkContainer>;

    int countMarks = 10;
    std::string markType = "Kill";
    Predicate Condition;

    SearchProcess() : Condition(DefaultCondition) {}
    explicit SearchProcess(Predicate condition)
        : Condition(condition ? std::move(condition) : DefaultCondition) {}

    static bool DefaultCondition(T*) { return true; }

    void Initialize() override {
        comparer = DistanceComparer<T>();
        m_Founded.assign(C_ARRAY_SIZE, nullptr);
        containersMarks.clear();
        auto* marks = GlobalComponent::UIMarkManager::Instance();
        // A slot stays empty when the manager is missing or cannot make the type; the search skips it.
        for (int i = 0; i < countMarks; ++i)
            containersMarks.push_back(marks ? marks->AddDinamicMark(nullptr, markType) : nullptr);
    }

    void Processing() override {
        const int n = PoolManager::Instance().GetItemInUse<T>(std::span<T*>(m_Founded));
        size_t index = 0;
        if (n > 0) {
            comparer.playerPosition = FindPlayerPosition(playerLocator);
            std::sort(m_Founded.begin(), m_Founded.begin() + n,
                      [this](const T* a, const T* b) { return comparer.Compare(a, b) < 0; });
            for (int i = 0; i < n && index < containersMarks.size(); ++i) {
                T* candidate = m_Founded[static_cast<size_t>(i)];
                if (!Condition(candidate)) continue;
                if (const Mark& mark = containersMarks[index]) mark->SetTarget(&candidate->transform());
                ++index;
            }
        }
        for (; index < containersMarks.size(); ++index)
            if (const Mark& mark = containersMarks[index]) mark->SetTarget(nullptr);
    }

    void Release() override {
        if (!GlobalComponent::UIMarkManager::InstanceExist()) return;
        for (const Mark& mark : containersMarks)
            GlobalComponent::UIMarkManager::Instance()->RemoveDinamicMarks(mark);
    }

    const std::vector<Mark>& Marks() const { return containersMarks; }

private:
    std::vector<T*> m_Founded;
    std::vector<Mark> containersMarks;
    DistanceComparer<T> comparer;
    Engine::Ref<Engine::Component> playerLocator;
};

} // namespace Game
