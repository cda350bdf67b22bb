#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

// Implemented by components that can tell their key state in words (a tooth's look, a
// button's disabled flag), for the automation channel's state dump and for tests.
class Inspectable {
public:
    using State = std::vector<std::pair<std::string, std::string>>;
    virtual ~Inspectable() = default;
    virtual void DescribeState(State& out) const = 0;
};

}  // namespace engine
