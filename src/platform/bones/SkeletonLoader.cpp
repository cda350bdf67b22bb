/*
 * Turns the JSON text of a rig into a SkeletonData in which names of atlases, textures, parents
 * and bones have become indices. Parse checks the raw text, builds the JSON document and hands it
 * to a Reader, which takes atlases, then bones, then clips, because each part looks up names in
 * the parts before it. Small typed helpers check and convert single values; they carry a `where`
 * text that grows on the way down, so a fault can say where it sits. Faults travel up as RigError
 * and end in Parse as an error text and a null result. Load adds resource access, logging and a
 * cache by rig name.
 */
#include "platform/bones/SkeletonLoader.h"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <initializer_list>
#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/storage/JsonLimits.h"
#include "platform/storage/Resources.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// A fault in the rig; its text says where ("clip "Open", bone "Jaw": ...").
struct RigError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string Quote(const std::string& s) { return "\"" + s + "\""; }

// What a value looked like, kept short so a fault stays one log line.
std::string Shown(const Json& value) { return JsonLimits::Shown(value, 40); }

// Refuses keys outside `allowed`: a misspelt key would otherwise fall back to a
// default without a word.
void CheckKeys(const Json& object, std::initializer_list<const char*> allowed, const std::string& where) {
    // it.key() throws on anything but an object, so callers run RequireObject first.
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool known = false;
        for (const char* a : allowed) known = known || it.key() == a;
        if (known) continue;
        std::string list;
        for (const char* a : allowed) list += (list.empty() ? "" : ", ") + std::string(a);
        throw RigError(where + ": unknown key " + Quote(it.key()) + " (expected one of " + list + ")");
    }
}

// The result refers into `object` and lives as long as the document does. A key whose value is
// null counts as present; the typed helper that reads it then refuses it.
const Json& Require(const Json& object, const char* key, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) throw RigError(where + ": missing " + Quote(key));
    return *it;
}

// Called for its throw before a value's keys are checked or looked up, which makes sense for
// objects alone.
const Json& RequireObject(const Json& value, const std::string& where) {
    if (!value.is_object()) throw RigError(where + ": must be an object { ... }");
    return value;
}

float Number(const Json& value, const std::string& where) {
    if (!value.is_number()) throw RigError(where + ": expected a number, found " + Shown(value));
    const double d = value.get<double>();
    // The range is tested on the double, before narrowing. 1e7 itself passes, and since it lies
    // below 2^24, whole numbers in range stay exact as floats.
    if (!std::isfinite(d) || std::fabs(d) > 1e7) throw RigError(where + ": number out of range: " + Shown(value));
    return static_cast<float>(d);
}

int Integer(const Json& value, const std::string& where) {
    // Goes by how the number was written: 3 passes, but 3.0 is stored as a floating-point value
    // and refused.
    if (!value.is_number_integer()) throw RigError(where + ": expected a whole number, found " + Shown(value));
    // Above the signed range a number is unsigned and would wrap if read as signed.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > 1000000u) {
        throw RigError(where + ": number out of range: " + Shown(value));
    }
    // Unsigned values are at most 1000000 by now and convert without loss. The lower bound catches
    // negative numbers, which the parser stores as signed.
    const auto i = value.get<long long>();
    if (i < -1000000 || i > 1000000) throw RigError(where + ": number out of range: " + Shown(value));
    return static_cast<int>(i);
}

std::string String(const Json& value, const std::string& where) {
    if (!value.is_string()) throw RigError(where + ": expected a string, found " + Shown(value));
    return value.get<std::string>();
}

bool Boolean(const Json& value, const std::string& where) {
    // 0 and 1 are numbers here, not booleans, and are refused.
    if (!value.is_boolean()) throw RigError(where + ": expected true or false, found " + Shown(value));
    return value.get<bool>();
}

Vec2 Pair(const Json& value, const std::string& where) {
    if (!value.is_array() || value.size() != 2) throw RigError(where + ": expected two numbers [x, y], found " + Shown(value));
    return {Number(value[0], where), Number(value[1], where)};
}

