#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/ConfigMain.h"
#include "app/RunState.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/WavEncoder.h"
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
        RunState::Current().settings = {};
        engine::AudioClip::ClearCache();
    }
    ~AudioFixture() override {
        engine_.reset();
        engine::AudioClip::ClearCache();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    // Writes a silent clip of `seconds` at resource `path` (without extension) and re-indexes.
    void AddClip(const std::string& path, float seconds, std::uint32_t sampleRate = 8000) {
        const std::filesystem::path file = root_ / "assets" / (path + ".wav");
        std::filesystem::create_directories(file.parent_path());
        const std::vector<std::uint8_t> b = engine::WavEncoder::Silence(seconds, sampleRate);
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
        engine::Resources::SetRoot((root_ / "assets").string());
    }

    std::filesystem::path root_;
};

}  // namespace enginetest
