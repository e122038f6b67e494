#pragma once
// Runs one search on a slow timer from its object's physics step and lets the search free its
// markers when the object goes.
#include <memory>
#include <optional>

#include "core/marking/ISeachProcess.h"
#include "core/timing/SlowUpdateProc.h"
#include "engine/scene/Component.h"

namespace Game {

class SearchProcessing : public Engine::Component {
    VANTAGE_COMPONENT("SearchProcessing")
public:
    static constexpr float UpdateInterval = 0.3f;

    // Set by the creator before Init.
    std::unique_ptr<ISeachProcess> process;

    void Init();
    bool IsInit() const { return isInit; }

    void OnPhysicsStep() override;
    void OnDestroy() override;

private:
    std::optional<SlowUpdateProc> updateProcess;
    bool isInit = false;
};

} // namespace Game