// A scale is [x, y] or one number for both.
Vec2 ScaleValue(const Json& value, const std::string& where) {
    // A single 2 becomes {2, 2}; anything that is not a number is left for Pair to check.
    if (value.is_number()) {
        const float s = Number(value, where);
        return {s, s};
    }
    return Pair(value, where);
}

// Returns 0 to 15 for a digit in either case ('b' and 'B' give 11) and -1 for any other character,
// which the caller must test before using the value.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#rrggbb", "#rrggbbaa" or [r, g, b] / [r, g, b, a] with channels 0..1.
Rgba Colour(const Json& value, const std::string& where) {
    if (value.is_string()) {
        const std::string s = value.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            // The fourth channel starts at 1, so "#rrggbb" comes out opaque.
            float c[4] = {1, 1, 1, 1};
            bool ok = true;
            // Steps over the digit pairs after the '#': i is 0, 2, 4 for seven characters and also
            // 6 for nine, so i + 2 stays inside the string. In "#ff8000", i = 2 reads "80", which
            // is 8 * 16 + 0 = 128, and stores 128 / 255, about 0.502, in c[1].
            for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
                const int hi = HexDigit(s[i + 1]);
                const int lo = HexDigit(s[i + 2]);
                ok = ok && hi >= 0 && lo >= 0;
                if (ok) c[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
            }
            // Once a bad digit has cleared `ok` it stays false, and the string drops to the throw
            // at the end, as one of the wrong length does.
            if (ok) return {c[0], c[1], c[2], c[3]};
        }
    } else if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        // The size test above keeps the loop within these four slots; with three numbers the alpha
        // stays 1.
        float c[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < value.size(); ++i) {
            c[i] = Number(value[i], where);
            // Two hex digits cannot leave 0 to 1, but free numbers can, so this form needs its own
            // check.
            if (c[i] < 0.0f || c[i] > 1.0f) throw RigError(where + ": colour channels go from 0 to 1, found " + Shown(value));
        }
        return {c[0], c[1], c[2], c[3]};
    }
    throw RigError(where + ": expected a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a], found " + Shown(value));
}

// Names must match exactly, including case; an unknown one is a fault and does not fall back to
// linear.
Curve CurveValue(const Json& value, const std::string& where) {
    const std::string s = String(value, where);
    if (s == "linear") return Curve::Linear;
    if (s == "step") return Curve::Step;
    if (s == "smooth") return Curve::Smooth;
    if (s == "in") return Curve::EaseIn;
    if (s == "out") return Curve::EaseOut;
    throw RigError(where + ": unknown curve " + Quote(s) + " (expected linear, step, smooth, in or out)");
}

// Holds the state of reading one rig and serves for a single Read: boneAtlas_ grows in step with
// the rig's bones and is not cleared, so a new rig needs a new Reader.
class Reader {
public:
    Reader(const SkeletonLoader::AtlasSource& source) : source_(source) {}

    std::shared_ptr<SkeletonData> Read(const Json& doc) {
        RequireObject(doc, "the rig");
        CheckKeys(doc, {"name", "atlases", "bones", "clips"}, "the rig");
        auto data = std::make_shared<SkeletonData>();
        // The helpers fill the rig through this plain pointer while `data` owns it. When one of
        // them throws, the half-built rig is freed as `data` goes out of scope.
        data_ = data.get();
        data->name = String(Require(doc, "name", "the rig"), "\"name\"");
        ReadAtlases(Require(doc, "atlases", "the rig"));
        const Json& bones = Require(doc, "bones", "the rig");
        if (!bones.is_array() || bones.empty()) throw RigError("\"bones\": expected a list of at least one bone");
        for (const Json& b : bones) ReadBone(b);
        // A rig may leave out "clips" or give an empty list, but a key that is present must hold a
        // list; null is refused.
        if (auto it = doc.find("clips"); it != doc.end()) {
            if (!it->is_array()) throw RigError("\"clips\": expected a list of clips");
            for (const Json& c : *it) ReadClip(c);
        }
        return data;
    }

private:
    // The order of the list fixes the slot numbers that TextureRef::atlas holds, and slot 0 is the
    // default for bones. An empty list is accepted; a texture named in such a rig is then a fault.
    void ReadAtlases(const Json& list) {
        if (!list.is_array()) throw RigError("\"atlases\": expected a list of atlas names");
        for (const Json& a : list) {
            const std::string name = String(a, "\"atlases\"");
            // FindAtlas returns the first match, so a second slot of the same name could not be
            // reached by name.
            if (FindAtlas(name) >= 0) throw RigError("\"atlases\": " + Quote(name) + " is listed twice");
            // Calling an empty std::function would throw, so a missing source is treated like an
            // atlas that was not found.
            auto atlas = source_ ? source_(name) : nullptr;
            if (!atlas) throw RigError("atlas " + Quote(name) + " could not be loaded");
            data_->atlases.push_back(std::move(atlas));
        }
    }

