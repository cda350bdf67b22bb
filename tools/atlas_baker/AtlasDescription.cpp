/*
 * Writes an atlas layout as JSON text by hand and reads it back through nlohmann's parser. The
 * writer builds the string itself, which fixes the key order and keeps one texture per line, and
 * uses the library only to escape strings and print floating-point numbers. The reader looks
 * values up by key, so it depends on neither order nor spacing. Pivot offsets are rounded on the
 * way out and may come back slightly changed.
 */
#include "AtlasDescription.h"

#include <cmath>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>

#include "BakeError.h"

namespace baker {
namespace {

using Json = nlohmann::json;

// Sizes and offsets are written as floats even when whole, so that a reader
// never has to guess from the type whether a number is in units or pixels.
std::string Floats(std::initializer_list<double> values) {
    // Before the first value `out` holds only the bracket, so a length above 1 means a comma is
    // due: {160, 0} becomes [160.0, 0.0].
    std::string out = "[";
    for (double v : values) {
        // -0.0 would read as a sign where there is none.
        out += (out.size() > 1 ? ", " : "") + Json(v == 0.0 ? 0.0 : v).dump();
    }
    return out + "]";
}

// Offsets are quotients and carry binary noise in their last digits
// (-0.042812499999999996); a billionth of a texture's size is far below a pixel.
double Tidy(double value) {
    // For the value above, scaling and rounding give -42812500, and dividing again gives
    // -0.0428125.
    return std::round(value * 1e9) / 1e9;
}

std::string Ints(std::initializer_list<int> values) {
    std::string out = "[";
    for (int v : values) {
        out += (out.size() > 1 ? ", " : "") + std::to_string(v);
    }
    return out + "]";
}

}  // namespace

std::string AtlasDescription::ToJson() const {
    std::string out = "{\n";
    out += "  \"name\": " + Json(name).dump() + ",\n";
    out += "  \"pixelsPerUnit\": " + Json(pixelsPerUnit).dump() + ",\n";
    out += "  \"image\": " + Json(image).dump() + ",\n";
    out += "  \"imageSize\": " + Ints({imageSize.width, imageSize.height}) + ",\n";
    // FromJson fills in the same 2.0 when the key is absent, so the two defaults must change
    // together.
    if (denseScale != 2.0) out += "  \"denseScale\": " + Json(denseScale).dump() + ",\n";
    out += "  \"textures\": [";
    for (std::size_t i = 0; i < textures.size(); ++i) {
        const AtlasTextureEntry& t = textures[i];
        // The separator goes before each entry, because JSON allows no comma after the last one.
        out += i == 0 ? "\n    " : ",\n    ";
        out += "{\"name\": " + Json(t.name).dump() + ", \"id\": " + Json(t.id).dump() +
               ", \"size\": " + Floats({t.size.x, t.size.y}) +
               ", \"pivotOffset\": " + Floats({Tidy(t.pivotOffset.x), Tidy(t.pivotOffset.y)}) +
               ", \"rect\": " + Ints({t.rect.x, t.rect.y, t.rect.width, t.rect.height}) + "}";
    }
    // With no textures the list closes on its own line as [].
    out += textures.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}

AtlasDescription AtlasDescription::FromJson(std::string_view text, std::string_view source) {
    // The last argument turns parse exceptions off; broken syntax then yields a discarded value,
    // tested below.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    auto fail = [&](const std::string& what) -> BakeError {
        return BakeError(std::string(source) + ": " + what);
    };
    if (json.is_discarded() || !json.is_object()) {
        throw fail("not a JSON object");
    }
    // at() and get() throw on a missing key, a short array or a wrong type, and the handler below
    // turns each into a BakeError.
    try {
        AtlasDescription atlas;
        atlas.name = json.at("name").get<std::string>();
        atlas.pixelsPerUnit = json.at("pixelsPerUnit").get<double>();
        atlas.image = json.at("image").get<std::string>();
        atlas.imageSize = {json.at("imageSize").at(0).get<int>(), json.at("imageSize").at(1).get<int>()};
        // The one optional key; a value of the wrong type still throws.
        atlas.denseScale = json.value("denseScale", 2.0);
        for (const nlohmann::json& t : json.at("textures")) {
            AtlasTextureEntry entry;
            entry.name = t.at("name").get<std::string>();
            entry.id = t.at("id").get<std::string>();
            entry.size = {t.at("size").at(0).get<double>(), t.at("size").at(1).get<double>()};
            entry.pivotOffset = {t.at("pivotOffset").at(0).get<double>(), t.at("pivotOffset").at(1).get<double>()};
            const nlohmann::json& r = t.at("rect");
            entry.rect = {r.at(0).get<int>(), r.at(1).get<int>(), r.at(2).get<int>(), r.at(3).get<int>()};
            atlas.textures.push_back(std::move(entry));
        }
        return atlas;
    } catch (const nlohmann::json::exception& e) {
        throw fail(std::string("not an atlas layout (") + e.what() + ")");
    }
}

}  // namespace baker
