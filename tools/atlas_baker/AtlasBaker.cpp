#include "AtlasBaker.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <thread>

#include "AlphaBleed.h"
#include "AtlasSettings.h"
#include "BakeError.h"
#include "Image.h"
#include "ParallelFor.h"
#include "PngFile.h"
#include "RectPacker.h"
#include "SvgTexture.h"
#include "TextureId.h"

namespace baker {
namespace {

std::string SizeText(int width, int height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

// Whole numbers without decimals, others as short as they read exactly enough.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string AsBytes(const std::vector<std::uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::vector<std::filesystem::path> SvgFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".svg") {
            files.push_back(entry.path());
        }
    }
    if (error) {
        throw BakeError(folder.string() + ": cannot list the folder (" + error.message() + ")");
    }
    // By name, byte-wise, which is the order of the layout's textures.
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.stem().string() < b.stem().string(); });
    return files;
}

}  // namespace

AtlasBaker::Outputs AtlasBaker::OutputsFor(const std::filesystem::path& assetDir, std::string_view atlasName) {
    const std::string name(atlasName);
    return {assetDir / "Images" / "Atlas" / (name + ".png"), assetDir / "Images" / "Atlas" / (name + "@2x.png"),
            assetDir / "Atlases" / (name + ".json")};
}

std::string AtlasBaker::AtlasName(const std::filesystem::path& atlasFolder) {
    std::filesystem::path folder = atlasFolder.lexically_normal();
    if (folder.filename().empty()) {
        folder = folder.parent_path();
    }
    return folder.filename().string();
}

AtlasDescription AtlasBaker::Bake(const std::filesystem::path& atlasFolder, const std::filesystem::path& assetDir,
                                  unsigned jobs) {
    const std::string atlasName = AtlasName(atlasFolder);
    const std::string atlasText = "atlas '" + atlasName + "'";

    // 1. Settings and sources.
    const AtlasSettings settings = AtlasSettings::Load(atlasFolder / "atlas.json");
    const std::vector<std::filesystem::path> files = SvgFiles(atlasFolder);
    if (files.empty()) {
        throw BakeError(atlasFolder.string() + ": " + atlasText + " has no .svg files");
    }
    std::vector<std::optional<SvgTexture>> textures(files.size());
    ParallelFor(files.size(), jobs, [&](std::size_t i) { textures[i] = SvgTexture::Load(files[i]); });

    // 2. Ids, unique within the atlas.
    std::map<std::string, std::string> namesById;
    for (const auto& texture : textures) {
        const std::string id = TextureId(texture->Name());
        const auto [it, inserted] = namesById.emplace(id, texture->Name());
        if (!inserted) {
            throw BakeError(atlasText + ": the textures '" + it->second + "' and '" + texture->Name() +
                            "' have the same id " + id + "; rename one of them");
        }
    }

    // 3. Pixel sizes of the normal image. The "@2x" image doubles everything,
    //    so it is the one that must stay within maxSize.
    const int maxSide = settings.maxSize / 2;
    std::vector<PixelSize> sizes;
    for (const auto& texture : textures) {
        const double w = texture->Size().x * settings.pixelsPerUnit;
        const double h = texture->Size().y * settings.pixelsPerUnit;
        // Checked before rounding to int, which a huge size would overflow.
        const bool fits = w + 2 * settings.padding < maxSide + 1 && h + 2 * settings.padding < maxSide + 1;
        const PixelSize size{fits ? std::max(1, static_cast<int>(std::lround(w))) : 0,
                             fits ? std::max(1, static_cast<int>(std::lround(h))) : 0};
        if (!fits || size.width + 2 * settings.padding > maxSide || size.height + 2 * settings.padding > maxSide) {
            const std::string units = Number(texture->Size().x) + " x " + Number(texture->Size().y);
            const std::string pixels = Number(2 * w) + " x " + Number(2 * h);
            throw BakeError(atlasText + ": the texture '" + texture->Name() + "' (" + units + " units, " + pixels +
                            " px at @2x) is larger than maxSize " + std::to_string(settings.maxSize) +
                            " allows with padding " + std::to_string(settings.padding));
        }
        sizes.push_back(size);
    }

    // 4. One layout for both densities.
    const std::optional<Packing> packing = RectPacker::Pack(sizes, settings.padding, maxSide);
    if (!packing) {
        std::int64_t area = 0;
        std::size_t largest = 0;
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            area += 4ll * (sizes[i].width + 2 * settings.padding) * (sizes[i].height + 2 * settings.padding);
            if (sizes[i].width * sizes[i].height > sizes[largest].width * sizes[largest].height) {
                largest = i;
            }
        }
        const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(area))));
        throw BakeError(atlasText + ": its " + std::to_string(sizes.size()) +
                        " textures do not fit into " + SizeText(settings.maxSize, settings.maxSize) +
                        " pixels at @2x (maxSize " + std::to_string(settings.maxSize) +
                        "): with padding they cover at least " + SizeText(side, side) +
                        " px at @2x; the largest is '" + textures[largest]->Name() + "' at " +
                        SizeText(2 * sizes[largest].width, 2 * sizes[largest].height) +
                        " px; lower pixelsPerUnit (" + Number(settings.pixelsPerUnit) +
                        ") or split the atlas");
    }

    // 5. Render each texture once per density straight into its cell. Cells are
    //    disjoint, padding included, so the threads never write the same pixel.
    Image normal(packing->imageSize.width, packing->imageSize.height);
    Image doubled(2 * packing->imageSize.width, 2 * packing->imageSize.height);
    ParallelFor(textures.size(), jobs, [&](std::size_t i) {
        const PixelRect& rect = packing->rects[i];
        for (int scale : {1, 2}) {
            Image& target = scale == 1 ? normal : doubled;
            Image picture = textures[i]->Render(scale * rect.width, scale * rect.height);
            BleedIntoTransparent(picture);
            target.Blit(picture, scale * rect.x, scale * rect.y);
            target.Extrude({scale * rect.x, scale * rect.y, scale * rect.width, scale * rect.height},
                           scale * settings.padding);
        }
    });

    // 6. The layout.
    AtlasDescription atlas;
    atlas.name = atlasName;
    atlas.pixelsPerUnit = settings.pixelsPerUnit;
    atlas.image = "Images/Atlas/" + atlasName;
    atlas.imageSize = packing->imageSize;
    for (std::size_t i = 0; i < textures.size(); ++i) {
        const SvgTexture& texture = *textures[i];
        atlas.textures.push_back({texture.Name(), TextureId(texture.Name()), texture.Size(),
                                  PivotOffset(texture.Pivot(), texture.Size()), packing->rects[i]});
    }

    // 7. Encode both images (the larger one on its own thread), then write all
    //    three files; nothing is written when anything above failed.
    std::vector<std::uint8_t> normalPng;
    std::vector<std::uint8_t> doubledPng;
    ParallelFor(2, jobs == 1 ? 1 : 2, [&](std::size_t i) {
        (i == 0 ? doubledPng : normalPng) = PngFile::Encode(i == 0 ? doubled : normal);
    });
    const Outputs outputs = OutputsFor(assetDir, atlasName);
    WriteFileAtomically(outputs.image, AsBytes(normalPng));
    WriteFileAtomically(outputs.image2x, AsBytes(doubledPng));
    WriteFileAtomically(outputs.layout, atlas.ToJson());
    return atlas;
}

}  // namespace baker
