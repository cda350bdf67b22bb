/*
 * Turns the JSON text of an atlas layout into a read-only table of named rectangles within one
 * image. Load fetches the text, hands it to Parse and remembers the result under the atlas name.
 * Parse walks the document through small helpers that check one value each and throw LayoutError
 * with the place of the fault; Parse catches it and gives back null with that text. The image size
 * has to be read before the textures, since it bounds their rectangles. Lookups afterwards go from
 * a name or an id through a map to an index in the texture list.
 */
#include "platform/render/TextureAtlas.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/storage/JsonLimits.h"
#include "platform/storage/Resources.h"

namespace engine {

// Only a layout that parsed is remembered. A missing or malformed one is looked up again, and
// logged again, at the next call. The cache keeps its own reference, so a loaded atlas stays in
// memory when its users let go of it.
std::shared_ptr<const TextureAtlas> TextureAtlas::Load(const std::string& name) {
    static std::map<std::string, std::shared_ptr<const TextureAtlas>> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    const std::string path = "Atlases/" + name;
    const auto text = Resources::LoadText(path);
    if (!text) {
        Log::Error(path + " Load Error text");
        return nullptr;
    }
    std::string error;
    auto atlas = Parse(*text, error);
    if (!atlas) {
        Log::Error("Atlas " + path + " is malformed: " + error);
        return nullptr;
    }
    cache[name] = atlas;
    return atlas;
}

namespace {

using Json = nlohmann::json;

// A fault in the layout; its text says where ("texture 3 \"eye\" rect: ...").
struct LayoutError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The largest image side a layout may give: twice the largest atlas the baker makes,
// well inside int arithmetic for every sum of a rectangle's corners.
constexpr int kMaxImageSide = 16384;
// Sizes and pivots are art units and fractions of the size: anything this large is a typo.
constexpr double kMaxUnits = 1e6;

// What a value looked like, kept short so a log line stays one line.
std::string Shown(const Json& value) { return JsonLimits::Shown(value, 40); }

// The result refers into `object`, so the parsed document must outlive it. Testing for an object
// first lets the error tell a value of the wrong kind from a key that is absent.
const Json& Member(const Json& object, const char* key, const std::string& where) {
    if (!object.is_object()) throw LayoutError(where + ": expected an object, found " + Shown(object));
    auto it = object.find(key);
    if (it == object.end()) throw LayoutError(where + ": missing \"" + key + "\"");
    return *it;
}

std::string Text(const Json& value, const std::string& where) {
    if (!value.is_string()) throw LayoutError(where + ": expected a string, found " + Shown(value));
    return value.get<std::string>();
}

// A whole number in [low, high]; checked before it is converted, since a float or a
// huge number would not fit an int.
int Whole(const Json& value, long long low, long long high, const std::string& where) {
    // The JSON library counts an unsigned number as an integer too, so the unsigned case is tested
    // first. Read as a signed number, 18446744073709551615 would become -1; compared unsigned with
    // `high`, it is refused. This needs a `high` of zero or more. A number written as 2.0 is a
    // float and is refused as well.
    bool fits = false;
    long long n = 0;
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        fits = u <= static_cast<std::uint64_t>(high);
        n = fits ? static_cast<long long>(u) : 0;
    } else if (value.is_number_integer()) {
        n = value.get<long long>();
        fits = true;
    } else {
        throw LayoutError(where + ": expected a whole number, found " + Shown(value));
    }
    if (!fits || n < low || n > high) {
        throw LayoutError(where + ": " + Shown(value) + " is outside " + std::to_string(low) + " to " + std::to_string(high));
    }
    return static_cast<int>(n);
}

float Real(const Json& value, double low, double high, const std::string& where) {
    if (!value.is_number()) throw LayoutError(where + ": expected a number, found " + Shown(value));
    const double d = value.get<double>();
    // Written as the negation of "in range" so that a NaN, which fails every comparison, would be
    // refused too.
    if (!(d >= low && d <= high)) {
        throw LayoutError(where + ": " + Shown(value) + " is outside " + Json(low).dump() + " to " + Json(high).dump());
    }
    return static_cast<float>(d);
}

// Checks the length only, which makes indexing up to `size` valid for the caller; the elements
// still go through Whole or Real.
const Json& List(const Json& value, std::size_t size, const std::string& where) {
    if (!value.is_array() || value.size() != size) {
        throw LayoutError(where + ": expected a list of " + std::to_string(size) + " numbers, found " + Shown(value));
    }
    return value;
}

}  // namespace