    int FindAtlas(const std::string& name) const {
        for (std::size_t i = 0; i < data_->atlases.size(); ++i) {
            // Compares with the name the loaded atlas reports, not with the text written in the
            // rig's list.
            if (data_->atlases[i]->Name() == name) return static_cast<int>(i);
        }
        return -1;
    }

    // A texture value: "name" in `defaultAtlas`, or ["atlas", "name"].
    TextureRef Texture(const Json& value, int defaultAtlas, const std::string& where) {
        int atlas = defaultAtlas;
        std::string name;
        // An array of any other length goes to String below, which refuses it.
        if (value.is_array() && value.size() == 2) {
            const std::string atlasName = String(value[0], where);
            atlas = FindAtlas(atlasName);
            if (atlas < 0) throw RigError(where + ": atlas " + Quote(atlasName) + " is not in the rig's \"atlases\"");
            name = String(value[1], where);
        } else {
            name = String(value, where);
        }
        // Still negative only when the default was -1, meaning an empty atlas list; an unknown
        // named atlas has already thrown. The test also guards the index on the next line.
        if (atlas < 0) throw RigError(where + ": the rig lists no atlas for texture " + Quote(name));
        const auto& a = *data_->atlases[static_cast<std::size_t>(atlas)];
        // The index counts within this one atlas, so it is returned together with the atlas slot.
        // A negative index means the atlas lacks the name, hence a returned TextureRef is always
        // Valid().
        const int index = a.GetTextureIndex(a.GetTextureId(name));
        if (index < 0) throw RigError(where + ": texture " + Quote(name) + " is missing from atlas " + Quote(a.Name()));
        return {atlas, index};
    }

