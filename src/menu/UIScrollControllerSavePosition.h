#pragma once

#include <string>
#include <utility>

#include "platform/core/Vec3.h"

// Where a named scroll list was left: the world position of its content.
class UIScrollControllerSavePosition {
public:
    UIScrollControllerSavePosition(std::string name, const engine::Vec3& position)
        : scrollName(std::move(name)), scrollPosition(position) {}

    const std::string& ScrollName() const { return scrollName; }
    void SetScrollName(std::string name) { scrollName = std::move(name); }
    const engine::Vec3& ScrollPosition() const { return scrollPosition; }
    void SetScrollPosition(const engine::Vec3& position) { scrollPosition = position; }

private:
    std::string scrollName;
    engine::Vec3 scrollPosition;
};
