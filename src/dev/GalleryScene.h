#pragma once

namespace dev {

// A stage for looking at the tooth characters: a row of six teeth of different bodies, sexes and
// looks walk and fall in, then take turns to hop, jump, eat, pull faces, get dirty and clean,
// leave and come back; they blink by themselves and their eyes follow the
// mouse while its button is held. A tune plays along.
class GalleryScene {
public:
    static constexpr const char* kSceneName = "Gallery";
    static void BuildScene();
};

}  // namespace dev