    void ReadBone(const Json& b) {
        // Until the name is known, messages count bones from 1, as in "bone 3"; after that they
        // use the name.
        const std::string index = "bone " + std::to_string(data_->bones.size() + 1);
        RequireObject(b, index);
        const std::string name = String(Require(b, "name", index), index + " \"name\"");
        const std::string where = "bone " + Quote(name);
        CheckKeys(b, {"name", "parent", "position", "rotation", "scale", "sprite", "atlas", "texture", "depth", "colour", "visible"},
                  where);
        // Parents and clip tracks refer to bones by name, so a name must lead to exactly one bone.
        if (data_->FindBone(name) >= 0) throw RigError(where + ": a second bone of that name");
        BoneData bone;
        bone.name = name;
        // Matches the bone's place in the list because the bone is appended at the end of this
        // method; nothing may be added to the list in between.
        bone.index = static_cast<int>(data_->bones.size());
        if (auto it = b.find("parent"); it != b.end()) {
            const std::string parent = String(*it, where + " \"parent\"");
            // The list holds only the bones read so far, without this one. Naming itself or a
            // later bone is therefore refused, which keeps parents in front of their children and
            // rules out cycles.
            bone.parent = data_->FindBone(parent);
            if (bone.parent < 0) throw RigError(where + ": parent " + Quote(parent) + " is not a bone listed before it");
        }
        // From here on, a key that is left out keeps the value BoneData starts with.
        if (auto it = b.find("position"); it != b.end()) bone.position = Pair(*it, where + " \"position\"");
        if (auto it = b.find("rotation"); it != b.end()) bone.rotation = Number(*it, where + " \"rotation\"");
        if (auto it = b.find("scale"); it != b.end()) bone.scale = ScaleValue(*it, where + " \"scale\"");
        if (auto it = b.find("sprite"); it != b.end()) {
            const std::string w = where + " \"sprite\"";
            RequireObject(*it, w);
            CheckKeys(*it, {"position", "rotation", "scale"}, w);
            if (auto p = it->find("position"); p != it->end()) bone.sprite.position = Pair(*p, w + " \"position\"");
            if (auto p = it->find("rotation"); p != it->end()) bone.sprite.rotation = Number(*p, w + " \"rotation\"");
            if (auto p = it->find("scale"); p != it->end()) bone.sprite.scale = ScaleValue(*p, w + " \"scale\"");
        }
        // Plain texture names refer to the first listed atlas unless "atlas" picks another; -1
        // stands for a rig without atlases. "atlas" is useful without "texture" too, since the
        // bone's texture keys in clips also go by it.
        int atlas = data_->atlases.empty() ? -1 : 0;
        if (auto it = b.find("atlas"); it != b.end()) {
            const std::string atlasName = String(*it, where + " \"atlas\"");
            atlas = FindAtlas(atlasName);
            if (atlas < 0) throw RigError(where + ": atlas " + Quote(atlasName) + " is not in the rig's \"atlases\"");
        }
        if (auto it = b.find("texture"); it != b.end()) bone.texture = Texture(*it, atlas, where + " \"texture\"");
        if (auto it = b.find("depth"); it != b.end()) bone.depth = Integer(*it, where + " \"depth\"");
        if (auto it = b.find("colour"); it != b.end()) bone.color = Colour(*it, where + " \"colour\"");
        if (auto it = b.find("visible"); it != b.end()) bone.visible = Boolean(*it, where + " \"visible\"");
        // Added for each bone, even one without a texture, so that boneAtlas_ can be indexed by
        // bone index.
        boneAtlas_.push_back(atlas);
        data_->bones.push_back(std::move(bone));
    }

