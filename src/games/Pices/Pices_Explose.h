#pragma once

#include "platform/core/Component.h"

// The pop where a ball bumps a piece out: a puff of cloud that swells up and fades; then the
// object goes.
class Pices_Explose : public engine::Component {
public:
    static constexpr float kTime = 0.45f;

protected:
    void Start() override;
};
