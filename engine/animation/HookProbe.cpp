#include "engine/animation/HookProbe.h"

#include "engine/scene/Component.h"

namespace Engine {

// g++ resolves a bound pointer to a virtual member to the final overrider's address.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
namespace {
using MoveFn = void (*)(Component*);
using IKFn = void (*)(Component*, int);

Component& Plain() {
    static Component plain;
    return plain;
}
MoveFn MoveOf(Component& c) {
    return (MoveFn)(c.*(&Component::OnAnimatorMove));
}
IKFn IKOf(Component& c) {
    return (IKFn)(c.*(&Component::OnAnimatorIK));
}
} // namespace

bool OverridesAnimatorMove(Component& c) {
    static const MoveFn base = MoveOf(Plain());
    return MoveOf(c) != base;
}

bool OverridesAnimatorIK(Component& c) {
    static const IKFn base = IKOf(Plain());
    return IKOf(c) != base;
}
#pragma GCC diagnostic pop

} // namespace Engine
