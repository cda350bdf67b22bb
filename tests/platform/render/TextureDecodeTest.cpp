#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/PngWriter.h"
#include "platform/render/Texture.h"
#include "platform/storage/Resources.h"

using engine::PngWriter;
using engine::Texture;

namespace {

std::vector<std::uint8_t> FlatPng(int width, int height) {
    return PngWriter::Encode(width, height, 4, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 0x7F));
}

// A run-length TGA header for a picture of the given size, with one pixel's worth of data.
std::vector<std::uint8_t> TgaClaiming(int width, int height) {
    // The header, then one packet: 128 copies of a pixel.
    return {0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0,
            static_cast<std::uint8_t>(width), static_cast<std::uint8_t>(width >> 8),
            static_cast<std::uint8_t>(height), static_cast<std::uint8_t>(height >> 8), 32, 8,
            0xFF, 1, 2, 3, 4};
}

// A whole 2 x 10 grey PNG with an empty image-data chunk before the real one.
std::vector<std::uint8_t> EmptyImageData() {
    std::vector<std::uint8_t> png = FlatPng(2, 10);
    const std::vector<std::uint8_t> empty = {0, 0, 0, 0, 'I', 'D', 'A', 'T', 0x35, 0xAF, 0x06, 0x1E};
    png.insert(png.begin() + 33, empty.begin(), empty.end());  // right after the 25-byte header chunk
    return png;
}

// A whole 2 x 10 grey PNG with the header of an image-data chunk of 1,162,757,294 bytes right after
// its header chunk, so what follows is read as that chunk's first bytes: the fuzzer's find, which
// made the decoder take 2 GB for an 83-byte file.
std::vector<std::uint8_t> ImageDataPastTheEnd() {
    std::vector<std::uint8_t> png = FlatPng(2, 10);
    const std::vector<std::uint8_t> claim = {0x45, 0x4E, 0x44, 0xAE, 'I', 'D', 'A', 'T'};
    png.insert(png.begin() + 33, claim.begin(), claim.end());
    return png;
}

std::vector<std::uint8_t> FlatJpeg(int width, int height) {
    std::vector<std::uint8_t> out;
    const std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3, 0x7F);
    stbi_write_jpg_to_func(
        [](void* context, void* data, int size) {
            auto* bytes = static_cast<std::uint8_t*>(data);
            static_cast<std::vector<std::uint8_t>*>(context)->insert(static_cast<std::vector<std::uint8_t>*>(context)->end(),
                                                                     bytes, bytes + size);
        },
        &out, width, height, 3, rgb.data(), 90);
    return out;
}

// The start of a JPEG whose one Huffman table lists 16 x 20 = 320 codes, more than the 256 any
// table can hold: the decoder would write the code lengths and values past its arrays.
std::vector<std::uint8_t> JpegWithTooManyCodes() {
    std::vector<std::uint8_t> jpeg = {0xFF, 0xD8, 0xFF, 0xC4, 0x01, 0x53, 0x00};
    jpeg.insert(jpeg.end(), 16, 20);
    jpeg.insert(jpeg.end(), 320, 0x01);
    return jpeg;
}

}  // namespace

TEST(TextureDecodeTest, FlatPicturesOfEverySizeTheGameUsesDecode) {
    for (int side : {1, 32, 1024}) {
        std::string error;
        const auto texture = Texture::Decode(FlatPng(side, side), "flat", error);
        ASSERT_NE(texture, nullptr) << side << ": " << error;
        EXPECT_EQ(texture->Width(), side);
        EXPECT_EQ(static_cast<int>(texture->Pixels().size()), side * side * 4);
    }
    // A well-made JPEG passes the check of its Huffman tables.
    std::string error;
    const auto jpeg = Texture::Decode(FlatJpeg(16, 8), "jpeg", error);
    ASSERT_NE(jpeg, nullptr) << error;
    EXPECT_EQ(jpeg->Width(), 16);
}

