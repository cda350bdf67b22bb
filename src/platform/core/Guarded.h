#pragma once

#include <functional>
#include <utility>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {

// A callback tied to the component that set it: once that component is destroyed (with its
// object or on its own) the call is skipped, so a callback capturing `this` never reaches freed
// memory. A null guard ties it to nothing: the call always runs.
//
//     fade->FadeOut(engine::Guarded(this, [this] { OnShown(); }));
//
// Only for callbacks without a result: a skipped call has no value to give back.
//
// The wrapper holds the guard's id and the call, nothing more: a call capturing `this` alone
// still fits a std::function without a heap block.
template <class F>
auto Guarded(Component* guard, F call) {
    return [guard = Ref<Component>(guard), call = std::move(call)](auto&&... args) mutable {
        if (!guard.Id().IsNull() && !guard) return;  // a null guard ties it to nothing
        call(std::forward<decltype(args)>(args)...);
    };
}

// The same for a callback slot; an empty slot stays empty.
template <class... Args>
std::function<void(Args...)> Guarded(Component* guard, std::function<void(Args...)> call) {
    if (!call) return {};
    return [guard = Ref<Component>(guard), call = std::move(call)](Args... args) {
        if (!guard.Id().IsNull() && !guard) return;
        call(std::forward<Args>(args)...);
    };
}

}  // namespace engine
