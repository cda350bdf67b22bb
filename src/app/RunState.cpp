#include "app/RunState.h"

#include "app/StoreInterface.h"

namespace {

RunState* inUse = nullptr;

}  // namespace

RunState::RunState() = default;
RunState::~RunState() {
    if (inUse == this) inUse = nullptr;
}

void RunState::Reset() {
    settings = {};
    layout = {};
    flow = {};
    sound = {};
    popUps = {};
    parts_.clear();
    texts = {};
    images = {};
    store = {};
    faces = {};
}

RunState& RunState::Current() {
    if (inUse) return *inUse;
    // Made at the first use and never destroyed: a test program's services reach it until the very end.
    static RunState* own = new RunState();
    return *own;
}

void RunState::Use(RunState* run) { inUse = run; }
