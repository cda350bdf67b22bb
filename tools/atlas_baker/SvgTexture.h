#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "Image.h"
#include "PivotOffset.h"

namespace baker {

// One texture's source: an SVG file whose viewBox is the texture's size in art
// units. The optional root attribute data-pivot="X Y" (user units, y down)
// places the pivot; without it the pivot is the centre. The optional root
// attribute data-edges="cut" says that the picture runs to its border on
// purpose (as the atlas's edgeToEdge list does).
class SvgTexture {
public:
    // Reads and parses the file. Throws BakeError naming the file when it
    // cannot be read, is not SVG, has no usable viewBox or a bad data-pivot.
    static SvgTexture Load(const std::filesystem::path& file);

    SvgTexture(SvgTexture&&) noexcept;
    SvgTexture& operator=(SvgTexture&&) noexcept;
    ~SvgTexture();

    // The file name without its extension.
    const std::string& Name() const { return name_; }
    const std::filesystem::path& File() const { return file_; }
    // The viewBox's width and height: the texture's size in art units.
    Vec2d Size() const { return size_; }
    // From the viewBox's top-left corner, y down.
    Vec2d Pivot() const { return pivot_; }
    // Marked data-edges="cut": opaque up to its border on purpose.
    bool EdgeToEdge() const { return edgeToEdge_; }

    // Draws the whole viewBox onto exactly width x height pixels (stretched by
    // the rounding of the pixel size, never by more than a pixel) and returns
    // it with straight alpha. One texture may be rendered by one thread at a
    // time; different textures may be rendered in parallel.
    Image Render(int width, int height) const;

private:
    struct Handle;

    SvgTexture() = default;

    std::filesystem::path file_;
    std::string name_;
    Vec2d size_;
    Vec2d pivot_;
    bool edgeToEdge_ = false;
    std::unique_ptr<Handle> handle_;
};

}  // namespace baker
