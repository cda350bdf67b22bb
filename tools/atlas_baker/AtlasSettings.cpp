#include "AtlasSettings.h"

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
    const nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        throw BakeError(file.string() + ": not a JSON object");
    }

    AtlasSettings settings;
    bool hasPixelsPerUnit = false;
    for (const auto& [key, value] : json.items()) {
        if (key == "pixelsPerUnit") {
            if (!value.is_number() || value.get<double>() <= 0.0) {
                throw BakeError(file.string() + ": pixelsPerUnit must be a positive number");
            }
            settings.pixelsPerUnit = value.get<double>();
            hasPixelsPerUnit = true;
        } else if (key == "maxSize") {
            if (!value.is_number_integer() || value.get<int>() < 2) {
                throw BakeError(file.string() + ": maxSize must be a whole number of at least 2");
            }
            settings.maxSize = value.get<int>();
        } else if (key == "padding") {
            if (!value.is_number_integer() || value.get<int>() < 0 || value.get<int>() > 64) {
                throw BakeError(file.string() + ": padding must be a whole number from 0 to 64");
            }
            settings.padding = value.get<int>();
        } else {
            throw BakeError(file.string() + ": unknown setting \"" + key +
                            "\" (known: pixelsPerUnit, maxSize, padding)");
        }
    }
    if (!hasPixelsPerUnit) {
        throw BakeError(file.string() + ": pixelsPerUnit is missing");
    }
    return settings;
}

}  // namespace baker
