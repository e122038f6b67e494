#pragma once
// Code attached to a state in controller data ("behaviours": ["TypeName"] or [{"type": ..., "fields":
// {...}}]). Each animator gets its own instances. Calls come in the order enter, update (every animator
// update while the state plays, also while it fades in or out), exit.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimatorStateInfo.h"
#include "engine/scene/ComponentType.h"

namespace Engine {

class Animator;

class AnimatorStateBehaviour {
public:
    virtual ~AnimatorStateBehaviour() = default;
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
};

// Types by name. A type with a Describe(B&) gets its authored fields read from the data.
class StateBehaviourRegistry {
public:
    using Factory = std::function<std::unique_ptr<AnimatorStateBehaviour>(const nlohmann::json& fields)>;

    template <class T> static void Register(std::string name) {
        Add(std::move(name), [](const nlohmann::json& fields) -> std::unique_ptr<AnimatorStateBehaviour> {
            auto b = std::make_unique<T>();
            if constexpr (Describable<T>) {
                if (!fields.is_null()) {
                    FieldReadContext ctx;
                    FieldCodec<T>::Read(*b, fields, ctx);
                }
            }
            return b;
        });
    }
    // Null when the name is not registered; throws std::invalid_argument on bad fields.
    static std::unique_ptr<AnimatorStateBehaviour> Create(std::string_view name,
                                                          const nlohmann::json& fields);
    static bool Has(std::string_view name);

private:
    static void Add(std::string name, Factory factory);
};

} // namespace Engine
