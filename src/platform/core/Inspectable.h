#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/StateValue.h"

namespace engine {

// Implemented by components that can tell their key state (a tooth's look, a button's disabled flag),
// for the automation channel's state dump and for tests. Both forms go into the component's one
// "state" record: the pairs as texts first, then the members of the richer form, which wins where a
// key is given both ways.
class Inspectable {
public:
    using State = std::vector<std::pair<std::string, std::string>>;
    virtual ~Inspectable() = default;
    // Key state in words.
    virtual void DescribeState(State& out) const { (void)out; }
    // Numbers, flags, lists and records, for what words would blur (positions, counters, the teeth of
    // a round). `out` is a record.
    virtual void DescribeValues(StateValue& out) const { (void)out; }
};

}  // namespace engine
