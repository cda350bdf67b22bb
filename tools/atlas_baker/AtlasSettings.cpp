/*
 * Reads an atlas.json into a settings object and checks it on the way. The whole text is parsed
 * first, then each key is matched against the known names, and the first bad value or unknown name
 * ends the load with a BakeError. Optional settings that are absent keep the defaults of the
 * struct. Texture names and folder names are checked only for their form here, not against the
 * pictures on disk.
 */
#include "AtlasSettings.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "BakeError.h"

namespace baker {

AtlasSettings AtlasSettings::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        throw BakeError(file.string() + ": cannot read the atlas settings");
    }
    std::stringstream text;
    text << in.rdbuf();
    // Parsing without exceptions keeps nlohmann's own error from escaping; bad syntax shows up as
    // a discarded value instead.
    const nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        throw BakeError(file.string() + ": not a JSON object");
    }

    AtlasSettings settings;
    bool hasPixelsPerUnit = false;
    // nlohmann objects are sorted by key, so with several mistakes the alphabetically first key is
    // the one reported, whatever the order in the file.
    for (const auto& [key, value] : json.items()) {
        if (key == "pixelsPerUnit") {
            // The type test must come first: get<double>() on a string would throw nlohmann's
            // exception, without the file's name.
            if (!value.is_number() || value.get<double>() <= 0.0) {
                throw BakeError(file.string() + ": pixelsPerUnit must be a positive number");
            }
            settings.pixelsPerUnit = value.get<double>();
            hasPixelsPerUnit = true;
        } else if (key == "maxSize") {
            // A number written with a decimal point, such as 4096.0, counts as a float and is
            // refused.
            if (!value.is_number_integer() || value.get<int>() < 2) {
                throw BakeError(file.string() + ": maxSize must be a whole number of at least 2");
            }
            settings.maxSize = value.get<int>();
        } else if (key == "padding") {
            if (!value.is_number_integer() || value.get<int>() < 0 || value.get<int>() > 64) {
                throw BakeError(file.string() + ": padding must be a whole number from 0 to 64");
            }
            settings.padding = value.get<int>();
        } else if (key == "denseScale") {
            // 1 itself is refused and 2 is accepted.
            if (!value.is_number() || !(value.get<double>() > 1.0 && value.get<double>() <= 2.0)) {
                throw BakeError(file.string() + ": denseScale must be a number above 1 and at most 2");
            }
            settings.denseScale = value.get<double>();
        } else if (key == "from") {
            auto bad = [&] {
                return BakeError(file.string() + ": from must map atlas folder names to lists of picture name patterns");
            };
            if (!value.is_object()) throw bad();
            for (const auto& [atlas, patterns] : value.items()) {
                // A slash would make the key a path rather than the name of one folder.
                if (atlas.empty() || atlas.find('/') != std::string::npos || !patterns.is_array() || patterns.empty()) {
                    throw bad();
                }
                std::vector<std::string> names;
                for (const auto& pattern : patterns) {
                    if (!pattern.is_string() || pattern.get<std::string>().empty()) throw bad();
                    names.push_back(pattern.get<std::string>());
                }
                // Atlases arrive sorted by name, while the patterns of each keep the order of
                // their list.
                settings.from.emplace_back(atlas, std::move(names));
            }
        } else if (key == "edgeToEdge") {
            if (!value.is_array()) {
                throw BakeError(file.string() + ": edgeToEdge must be a list of texture names");
            }
            for (const auto& name : value) {
                if (!name.is_string() || name.get<std::string>().empty()) {
                    throw BakeError(file.string() + ": edgeToEdge must be a list of texture names");
                }
                settings.edgeToEdge.push_back(name.get<std::string>());
            }
        } else {
            throw BakeError(file.string() + ": unknown setting \"" + key +
                            "\" (known: pixelsPerUnit, maxSize, padding, denseScale, edgeToEdge, from)");
        }
    }
    // Checked after the loop, so a misspelt pixelsPerUnit is reported as an unknown setting, not
    // as a missing one.
    if (!hasPixelsPerUnit) {
        throw BakeError(file.string() + ": pixelsPerUnit is missing");
    }
    return settings;
}

// Matches the whole name exactly; unlike the entries of `from`, these are not patterns.
bool AtlasSettings::IsEdgeToEdge(const std::string& texture) const {
    return std::find(edgeToEdge.begin(), edgeToEdge.end(), texture) != edgeToEdge.end();
}

}  // namespace baker