    // Reads [[frame, value], [frame, value, "curve"], ...] with frames inside the clip and
    // strictly increasing.
    template <class T, class F>
    KeyTrack<T> Keys(const Json& list, const ClipData& clip, const std::string& where, F value) {
        // An empty list is a fault; a property that is not animated is left out of the track
        // instead.
        if (!list.is_array() || list.empty()) throw RigError(where + ": expected a list of keys [frame, value]");
        KeyTrack<T> keys;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string w = where + " key " + std::to_string(i + 1);
            const Json& k = list[i];
            if (!k.is_array() || k.size() < 2 || k.size() > 3) throw RigError(w + ": expected [frame, value] or [frame, value, \"curve\"]");
            Keyframe<T> key;
            key.frame = Number(k[0], w + " frame");
            // Both ends are allowed, so a clip of 24 frames takes keys from 0 to 24. Frames may be
            // fractional, such as 2.5, and the first key need not be at 0.
            if (key.frame < 0.0f || key.frame > static_cast<float>(clip.frames)) {
                throw RigError(w + ": frame " + Shown(k[0]) + " is outside the clip's frames 0 to " + std::to_string(clip.frames));
            }
            // Equal frames are refused as well. The comparison is between floats, so 99999.999 and
            // 100000 round to the same frame and count as equal.
            if (!keys.empty() && key.frame <= keys.back().frame) {
                throw RigError(w + ": frame " + Shown(k[0]) + " does not come after the key before it");
            }
            // `value` converts the second element to T and throws RigError itself, using the text
            // in w to name the key.
            key.value = value(k[1], w);
            if (k.size() == 3) key.curve = CurveValue(k[2], w + " curve");
            keys.push_back(std::move(key));
        }
        return keys;
    }

    // Reads the clip's length before its tracks and events, which are checked against clip.frames,
    // and appends the clip only once all of it has been read.
    void ReadClip(const Json& c) {
        const std::string index = "clip " + std::to_string(data_->clips.size() + 1);
        RequireObject(c, index);
        ClipData clip;
        clip.name = String(Require(c, "name", index), index + " \"name\"");
        const std::string where = "clip " + Quote(clip.name);
        CheckKeys(c, {"name", "fps", "frames", "wrap", "bones", "events"}, where);
        if (data_->FindClip(clip.name) >= 0) throw RigError(where + ": a second clip of that name");
        if (auto it = c.find("fps"); it != c.end()) clip.fps = Number(*it, where + " \"fps\"");
        // Stands outside the `if` so that it covers the default as well as a value from the file.
        if (clip.fps <= 0.0f || clip.fps > 240.0f) throw RigError(where + ": \"fps\" must be above 0 and at most 240");
        clip.frames = Integer(Require(c, "frames", where), where + " \"frames\"");
        // The upper limit also keeps the length exact when it is converted to float for the frame
        // checks.
        if (clip.frames < 1 || clip.frames > 100000) throw RigError(where + ": \"frames\" must be at least 1 and at most 100000");
        if (auto it = c.find("wrap"); it != c.end()) {
            const std::string w = String(*it, where + " \"wrap\"");
            if (w == "once") clip.wrap = WrapMode::Once;
            else if (w == "loop") clip.wrap = WrapMode::Loop;
            else if (w == "pingpong") clip.wrap = WrapMode::PingPong;
            else if (w == "clamp") clip.wrap = WrapMode::ClampForever;
            else throw RigError(where + ": unknown wrap " + Quote(w) + " (expected once, loop, pingpong or clamp)");
        }
        if (auto it = c.find("bones"); it != c.end()) {
            RequireObject(*it, where + " \"bones\"");
            // Json keeps an object's keys sorted and unique, so tracks come out in order of bone
            // name, not file order, and a bone has at most one track in a clip.
            for (auto b = it->begin(); b != it->end(); ++b) clip.tracks.push_back(ReadTrack(b.key(), b.value(), clip, where));
        }
        if (auto it = c.find("events"); it != c.end()) {
            if (!it->is_array()) throw RigError(where + " \"events\": expected a list of {\"frame\", \"tag\"}");
            for (std::size_t i = 0; i < it->size(); ++i) {
                const std::string w = where + " event " + std::to_string(i + 1);
                const Json& e = (*it)[i];
                RequireObject(e, w);
                CheckKeys(e, {"frame", "tag"}, w);
                ClipEvent event;
                event.frame = Number(Require(e, "frame", w), w + " \"frame\"");
                if (event.frame < 0.0f || event.frame > static_cast<float>(clip.frames)) {
                    // Require has already found "frame", which the [] of a const object relies on.
                    throw RigError(w + ": frame " + Shown(e["frame"]) + " is outside the clip's frames 0 to " +
                                   std::to_string(clip.frames));
                }
                event.tag = String(Require(e, "tag", w), w + " \"tag\"");
                clip.events.push_back(std::move(event));
            }
            // Unlike keys, events may be listed in any order. Those on the same frame keep their
            // file order: frames 5 "a", 2 "b", 5 "c" become b, a, c.
            std::stable_sort(clip.events.begin(), clip.events.end(),
                             [](const ClipEvent& a, const ClipEvent& b) { return a.frame < b.frame; });
        }
        data_->clips.push_back(std::move(clip));
    }

    BoneTrack ReadTrack(const std::string& boneName, const Json& t, const ClipData& clip, const std::string& clipWhere) {
        const std::string where = clipWhere + ", bone " + Quote(boneName);
        BoneTrack track;
        // All bones are read by now, so a track may name any of them. The check below must come
        // before boneAtlas_ is indexed with the result.
        track.bone = data_->FindBone(boneName);
        if (track.bone < 0) throw RigError(where + ": unknown bone");
        RequireObject(t, where);
        CheckKeys(t, {"position", "rotation", "scale", "texture", "colour", "depth", "visible"}, where);
        // A plain name in a texture key means the bone's own atlas, which need not be the rig's
        // first.
        const int atlas = boneAtlas_[static_cast<std::size_t>(track.bone)];
        // In each of these blocks Keys checks the list and its frames, while the lambda converts a
        // single value to the track's type.
        if (auto it = t.find("position"); it != t.end()) {
            track.position = Keys<Vec2>(*it, clip, where + " position", [](const Json& v, const std::string& w) { return Pair(v, w); });
        }
        // Rotations are kept as written, without wrapping: 370 stays 370 and does not become 10.
        if (auto it = t.find("rotation"); it != t.end()) {
            track.rotation = Keys<float>(*it, clip, where + " rotation", [](const Json& v, const std::string& w) { return Number(v, w); });
        }
        if (auto it = t.find("scale"); it != t.end()) {
            track.scale = Keys<Vec2>(*it, clip, where + " scale", [](const Json& v, const std::string& w) { return ScaleValue(v, w); });
        }
        if (auto it = t.find("texture"); it != t.end()) {
            // Captures by reference, which holds because Keys calls the lambda before it returns
            // and does not keep it.
            track.texture = Keys<TextureRef>(*it, clip, where + " texture",
                                             [&](const Json& v, const std::string& w) { return Texture(v, atlas, w); });
        }
        if (auto it = t.find("colour"); it != t.end()) {
            track.color = Keys<Rgba>(*it, clip, where + " colour", [](const Json& v, const std::string& w) { return Colour(v, w); });
        }
        if (auto it = t.find("depth"); it != t.end()) {
            track.depth = Keys<int>(*it, clip, where + " depth", [](const Json& v, const std::string& w) { return Integer(v, w); });
        }
        if (auto it = t.find("visible"); it != t.end()) {
            track.visible = Keys<bool>(*it, clip, where + " visible", [](const Json& v, const std::string& w) { return Boolean(v, w); });
        }
        return track;
    }

    // A reference, not a copy: the source must outlive the Reader, as Parse's parameter does.
    const SkeletonLoader::AtlasSource& source_;
    // Set by Read, which owns the rig; the other methods need it and must not run earlier.
    SkeletonData* data_ = nullptr;
    std::vector<int> boneAtlas_;  // the atlas each bone's plain texture names refer to
};

}  // namespace

