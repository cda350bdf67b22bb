#include "platform/storage/SettingsStore.h"

#include <cerrno>
#include <climits>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/FileIo.h"
#include "platform/storage/JsonLimits.h"

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr const char* kInts = "ints";
constexpr const char* kStrings = "strings";
// A few hundred bytes is what the game writes; anything of megabytes is not a file of ours.
constexpr std::size_t kMaxFileBytes = std::size_t{4} << 20;
// How many ".corrupt.N" names are tried before the bad file is left in place.
constexpr int kMaxAsideNames = 1000;

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Strips nlohmann's "[json.exception.parse_error.101] " prefix: the log line
// should say what is wrong with the file, not which exception said so. Any of
// the reader's exceptions lands here: a syntax fault, but also a number too
// large for a double ("1e400"), which it reports as out of range.
std::string ParseFault(const Json::exception& e) {
    std::string text = e.what();
    if (!text.empty() && text.front() == '[') {
        std::size_t end = text.find("] ");
        if (end != std::string::npos) text.erase(0, end + 2);
    }
    return text;
}

// Reads the parsed document into the two maps; on a fault returns what is
// wrong and leaves the maps untouched.
std::optional<std::string> ReadDocument(const Json& document, std::map<std::string, int>& ints,
                                        std::map<std::string, std::string>& strings) {
    if (!document.is_object()) return std::string("the top level is not an object");

    std::map<std::string, int> newInts;
    std::map<std::string, std::string> newStrings;
    for (const auto& [name, section] : document.items()) {
        if (name != kInts && name != kStrings) return "unexpected member " + Quoted(name);
        if (!section.is_object()) return Quoted(name) + " is not an object";
    }
    if (auto it = document.find(kInts); it != document.end()) {
        for (const auto& [key, value] : it->items()) {
            bool fits = false;
            if (value.is_number_unsigned()) {
                fits = value.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX);
            } else if (value.is_number_integer()) {
                std::int64_t number = value.get<std::int64_t>();
                fits = number >= INT_MIN && number <= INT_MAX;
            } else {
                return "ints " + Quoted(key) + " is not an integer";
            }
            if (!fits) return "ints " + Quoted(key) + " is out of range";
            newInts.emplace(key, value.get<int>());
        }
    }
    if (auto it = document.find(kStrings); it != document.end()) {
        for (const auto& [key, value] : it->items()) {
            if (!value.is_string()) return "strings " + Quoted(key) + " is not a string";
            newStrings.emplace(key, value.get<std::string>());
        }
    }
    ints = std::move(newInts);
    strings = std::move(newStrings);
    return std::nullopt;
}

}  // namespace

namespace {

// Built on first use so that a program which sets its own path never touches
// the data folder's default file.
std::unique_ptr<SettingsStore>& DefaultSlot() {
    static std::unique_ptr<SettingsStore> store;
    return store;
}

}  // namespace

SettingsStore::SettingsStore(std::string path, bool keepInMemory) : path_(std::move(path)), keepInMemory_(keepInMemory) {
    Load();
}

void SettingsStore::Load() {
    ints_.clear();
    strings_.clear();
    if (path_.empty()) return;  // a store of a document, tied to no file
    // What a run killed mid-write left beside the file; the file itself is whole.
    if (!keepInMemory_) FileIo::RemoveStaleTemporaries(path_);

    FileIo::Error error;
    std::optional<std::string> text = FileIo::ReadText(path_, error, kMaxFileBytes);
    if (!text) {
        if (error.code == ENOENT) return;  // a first run: nothing stored yet
        SetAside(error.message);
        return;
    }

    if (std::optional<std::string> fault = Read(*text)) SetAside(*fault);
}

std::optional<std::string> SettingsStore::Read(const std::string& text) {
    if (std::optional<std::string> fault = JsonLimits::Fault(text)) return fault;
    Json document;
    try {
        document = Json::parse(text);
    } catch (const Json::exception& e) {
        return ParseFault(e);
    }
    return ReadDocument(document, ints_, strings_);
}