// The atlas is filled in place and returned only when the whole document has passed; after a fault
// the half-filled one is dropped. `error` is left as it was on success.
std::shared_ptr<const TextureAtlas> TextureAtlas::Parse(const std::string& json, std::string& error) {
    auto atlas = std::make_shared<TextureAtlas>();
    try {
        if (const auto fault = JsonLimits::Fault(json)) throw LayoutError("not valid JSON: " + *fault);
        const Json doc = Json::parse(json);
        atlas->name_ = Text(Member(doc, "name", "the atlas"), "\"name\"");
        atlas->image_ = Text(Member(doc, "image", "the atlas"), "\"image\"");
        atlas->pixelsPerUnit_ = Real(Member(doc, "pixelsPerUnit", "the atlas"), 1e-4, 1e4, "\"pixelsPerUnit\"");
        if (atlas->pixelsPerUnit_ <= 0.0f) throw LayoutError("\"pixelsPerUnit\": must be above 0");
        const Json& imageSize = List(Member(doc, "imageSize", "the atlas"), 2, "\"imageSize\"");
        // A least side of 1 keeps Uv from dividing by zero.
        atlas->imageWidth_ = Whole(imageSize[0], 1, kMaxImageSide, "\"imageSize\" width");
        atlas->imageHeight_ = Whole(imageSize[1], 1, kMaxImageSide, "\"imageSize\" height");
        // The key is optional: without it the scale stays at the 2 set in the class.
        if (const auto dense = doc.find("denseScale"); dense != doc.end()) {
            atlas->denseScale_ = Real(*dense, 1.0, 2.0, "\"denseScale\"");
            // Real lets exactly 1 through, as well as a number so close above 1 that it rounds to
            // 1 as a float. Testing the converted value refuses both.
            if (atlas->denseScale_ <= 1.0f) throw LayoutError("\"denseScale\": must be above 1");
        }
        const Json& textures = Member(doc, "textures", "the atlas");
        if (!textures.is_array()) throw LayoutError("\"textures\": expected a list, found " + Shown(textures));
        for (const Json& t : textures) {
            // Counted from 1 for the message: the texture goes into the list at the end of the
            // loop body, so the first entry is "texture 1" while its slot is 0.
            const std::string index = "texture " + std::to_string(atlas->textures_.size() + 1);
            AtlasTexture tex;
            tex.name = Text(Member(t, "name", index), index + " \"name\"");
            const std::string where = index + " \"" + tex.name + "\"";
            tex.id = Text(Member(t, "id", where), where + " \"id\"");
            const Json& size = List(Member(t, "size", where), 2, where + " \"size\"");
            tex.size = {Real(size[0], 0, kMaxUnits, where + " \"size\""), Real(size[1], 0, kMaxUnits, where + " \"size\"")};
            const Json& pivot = List(Member(t, "pivotOffset", where), 2, where + " \"pivotOffset\"");
            tex.pivotOffset = {Real(pivot[0], -kMaxUnits, kMaxUnits, where + " \"pivotOffset\""),
                               Real(pivot[1], -kMaxUnits, kMaxUnits, where + " \"pivotOffset\"")};
            // The rectangle lies inside the image: every later sum of its corners fits an int.
            const Json& r = List(Member(t, "rect", where), 4, where + " \"rect\"");
            // The corner comes first because it limits the size. In an image 1024 wide, an x of
            // 1000 leaves a width of 0 to 24, and an x of 1024 leaves only 0.
            tex.x = Whole(r[0], 0, atlas->imageWidth_, where + " \"rect\" x");
            tex.y = Whole(r[1], 0, atlas->imageHeight_, where + " \"rect\" y");
            tex.width = Whole(r[2], 0, atlas->imageWidth_ - tex.x, where + " \"rect\" width");
            tex.height = Whole(r[3], 0, atlas->imageHeight_ - tex.y, where + " \"rect\" height");
            // The index this texture gets from the push_back below. The maps hold indexes, which
            // stay right when the growing list moves its elements. A repeated name or id makes
            // emplace report false, and the whole layout is refused.
            const int slot = static_cast<int>(atlas->textures_.size());
            if (!atlas->byName_.emplace(tex.name, slot).second) throw LayoutError(where + ": a second texture of that name");
            if (!atlas->byId_.emplace(tex.id, slot).second) {
                throw LayoutError(where + ": id \"" + tex.id + "\" is already another texture's");
            }
            // Moved last, as the checks and map entries above still read its name and id.
            atlas->textures_.push_back(std::move(tex));
        }
    } catch (const Json::exception& e) {
        // Syntax, and numbers beyond a double ("1e400"), which the reader reports as out of range.
        error = std::string("not valid JSON: ") + e.what();
        return nullptr;
    } catch (const LayoutError& e) {
        error = e.what();
        return nullptr;
    }
    return atlas;
}

// A miss returns a static string, so the reference is valid in that case too.
const std::string& TextureAtlas::GetTextureId(const std::string& name) const {
    static const std::string kNone;
    auto it = byName_.find(name);
    return it == byName_.end() ? kNone : textures_[it->second].id;
}

int TextureAtlas::GetTextureIndex(const std::string& id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? -1 : it->second;
}

// The pointer goes into the atlas's own list, so the caller must keep the atlas alive while using
// it.
const AtlasTexture* TextureAtlas::Find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &textures_[it->second];
}

// The casts keep the division from being a whole-number one. For a 1024 by 512 image, a rectangle
// at 256, 128 of 128 by 64 gives u from 0.25 to 0.375 and v from 0.25 to 0.375. `t` must come from
// this atlas, as its image size is the divisor.
void TextureAtlas::Uv(const AtlasTexture& t, float& u0, float& v0, float& u1, float& v1) const {
    u0 = static_cast<float>(t.x) / imageWidth_;
    v0 = static_cast<float>(t.y) / imageHeight_;
    u1 = static_cast<float>(t.x + t.width) / imageWidth_;
    v1 = static_cast<float>(t.y + t.height) / imageHeight_;
}

}  // namespace engine
