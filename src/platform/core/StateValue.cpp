#include "platform/core/StateValue.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine {

double StateValue::ShortestDecimal(float number) {
#if defined(__cpp_lib_to_chars)
    if (!std::isfinite(number)) return number;
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, number);
    double decimal = number;
    std::from_chars(text, written.ptr, decimal);
    return decimal;
#else
    return ShortestDecimalPrinted(number);
#endif
}

double StateValue::ShortestDecimalPrinted(float number) {
    if (!std::isfinite(number)) return number;
    const double exact = static_cast<double>(number);
    // The fewest significant digits that read back as the float. The nearest decimal of a length
    // may miss while one a step beside it reads back: at a power of two the floats below are twice
    // as close as those above.
    double best = exact;
    int digits = 1;
    for (; digits <= 9; ++digits) {
        char text[40];
        std::snprintf(text, sizeof text, "%.*e", digits - 1, exact);
        char* exponentMark = std::strchr(text, 'e');
        const int exponent = std::atoi(exponentMark + 1) - (digits - 1);
        *exponentMark = '\0';
        long long mantissa = 0;
        for (const char* c = text; *c; ++c) {
            if (*c >= '0' && *c <= '9') mantissa = mantissa * 10 + (*c - '0');
        }
        if (exact < 0) mantissa = -mantissa;
        // printf's own rounding is the nearest (ties to even, as to_chars breaks them); a neighbour
        // counts only when that one misses.
        bool found = false;
        for (const long long candidate : {mantissa, mantissa - 1, mantissa + 1}) {
            std::snprintf(text, sizeof text, "%llde%d", candidate, exponent);
            const double value = std::strtod(text, nullptr);
            if (std::strtof(text, nullptr) == number && (!found || std::fabs(value - exact) < std::fabs(best - exact))) {
                best = value;
                found = true;
            }
            if (found && candidate == mantissa) break;
        }
        if (found) break;
    }
    // to_chars writes the fixed form where it is no longer than the scientific one; a whole number
    // with more digits than the shortest then shows all its own digits, so it is the float itself.
    const double magnitude = std::fabs(exact);
    if (magnitude >= 1.0) {
        const int wholeDigits = static_cast<int>(std::floor(std::log10(magnitude))) + 1;
        const int scientificLength = digits + (digits > 1 ? 1 : 0) + 4;  // d.ddde+XX
        if (digits < wholeDigits && wholeDigits <= scientificLength) return exact;
    }
    return best;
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
