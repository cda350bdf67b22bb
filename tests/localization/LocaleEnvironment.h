#pragma once

#include <array>
#include <cstdlib>
#include <optional>
#include <string>

// Sets the locale variables for one test and puts the caller's back afterwards.
class LocaleEnvironment {
public:
    static constexpr std::array<const char*, 3> kNames = {"LC_ALL", "LC_MESSAGES", "LANG"};

    LocaleEnvironment() {
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            if (const char* value = std::getenv(kNames[i])) saved_[i] = value;
        }
    }
    ~LocaleEnvironment() {
        for (std::size_t i = 0; i < kNames.size(); ++i) Set(kNames[i], saved_[i]);
    }
    LocaleEnvironment(const LocaleEnvironment&) = delete;
    LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;

    // Null unsets the variable.
    static void Set(const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    // Only LANG set: the usual desktop session.
    static void Only(const char* lang) {
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        Set("LANG", lang ? std::optional<std::string>(lang) : std::nullopt);
    }

private:
    std::array<std::optional<std::string>, 3> saved_;
};