TEST(TextureDecodeTest, WhatCannotBeAPictureIsRefusedFromItsHeaderWithAReason) {
    std::vector<std::uint8_t> cut = FlatPng(64, 64);
    cut.resize(cut.size() - 20);  // the end of the pixel data and the end marker gone
    std::vector<std::uint8_t> tooWide = FlatPng(8, 8);
    tooWide[16] = 0, tooWide[17] = 0, tooWide[18] = 0x50, tooWide[19] = 0;  // IHDR width 20480
    // 16384 x 16384 pixels claimed by a file long enough that packing alone would allow them: the
    // header's size is what refuses it, before a gigabyte goes to the pixels.
    std::vector<std::uint8_t> huge = FlatPng(8, 8);
    for (int at : {16, 20}) huge[at] = 0, huge[at + 1] = 0, huge[at + 2] = 0x40, huge[at + 3] = 0;
    huge.resize(huge.size() + (1u << 20));
    std::vector<std::uint8_t> justPast = FlatPng(8, 8);
    justPast[20] = 0, justPast[21] = 0, justPast[22] = 0x20, justPast[23] = 0x01;  // IHDR height 8193

    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", {}, "empty"},
        {"text", {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'}, "not a picture"},
        {"cut short", cut, "cannot be decoded"},
        {"wider than any atlas", tooWide, "beyond 8192 on a side"},
        {"16384 on a side in a file of a megabyte", huge, "a picture of 16384 x 16384 pixels is beyond 8192 on a side"},
        {"one pixel past the side", justPast, "a picture of 8 x 8193 pixels is beyond 8192"},
        // A 23-byte file claiming 8000 x 8000 pixels: a second or more of decoding for nothing.
        {"picture bomb", TgaClaiming(8000, 8000), "cannot come out of 23 bytes"},
        // The fuzzer's find: a 2 x 10 picture whose first image-data chunk is empty.
        {"empty image data", EmptyImageData(), "empty image-data chunk at byte 33"},
        {"image data past the end", ImageDataPastTheEnd(), "image-data chunk at byte 33 claims 1162757294 bytes"},
        {"too many Huffman codes", JpegWithTooManyCodes(), "Huffman table at byte 6 lists 320 codes"},
        // The same with the table's counts cut short by the end of the file, which the decoder reads as zeros.
        {"too many Huffman codes at the end", {0xFF, 0xD8, 0xFF, 0xC4, 0x01, 0x53, 0x00, 0xFF, 0xFF}, "lists 510 codes"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(Texture::Decode(c.bytes, "bad", error), nullptr) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

// A picture read from a resource lets go of its pixels once uploaded and reads them back on
// demand, unchanged; one made in memory keeps them; a source that went away gives no pixels and
// one error line, never a wrong picture.
TEST(TextureDecodeTest, AnUploadedResourcePictureLetsGoOfItsPixelsAndReadsThemBackOnDemand) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / ("grinwick-textures-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Art");
    std::vector<std::uint8_t> rgba(16 * 8 * 4);
    for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<std::uint8_t>(i * 7);
    const std::vector<std::uint8_t> png = PngWriter::Encode(16, 8, 4, rgba);
    std::ofstream(root / "Art/pic.png", std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<long>(png.size()));
    const std::string previous = engine::Resources::Root();
    ASSERT_TRUE(engine::Resources::SetRoot(root.string()));
    engine::Log::SetEcho(false);
    engine::Log::Clear();

    auto texture = Texture::Decode(*engine::Resources::LoadBytes("Art/pic"), "pic");
    ASSERT_NE(texture, nullptr);
    texture->SetSource("Art/pic");
    const auto first = texture->Pixels();
    EXPECT_EQ(std::vector<std::uint8_t>(first.begin(), first.end()), rgba);
    texture->PixelsUploaded();
    EXPECT_FALSE(texture->HoldsPixels());
    EXPECT_EQ(texture->Width(), 16);
    EXPECT_EQ(texture->Height(), 8);
    const auto again = texture->Pixels();
    EXPECT_EQ(std::vector<std::uint8_t>(again.begin(), again.end()), rgba);
    EXPECT_TRUE(texture->HoldsPixels());

    auto solid = Texture::Solid(4, 4, 0x11223344, "solid");
    solid->PixelsUploaded();
    EXPECT_TRUE(solid->HoldsPixels());
    // Pixels written in memory replace the source: they are not read back from the file.
    texture->SetPixels(2, 2, std::vector<std::uint8_t>(16, 9));
    texture->PixelsUploaded();
    EXPECT_EQ(texture->Pixels().size(), 16u);
    EXPECT_TRUE(engine::Log::Lines().empty());

    auto gone = Texture::Decode(png, "gone");
    gone->SetSource("Art/missing");
    gone->PixelsUploaded();
    EXPECT_TRUE(gone->Pixels().empty());
    ASSERT_EQ(engine::Log::Lines().size(), 1u);
    EXPECT_NE(engine::Log::Lines()[0].text.find("Art/missing"), std::string::npos) << engine::Log::Lines()[0].text;

    engine::Resources::SetRoot(previous);
    std::filesystem::remove_all(root);
}