// Writes `error` only on failure and leaves it untouched on success, so the null result is what
// tells the two apart. It neither logs nor caches; Load does both.
std::shared_ptr<const SkeletonData> SkeletonLoader::Parse(const std::string& text, const std::string& file,
                                                          const AtlasSource& atlases, std::string& error) {
    // Runs on the raw text, so text with such a fault never reaches the parser.
    if (const auto fault = JsonLimits::Fault(text)) {
        error = file + ": not valid JSON: " + *fault;
        return nullptr;
    }
    Json doc;
    try {
        doc = Json::parse(text);
    } catch (const Json::exception& e) {
        // Syntax, and numbers beyond a double ("1e400"), which the reader reports as out of range.
        error = file + ": not valid JSON: " + e.what();
        return nullptr;
    }
    // Kept apart from the parsing above so that a fault in the rig's content is not reported as
    // invalid JSON.
    try {
        return Reader(atlases).Read(doc);
    } catch (const RigError& e) {
        error = file + ": " + e.what();
    } catch (const std::exception& e) {
        // Takes other standard exceptions, such as one thrown by the atlas source or a failed
        // allocation, so that they too end as a message and null.
        error = file + ": " + e.what();
    }
    return nullptr;
}

std::shared_ptr<const SkeletonData> SkeletonLoader::Load(const std::string& name) {
    // Holds its rigs until the program ends. The map has no lock, so calls must not overlap on
    // different threads.
    static std::map<std::string, std::shared_ptr<const SkeletonData>> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    // The resource path carries no extension; ".json" is added further down, just for the name in
    // messages.
    const std::string path = "Rigs/" + name;
    const auto text = Resources::LoadText(path);
    if (!text) {
        Log::Error("Rig " + path + " is missing");
        return nullptr;
    }
    std::string error;
    auto data = Parse(*text, name + ".json", [](const std::string& atlas) { return TextureAtlas::Load(atlas); }, error);
    if (!data) {
        Log::Error("Rig " + error);
        return nullptr;
    }
    // Only a rig that was read in full is stored. After a failure the next call for that name
    // tries again and logs again.
    cache[name] = data;
    return data;
}

}  // namespace engine
