#include "AtlasBaker.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fnmatch.h>
#include <map>
#include <optional>
#include <string>
#include <utility>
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

int RoundUp(int value, int step) { return (value + step - 1) / step * step; }

// The fewest normal pixels that make whole dense ones; 1 when none up to 16 do
// (the layout check after packing then names the scale).
int DensePixelStep(double denseScale) {
    for (int n = 1; n <= 16; ++n) {
        const double scaled = denseScale * n;
        if (std::abs(scaled - std::round(scaled)) < 1e-9) return n;
    }
    return 1;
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

// A border pixel at least this opaque is part of a shape, not the fading edge
// of its antialiasing: the shape runs into the frame and is cut off there.
constexpr std::uint8_t kOpaqueAlpha = 128;

// How many pixels of each edge of a rendered picture are opaque.
struct BorderCount {
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;

    bool Any() const { return top + bottom + left + right > 0; }
};

BorderCount OpaqueBorder(const Image& picture) {
    BorderCount count;
    const int w = picture.Width();
    const int h = picture.Height();
    for (int x = 0; x < w; ++x) {
        count.top += picture.At(x, 0).a >= kOpaqueAlpha;
        count.bottom += picture.At(x, h - 1).a >= kOpaqueAlpha;
    }
    for (int y = 0; y < h; ++y) {
        count.left += picture.At(0, y).a >= kOpaqueAlpha;
        count.right += picture.At(w - 1, y).a >= kOpaqueAlpha;
    }
    return count;
}

std::string BorderText(const BorderCount& count) {
    std::string text;
    const std::pair<const char*, int> edges[] = {
        {"top", count.top}, {"bottom", count.bottom}, {"left", count.left}, {"right", count.right}};
    for (const auto& [edge, pixels] : edges) {
        if (pixels > 0) {
            text += (text.empty() ? "" : ", ") + std::string(edge) + " " + std::to_string(pixels) + " px";
        }
    }
    return text;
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
    AtlasSettings settings = AtlasSettings::Load(atlasFolder / "atlas.json");
    std::vector<std::filesystem::path> files = SvgFiles(atlasFolder);
    for (const auto& [source, patterns] : settings.from) {
        std::filesystem::path folder = atlasFolder.lexically_normal();
        if (folder.filename().empty()) folder = folder.parent_path();
        const std::filesystem::path sourceFolder = folder.parent_path() / source;
        const std::vector<std::filesystem::path> sourceFiles = SvgFiles(sourceFolder);
        // A picture the source marks as running to its border does so here too.
        const AtlasSettings sourceSettings = AtlasSettings::Load(sourceFolder / "atlas.json");
        for (const std::string& pattern : patterns) {
            bool matched = false;
            for (const auto& file : sourceFiles) {
                const std::string stem = file.stem().string();
                if (fnmatch(pattern.c_str(), stem.c_str(), 0) != 0) continue;
                matched = true;
                if (std::find(files.begin(), files.end(), file) != files.end()) continue;
                files.push_back(file);
                if (sourceSettings.IsEdgeToEdge(stem)) settings.edgeToEdge.push_back(stem);
            }
            if (!matched) {
                throw BakeError((atlasFolder / "atlas.json").string() + ": from \"" + source + "\": \"" + pattern +
                                "\" matches no picture of " + sourceFolder.string());
            }
        }
    }
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.stem().string() < b.stem().string(); });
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

    // Every texture marked edge to edge exists: a misspelt name would let the
    // real one escape the border check below.
    for (const std::string& name : settings.edgeToEdge) {
        const bool known = std::any_of(textures.begin(), textures.end(),
                                       [&](const auto& texture) { return texture->Name() == name; });
        if (!known) {
            throw BakeError((atlasFolder / "atlas.json").string() + ": edgeToEdge names '" + name +
                            "', which is not a texture of " + atlasText);
        }
    }

    // 3. Pixel sizes of the normal image. The "@2x" image scales everything by
    //    up to twice, so it is the one that must stay within maxSize.
    const int maxSide = settings.maxSize / 2;
    // Under a dense scale below 2 each texture's size is rounded up to the pixels that scale to
    // whole ones (2 for 1.5), so that with such a padding every cell, and so every place the
    // packer gives it, lands on whole pixels of the dense image too. The picture fills its
    // rectangle, so a pixel more only samples it a little finer.
    const int pixelStep = DensePixelStep(settings.denseScale);
    std::vector<PixelSize> sizes;
    for (const auto& texture : textures) {
        const double w = texture->Size().x * settings.pixelsPerUnit;
        const double h = texture->Size().y * settings.pixelsPerUnit;
        // Checked before rounding to int, which a huge size would overflow.
        const bool fits = w + 2 * settings.padding < maxSide + 1 && h + 2 * settings.padding < maxSide + 1;
        const PixelSize size{fits ? RoundUp(std::max(1, static_cast<int>(std::lround(w))), pixelStep) : 0,
                             fits ? RoundUp(std::max(1, static_cast<int>(std::lround(h))), pixelStep) : 0};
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

    // The dense image is the same layout scaled by denseScale, so every edge of
    // it must land on a whole pixel there too: a rounded one would shift the
    // picture against the rectangle the game cuts out of it.
    const double dense = settings.denseScale;
    auto denseInt = [&](int normalPixels) {
        const double scaled = dense * normalPixels;
        if (std::abs(scaled - std::round(scaled)) > 1e-9) {
            throw BakeError((atlasFolder / "atlas.json").string() + ": denseScale " + Number(dense) + " puts " +
                            std::to_string(normalPixels) + " pixels of " + atlasText +
                            "'s layout between whole pixels of its \"@2x\" image; choose a scale that does not");
        }
        return static_cast<int>(std::lround(scaled));
    };
    for (const PixelRect& rect : packing->rects) {
        for (int v : {rect.x, rect.y, rect.width, rect.height}) denseInt(v);
    }
    const int densePadding = denseInt(settings.padding);

    // 5. Render each texture once per density straight into its cell. Cells are
    //    disjoint, padding included, so the threads never write the same pixel.
    Image normal(packing->imageSize.width, packing->imageSize.height);
    Image doubled(denseInt(packing->imageSize.width), denseInt(packing->imageSize.height));
    // Filled in by each texture's own thread; the "@2x" count when that one
    // finds any, as it is the finer.
    std::vector<BorderCount> borders(textures.size());
    ParallelFor(textures.size(), jobs, [&](std::size_t i) {
        const PixelRect& rect = packing->rects[i];
        const bool edgeToEdge = textures[i]->EdgeToEdge() || settings.IsEdgeToEdge(textures[i]->Name());
        for (const bool isDense : {false, true}) {
            Image& target = isDense ? doubled : normal;
            const PixelRect cell = isDense ? PixelRect{denseInt(rect.x), denseInt(rect.y), denseInt(rect.width),
                                                       denseInt(rect.height)}
                                           : rect;
            Image picture = textures[i]->Render(cell.width, cell.height);
            if (!edgeToEdge) {
                const BorderCount count = OpaqueBorder(picture);
                if (count.Any()) {
                    borders[i] = count;
                }
            }
            BleedIntoTransparent(picture);
            target.Blit(picture, cell.x, cell.y);
            target.Extrude(cell, isDense ? densePadding : settings.padding);
        }
    });

    // A picture with opaque pixels on its border ends in a flat cut where its
    // shape ran out of its frame (a stroke, a lock of hair). All of them are
    // named at once, so one bake shows everything there is to mend.
    std::string cut;
    int cutCount = 0;
    for (std::size_t i = 0; i < textures.size(); ++i) {
        if (borders[i].Any()) {
            cut += (cut.empty() ? "" : "; ") + ("'" + textures[i]->Name() + "' (" + BorderText(borders[i]) + ")");
            ++cutCount;
        }
    }
    if (cutCount > 0) {
        throw BakeError(atlasText + ": " + std::to_string(cutCount) +
                        (cutCount == 1 ? " picture has" : " pictures have") +
                        " opaque pixels on the border of its frame, so its shape is cut off there: " + cut +
                        ". Widen the frame (the viewBox) or pull the shape in; a picture meant to run to its "
                        "edge (a tiling strip, a full-screen background) is listed under \"edgeToEdge\" in " +
                        (atlasFolder / "atlas.json").string() + " or has data-edges=\"cut\" on its <svg>");
    }

    // 6. The layout.
    AtlasDescription atlas;
    atlas.name = atlasName;
    atlas.pixelsPerUnit = settings.pixelsPerUnit;
    atlas.image = "Images/Atlas/" + atlasName;
    atlas.imageSize = packing->imageSize;
    atlas.denseScale = dense;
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
