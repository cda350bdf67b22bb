// The fuzz targets decode pictures with no engine running: nothing is ever decoded ahead, as
// PictureStore::TakeIfRunning and StandInIfRunning answer without an engine. Stands in for PictureStore.cpp, which
// would bring the whole engine core with it.
#include "platform/render/PictureStore.h"

namespace engine {

std::optional<PictureStore::Result> PictureStore::TakeIfRunning(const std::string&) { return std::nullopt; }

// Nor is a picture ever standing in for one decoded ahead.
std::shared_ptr<Texture> PictureStore::StandInIfRunning(const std::string&, const std::string&) { return nullptr; }

}  // namespace engine
