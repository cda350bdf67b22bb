#include "platform/core/StateValue.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

double StateValue::ShortestDecimal(float number) {
    if (!std::isfinite(number)) return number;
    char text[32];
#if defined(__cpp_lib_to_chars)
    const auto written = std::to_chars(text, text + sizeof text, number);
    double decimal = number;
    std::from_chars(text, written.ptr, decimal);
    return decimal;
#else
    // A library without floating-point to_chars (the web build's): the fewest significant digits
    // that read back as the same float, which is the number to_chars writes.
    for (int digits = 1; digits < 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(number));
        if (std::strtof(text, nullptr) == number) return std::strtod(text, nullptr);
    }
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(number));
    return std::strtod(text, nullptr);
#endif
}

StateValue& StateValue::Append(StateValue value) {
    if (kind_ == Kind::Null) kind_ = Kind::List;
    items_.push_back(std::move(value));
    return items_.back();
}

StateValue& StateValue::Set(const std::string& key, StateValue value) {
    if (kind_ == Kind::Null) kind_ = Kind::Record;
    for (auto& [k, v] : members_) {
        if (k == key) {
            v = std::move(value);
            return v;
        }
    }
    members_.emplace_back(key, std::move(value));
    return members_.back().second;
}

StateValue& StateValue::Append() { return Append(StateValue()); }

StateValue& StateValue::Set(const std::string& key) { return Set(key, StateValue()); }

const StateValue* StateValue::Find(const std::string& key) const {
    for (const auto& [k, v] : members_) {
        if (k == key) return &v;
    }
    return nullptr;
}

}  // namespace engine
