#include "platform/render/Texture.h"

#include <stb_image.h>

namespace engine {

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string name)
    : width_(width), height_(height), pixels_(std::move(rgba)), name_(std::move(name)) {}

std::shared_ptr<Texture> Texture::Decode(const std::vector<std::uint8_t>& bytes, std::string name) {
    if (bytes.empty()) return nullptr;
    int w = 0, h = 0, channels = 0;
    stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!data) return nullptr;
    std::vector<std::uint8_t> pixels(data, data + static_cast<std::size_t>(w) * h * 4);
    stbi_image_free(data);
    return std::make_shared<Texture>(w, h, std::move(pixels), std::move(name));
}

std::shared_ptr<Texture> Texture::Solid(int width, int height, std::uint32_t rgba, std::string name) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = static_cast<std::uint8_t>(rgba >> 24);
        pixels[i + 1] = static_cast<std::uint8_t>(rgba >> 16);
        pixels[i + 2] = static_cast<std::uint8_t>(rgba >> 8);
        pixels[i + 3] = static_cast<std::uint8_t>(rgba);
    }
    return std::make_shared<Texture>(width, height, std::move(pixels), std::move(name));
}

std::shared_ptr<Texture> Texture::Placeholder(std::string atlasName) {
    return Solid(kPlaceholderSide, kPlaceholderSide, 0xD8C8E0FF, std::move(atlasName));
}

void Texture::SetPixels(int width, int height, std::vector<std::uint8_t> rgba) {
    width_ = width;
    height_ = height;
    pixels_ = std::move(rgba);
    ++version_;
}

}  // namespace engine
