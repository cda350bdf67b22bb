#pragma once

#include <stdexcept>

namespace baker {

// The one failure the baker reports. Its message names the atlas or the file at
// fault, because it is read in a build log far from the code that threw it.
class BakeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace baker
