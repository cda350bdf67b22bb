/*
 * Keeps one process-wide pixel size, 1280 by 720 until SetSize replaces it, and works out the
 * orientation from it on each call.
 */
#include "platform/core/Screen.h"

namespace engine {
namespace {
int gWidth = 1280;
int gHeight = 720;
}  // namespace

int Screen::Width() { return gWidth; }
int Screen::Height() { return gHeight; }

void Screen::SetSize(int width, int height) {
    // Never below 1, so dividing by it is defined.
    gWidth = width > 0 ? width : 1;
    gHeight = height > 0 ? height : 1;
}

Screen::Orientation Screen::GetOrientation() {
    return gHeight > gWidth ? Orientation::Portrait : Orientation::LandscapeLeft;
}

}  // namespace engine
