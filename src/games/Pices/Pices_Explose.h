#pragma once

#include "platform/core/Component.h"

// The flash where a stone strikes: a star that pops up and fades, and a puff of grit; then the
// object goes.
class Pices_Explose : public engine::Component {
public:
    static constexpr float kTime = 0.45f;

protected:
    void Start() override;
};
