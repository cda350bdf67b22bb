// The text tables: any bytes give a table; every key it holds is non-empty.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "localization/Localization.h"
#include "platform/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    Localization::Dictionary table;
    Localization::ReadTable(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz", table);
    for (const auto& [key, value] : table) {
        if (key.empty() || key.find('"') != std::string_view::npos || value.find('"') != std::string_view::npos) std::abort();
    }
    return 0;
}
