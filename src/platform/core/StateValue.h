#pragma once

#include <concepts>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// A value in a component's state dump beyond a word: a flag, a number, a text, a list or a record of
// named values. Records keep their members in the order they were set; setting a key again replaces
// its value in place.
class StateValue {
public:
    enum class Kind { Null, Bool, Number, Text, List, Record };

    StateValue() = default;
    StateValue(bool flag) : kind_(Kind::Bool), flag_(flag) {}
    template <class T>
        requires std::integral<T> && (!std::same_as<T, bool>)
    StateValue(T number) : kind_(Kind::Number), number_(static_cast<double>(number)) {}
    // A float is kept as the shortest decimal that reads back as it: 0.15f is 0.15, not 0.15000000596.
    StateValue(float number) : kind_(Kind::Number), number_(ShortestDecimal(number)) {}
    StateValue(double number) : kind_(Kind::Number), number_(number) {}
    StateValue(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
    StateValue(const char* text) : kind_(Kind::Text), text_(text) {}

    static StateValue List() {
        StateValue v;
        v.kind_ = Kind::List;
        return v;
    }
    static StateValue Record() {
        StateValue v;
        v.kind_ = Kind::Record;
        return v;
    }

    // Appends to a list (a null value becomes an empty list first) and returns the new element; the
    // reference is valid until the list changes again.
    StateValue& Append(StateValue value);
    StateValue& Append();
    // Sets a member of a record (a null value becomes an empty record first) and returns it; the
    // reference is valid until the record changes again.
    StateValue& Set(const std::string& key, StateValue value);
    StateValue& Set(const std::string& key);

    Kind GetKind() const { return kind_; }
    bool Flag() const { return flag_; }
    double Number() const { return number_; }
    const std::string& Text() const { return text_; }
    const std::vector<StateValue>& Items() const { return items_; }
    const std::vector<std::pair<std::string, StateValue>>& Members() const { return members_; }
    // The member of a record, or null when there is none.
    const StateValue* Find(const std::string& key) const;

    static double ShortestDecimal(float number);
    // The same found by printing: the fewest significant digits that read back as the float. What a
    // standard library without floating-point to_chars (the web build's) gives ShortestDecimal.
    static double ShortestDecimalPrinted(float number);

private:
    Kind kind_ = Kind::Null;
    bool flag_ = false;
    double number_ = 0.0;
    std::string text_;
    std::vector<StateValue> items_;
    std::vector<std::pair<std::string, StateValue>> members_;
};

}  // namespace engine
