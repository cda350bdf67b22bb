#pragma once

#include <map>
#include <optional>
#include <string>

namespace engine {

// The settings that outlive a run: integers and strings by key, kept in one
// JSON file. Integers and strings live in separate maps, so SetInt("a") and
// SetString("a") hold two values side by side; HasKey and DeleteKey see both.
//
// Every Set and Delete writes the whole file at once, atomically, so the file
// on disk always matches what the last successful write held. A failed write
// is logged and leaves the values in memory; the next write tries again.
//
// File shape (both members optional):
//   { "ints": { "isPlayMusic": 1 }, "strings": { "currentLanguage": "en" } }
// Anything else (bad JSON, a number beyond a double's range, another top-level
// member, a value of the wrong type, an integer outside int's range) makes the whole file count as corrupt: the
// store starts empty, the file is moved aside to "<file>.corrupt" (or
// ".corrupt.1", ".corrupt.2", ... when that name is taken) to be looked at later, and
// one error line is logged. A missing file is an empty store, silently.
//
// Strings are written as UTF-8; bytes that are not valid UTF-8 are stored as
// U+FFFD so that the file stays valid JSON.
//
// Not thread-safe: the game touches its settings from the main thread only.
class SettingsStore {
public:
    // Loads the file at once (see above for a missing or corrupt file). A store kept in memory
    // reads the file but never writes, moves or clears anything beside it: another game owns it.
    explicit SettingsStore(std::string path, bool keepInMemory = false);

    SettingsStore(SettingsStore&&) = default;
    SettingsStore& operator=(SettingsStore&&) = default;
    // Two live objects on one file would overwrite each other's values.
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    const std::string& Path() const { return path_; }

    bool HasKey(const std::string& key) const;
    int GetInt(const std::string& key, int defaultValue) const;
    void SetInt(const std::string& key, int value);
    std::string GetString(const std::string& key, const std::string& defaultValue) const;
    void SetString(const std::string& key, const std::string& value);
    // Removes the key's integer and its string.
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes the file now. False (and an error line) when it could not be
    // written; never throws. A store kept in memory writes nothing and says true.
    bool Save();
    bool KeepsInMemory() const { return keepInMemory_; }

    // The process-wide store of the game's settings. Until SetDefaultPath is
    // called it uses "<data folder>/settings.json". The reference stays valid
    // for the whole run, also across SetDefaultPath.
    static SettingsStore& Default();
    // Points the default store at another file and loads it; values held for
    // the previous file are dropped (they are already on disk).
    static void SetDefaultPath(const std::string& path, bool keepInMemory = false);
    // Makes the default store one kept in memory holding `document` (the file's JSON, as
    // Document gives it), tied to no file: a replay starts from the recorded run's settings and
    // touches no settings file. Nothing when the document is usable, else what is wrong with it
    // (the store is left as it was).
    static std::optional<std::string> SetDefaultDocument(const std::string& document);

    // The values as the file's JSON on one line, as a recording keeps them.
    std::string Document() const;

private:
    void Load();
    // Reads a document into the values; on a fault says what is wrong and leaves them as they were.
    std::optional<std::string> Read(const std::string& text);
    void SetAside(const std::string& fault);

    std::string path_;
    bool keepInMemory_ = false;
    std::map<std::string, int> ints_;
    std::map<std::string, std::string> strings_;
};

}  // namespace engine
