#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/ConfigMain.h"
#include "platform/audio/AudioClip.h"
#include "platform/storage/Resources.h"
#include "platform/storage/SettingsStore.h"
#include "support/EngineTest.h"

namespace enginetest {

// An engine with its own asset folder of silent WAV clips of known lengths and a
// fresh settings file, so sound logic can be tested without the baked library.
class AudioFixture : public EngineTest {
protected:
    AudioFixture() {
        root_ = std::filesystem::temp_directory_path() /
                ("grinwick-audio-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        engine::SettingsStore::SetDefaultPath((root_ / "settings.json").string());
        engine::SettingsStore::Default().DeleteAll();
        ConfigMain::ResetForTests();
        engine::AudioClip::ClearCache();
    }
    ~AudioFixture() override {
        engine_.reset();
        engine::AudioClip::ClearCache();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    // Writes a silent clip of `seconds` at resource `path` (without extension) and re-indexes.
    void AddClip(const std::string& path, float seconds) {
        const std::filesystem::path file = root_ / "assets" / (path + ".wav");
        std::filesystem::create_directories(file.parent_path());
        const std::uint32_t rate = 8000;
        const auto samples = static_cast<std::uint32_t>(seconds * rate + 0.5f);
        std::vector<std::uint8_t> b;
        auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i))); };
        auto u16 = [&](std::uint16_t v) { for (int i = 0; i < 2; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i))); };
        auto tag = [&](const char* t) { b.insert(b.end(), t, t + 4); };
        tag("RIFF"); u32(36 + samples * 2); tag("WAVE");
        tag("fmt "); u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
        tag("data"); u32(samples * 2);
        b.resize(b.size() + samples * 2, 0);
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
        engine::Resources::SetRoot((root_ / "assets").string());
    }

    std::filesystem::path root_;
};

}  // namespace enginetest
