/*
 * Sets up the camera and director for the look sheet, and drives that director to save every page
 * as a picture. WritePages needs the scene to be running already: for each page it calls ShowPage,
 * runs frames through the caller's callback until the director is Ready, then captures and writes.
 * It stops at the first failure, leaving the files written so far in the folder.
 */
#include "dev/LookSheetScene.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "app/SkinRegistry.h"
#include "dev/LookSheetDirector.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/PngWriter.h"

namespace dev {

void LookSheetScene::BuildScene() {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetPosition({0, 0, -100});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // The orthographic size is half the visible height: 1280 shows all 2560 units of the page.
    camera->SetOrthographicSize(LookSheetDirector::kHeight / 2.0f);
    camera->SetBackgroundColor({0.99f, 0.97f, 0.93f, 1.0f});
    // Comes before the director is added, so that the registry exists when the first teeth are
    // created.
    app::EnsureSkinRegistry();
    cameraObject->AddComponent<LookSheetDirector>();
}

bool LookSheetScene::WritePages(const std::string& folder, const Capture& capture, const RunFrame& runFrame) {
    LookSheetDirector* director = LookSheetDirector::Instance();
    if (!director) {
        engine::Log::Error("Look sheet: the scene is not shown");
        return false;
    }
    std::error_code ec;
    // A folder that already exists is not an error. The error code form reports failure through
    // `ec` instead of throwing.
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        engine::Log::Error("Look sheet: cannot make the folder " + folder + ": " + ec.message());
        return false;
    }
    // Ten seconds of frames is far more than any page needs to settle.
    constexpr int kMaxFrames = 600;
    for (int page = 0; page < director->PageCount(); ++page) {
        // Page 0 is laid out anew even if it is already on show; ShowPage clears the dressed flag,
        // so the wait below starts afresh for each page.
        director->ShowPage(page);
        int frames = 0;
        while (!director->Ready()) {
            // At most 600 frames are run for a page. A closing program, reported by runFrame
            // returning false, ends the wait with the same message.
            if (++frames > kMaxFrames || !runFrame()) {
                engine::Log::Error("Look sheet: page " + director->Page().file + " did not settle");
                return false;
            }
        }
        std::vector<std::uint8_t> rgb;
        int w = 0, h = 0;
        if (!capture(rgb, w, h)) {
            engine::Log::Error("Look sheet: the frame could not be captured");
            return false;
        }
        const std::string path = (std::filesystem::path(folder) / (director->Page().file + ".png")).string();
        if (!engine::PngWriter::Write(path, w, h, 3, rgb)) return false;
        std::printf("page %d of %d: %s (%s)\n", page + 1, director->PageCount(), path.c_str(), director->Page().title.c_str());
    }
    return true;
}

}  // namespace dev