std::string SettingsStore::Document() const {
    try {
        return Json{{kInts, Json(ints_)}, {kStrings, Json(strings_)}}.dump(-1, ' ', false, Json::error_handler_t::replace);
    } catch (const std::exception&) {
        return "{}";
    }
}

std::optional<std::string> SettingsStore::SetDefaultDocument(const std::string& document) {
    SettingsStore store("", true);
    if (std::optional<std::string> fault = store.Read(document)) return fault;
    std::unique_ptr<SettingsStore>& slot = DefaultSlot();
    if (slot) {
        *slot = std::move(store);
    } else {
        slot = std::make_unique<SettingsStore>(std::move(store));
    }
    return std::nullopt;
}

void SettingsStore::SetAside(const std::string& fault) {
    namespace fs = std::filesystem;
    std::string message = "SettingsStore: " + path_ + " is not a usable settings file (" + fault + "); using defaults";
    if (keepInMemory_) {
        // The file is the other game's to put aside.
        Log::Error(message);
        return;
    }

    std::error_code ec;
    std::string aside;
    for (int n = 0; n <= kMaxAsideNames; ++n) {
        std::string candidate = path_ + ".corrupt" + (n == 0 ? std::string() : "." + std::to_string(n));
        if (!fs::exists(fs::symlink_status(candidate, ec))) {
            aside = std::move(candidate);
            break;
        }
    }
    if (aside.empty()) {
        message += ", and every name to keep it aside is taken";
    } else {
        fs::rename(path_, aside, ec);
        message += ec ? ", and it could not be kept aside as " + aside + ": " + ec.message()
                      : ", kept it as " + aside;
    }
    Log::Error(message);
}

bool SettingsStore::HasKey(const std::string& key) const { return ints_.contains(key) || strings_.contains(key); }

int SettingsStore::GetInt(const std::string& key, int defaultValue) const {
    auto it = ints_.find(key);
    return it == ints_.end() ? defaultValue : it->second;
}

void SettingsStore::SetInt(const std::string& key, int value) {
    ints_[key] = value;
    Save();
}

std::string SettingsStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = strings_.find(key);
    return it == strings_.end() ? defaultValue : it->second;
}

void SettingsStore::SetString(const std::string& key, const std::string& value) {
    strings_[key] = value;
    Save();
}

void SettingsStore::DeleteKey(const std::string& key) {
    ints_.erase(key);
    strings_.erase(key);
    Save();
}

void SettingsStore::DeleteAll() {
    ints_.clear();
    strings_.clear();
    Save();
}

bool SettingsStore::Save() {
    if (keepInMemory_) return true;
    std::string text;
    try {
        Json document = {{kInts, Json(ints_)}, {kStrings, Json(strings_)}};
        text = document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    } catch (const std::exception& e) {
        Log::Error("SettingsStore: cannot encode " + path_ + ": " + e.what());
        return false;
    }
    FileIo::Error error;
    if (!FileIo::WriteAtomic(path_, text, error)) {
        Log::Error("SettingsStore: " + error.message);
        return false;
    }
    return true;
}

SettingsStore& SettingsStore::Default() {
    std::unique_ptr<SettingsStore>& slot = DefaultSlot();
    if (!slot) slot = std::make_unique<SettingsStore>(DataFolder::Path() + "settings.json");
    return *slot;
}

void SettingsStore::SetDefaultPath(const std::string& path, bool keepInMemory) {
    std::unique_ptr<SettingsStore>& slot = DefaultSlot();
    if (slot) {
        // Assign in place so references handed out by Default() stay valid.
        *slot = SettingsStore(path, keepInMemory);
    } else {
        slot = std::make_unique<SettingsStore>(path, keepInMemory);
    }
}

}  // namespace engine
