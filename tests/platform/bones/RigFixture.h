/*
 * Gives tests a small rig and two atlases built from JSON text held in the code and passed through
 * the engine's own parsers. Control runs from MakeAnimation to TestRig, which hands kTestRig to
 * SkeletonLoader::Parse together with the TestAtlases callback that finds atlases by name. The
 * texts must agree: a texture named in kTestRig has to exist in an atlas that the rig lists.
 * Nothing is cached here, so each call parses again.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/bones/BoneAnimation.h"
#include "platform/bones/SkeletonLoader.h"
#include "platform/core/GameObject.h"
#include "platform/render/TextureAtlas.h"

namespace bonestest {

// Two small atlases laid out by hand: "face" holds the tooth-like pictures, "fruits" one
// picture to swap in from another atlas. Sizes are in art units; the image is 256 x 256.
inline std::shared_ptr<const engine::TextureAtlas> TestAtlas(const std::string& name) {
    std::string json;
    if (name == "face") {
        // At one pixel per unit, each rect has the same width and height as its picture's size:
        // body is 100 x 120 in both. Keep new rects within the 256 x 256 image. _EmptyTexture
        // shares its 2 x 2 pixels with the corner of body.
        json = R"({"name": "face", "pixelsPerUnit": 1, "image": "Images/Atlas/face", "imageSize": [256, 256], "textures": [
            {"name": "_EmptyTexture", "id": "e0", "size": [2, 2], "pivotOffset": [0, 0], "rect": [0, 0, 2, 2]},
            {"name": "body", "id": "b1", "size": [100, 120], "pivotOffset": [0, -0.5], "rect": [0, 0, 100, 120]},
            {"name": "eye", "id": "c2", "size": [20, 20], "pivotOffset": [0, 0], "rect": [100, 0, 20, 20]},
            {"name": "eye_female", "id": "c3", "size": [20, 20], "pivotOffset": [0, 0], "rect": [120, 0, 20, 20]},
            {"name": "mouth_a", "id": "d4", "size": [40, 10], "pivotOffset": [0, 0], "rect": [100, 20, 40, 10]},
            {"name": "mouth_b", "id": "d5", "size": [40, 16], "pivotOffset": [0, 0], "rect": [100, 30, 40, 16]},
            {"name": "mouth_c", "id": "d6", "size": [40, 16], "pivotOffset": [0, 0], "rect": [100, 50, 40, 16]},
            {"name": "hand", "id": "f7", "size": [30, 30], "pivotOffset": [-0.5, 0], "rect": [140, 0, 30, 30]}]})";
    } else if (name == "fruits") {
        // The rig lists this atlas second, but no bone or key in kTestRig names apple, so every
        // picture the rig itself asks for comes from face.
        json = R"({"name": "fruits", "pixelsPerUnit": 1, "image": "Images/Atlas/fruits", "imageSize": [64, 64], "textures": [
            {"name": "apple", "id": "a1", "size": [50, 50], "pivotOffset": [0, 0], "rect": [0, 0, 50, 50]}]})";
    } else {
        // A null result stands for an atlas that can't be found. The loader's fault test relies on
        // it: its rig asks for "nothere" and expects the load to fail.
        return nullptr;
    }
    std::string error;
    return engine::TextureAtlas::Parse(json, error);
}

// The lambda captures nothing, so the returned callback can outlive this call and be copied
// freely.
inline engine::SkeletonLoader::AtlasSource TestAtlases() {
    return [](const std::string& name) { return TestAtlas(name); };
}

// A small tooth-like rig. Clip order matters to the helpers (clip 0 is "Talk").
//   Root
//   +- Body (depth 5)          +- Eye (6)   +- Mouth (7)   +- Skin1 (_EmptyTexture, 8)
//   +- Hand (depth 1, at x 100)
inline const char* kTestRig = R"({
  "name": "tester",
  "atlases": ["face", "fruits"],
  "bones": [
    {"name": "Root"},
    {"name": "Body", "parent": "Root", "texture": "body", "depth": 5},
    {"name": "Eye", "parent": "Body", "position": [0, 50], "texture": "eye", "depth": 6},
    {"name": "Mouth", "parent": "Body", "position": [0, 20], "texture": "mouth_a", "depth": 7},
    {"name": "Skin1", "parent": "Body", "texture": "_EmptyTexture", "depth": 8},
    {"name": "Hand", "parent": "Root", "position": [100, 0], "texture": "hand", "depth": 1}
  ],
  "clips": [
    {"name": "Talk", "fps": 10, "frames": 2, "bones": {
      "Mouth": {"texture": [[0, "mouth_a"], [1, "mouth_b"]], "depth": [[0, 7]]}}},
    {"name": "Walk", "fps": 10, "frames": 10, "wrap": "loop", "bones": {
      "Body": {"position": [[0, [0, 0]], [5, [0, 10]], [10, [0, 0]]]},
      "Hand": {"rotation": [[0, 0], [10, 90]]}},
     "events": [{"frame": 5, "tag": "OnStep"}]},
    {"name": "Jump", "fps": 10, "frames": 4, "bones": {
      "Body": {"position": [[0, [0, 0]], [4, [0, 100]]], "depth": [[0, 5], [2, 9]]}},
     "events": [{"frame": 0, "tag": "OnJumpUp"}, {"frame": 4, "tag": "OnJumpDown"}]},
    {"name": "Blink", "fps": 10, "frames": 4, "bones": {
      "Eye": {"scale": [[0, [1, 1]], [2, [1, 0.25], "smooth"], [4, [1, 1]]], "colour": [[0, "#ffffff"], [4, "#ff000080"]],
              "visible": [[0, true], [3, false]]}}},
    {"name": "Swing", "fps": 10, "frames": 4, "wrap": "pingpong", "bones": {
      "Hand": {"position": [[0, [100, 0]], [4, [140, 0]]]}},
     "events": [{"frame": 4, "tag": "OnTurn"}]},
    {"name": "Hold", "fps": 10, "frames": 2, "wrap": "clamp", "bones": {
      "Hand": {"scale": [[0, 1], [2, 2]]}}, "events": [{"frame": 2, "tag": "OnHeld"}]}
  ]
})";

inline std::shared_ptr<const engine::SkeletonData> TestRig() {
    std::string error;
    auto data = engine::SkeletonLoader::Parse(kTestRig, "tester.json", TestAtlases(), error);
    // Throwing with the loader's own message makes a slip in kTestRig fail the test with its
    // cause, instead of a null rig being dereferenced further on. Callers can therefore use the
    // result without checking it.
    if (!data) throw std::runtime_error(error);
    return data;
}

// An object at the origin showing the test rig, with placeholder materials (nothing is
// loaded from disk).
inline engine::BoneAnimation* MakeAnimation(const std::string& name = "Tooth") {
    engine::GameObject* o = engine::GameObject::Create(name);
    auto* anim = o->AddComponent<engine::BoneAnimation>();
    // Placeholder is what keeps the "Images/Atlas/..." paths in the atlases from being needed: no
    // such pictures have to exist for the tests.
    anim->SetData(TestRig(), engine::BoneAnimation::MaterialSource::Placeholder);
    return anim;
}

}  // namespace bonestest
