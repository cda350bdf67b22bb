#pragma once

namespace engine {

// Where a touch is in its life during the current frame. Began and Ended (or Canceled) are each reported in
// exactly one frame; Moved and Stationary fill the frames between.
enum class TouchStage { Began, Moved, Stationary, Ended, Canceled };

}  // namespace engine
