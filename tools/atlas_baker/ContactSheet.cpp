/*
 * Draws baked atlases as labelled overview pictures with cairo. WriteAll finds the layouts, loads
 * each with its image and hands both to Write, which measures all textures first, because the
 * sheet's size must be known before its surface can be created, and then draws the title and the
 * cells row by row. Measuring and drawing share the same helpers for source rectangle and drawn
 * size, so a row's reserved height fits what is later drawn in it. The margins around a cell are
 * repeated as plain numbers in both passes and must be changed together.
 */
#include "ContactSheet.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "BakeError.h"
#include "PngFile.h"

namespace baker {
namespace {

// Sheet pixels below the picture area of a cell; the label's two baselines lie 18 and 38 pixels
// into it.
constexpr int kLabelHeight = 52;
// Holds the title and subtitle, with baselines at 32 and 54; the first row of cells starts right
// below.
constexpr int kTitleHeight = 64;
constexpr int kMaxColumns = 5;
// Side of one checkerboard square in sheet pixels.
constexpr int kChecker = 12;

struct Colour {
    double r, g, b;
};
constexpr Colour kBackground{0.96, 0.93, 0.90};
constexpr Colour kCheckerLight{0.98, 0.98, 0.98};
constexpr Colour kCheckerDark{0.82, 0.82, 0.84};
constexpr Colour kInk{0.24, 0.12, 0.22};
constexpr Colour kSoftInk{0.45, 0.38, 0.42};
constexpr Colour kPivot{0.90, 0.10, 0.55};

void SetColour(cairo_t* cr, Colour c) {
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
}

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// Writes `text` centred on x with its baseline at y, shrunk to fit `maxWidth`.
void CentredText(cairo_t* cr, const std::string& text, double x, double y, double size, double maxWidth) {
    // The font face is whatever the caller selected last; only the size is set here.
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    // Text width grows about in proportion to the font size. At size 17, a name 696 wide with room
    // for 348 is set at 8.5. It is then measured again, since centring needs the width at the new
    // size.
    if (extents.x_advance > maxWidth) {
        cairo_set_font_size(cr, size * maxWidth / extents.x_advance);
        cairo_text_extents(cr, text.c_str(), &extents);
    }
    cairo_move_to(cr, x - extents.x_advance / 2.0, y);
    cairo_show_text(cr, text.c_str());
}

// A premultiplied cairo surface holding one rectangle of a straight-alpha image.
cairo_surface_t* CutOut(const Image& image, const PixelRect& rect) {
    // The caller owns the surface and must destroy it.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, rect.width, rect.height);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < rect.height; ++y) {
        // Rows are found by cairo's stride, which may be larger than four bytes times the width.
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < rect.width; ++x) {
            const Rgba8 c = image.At(rect.x + x, rect.y + y);
            // Adding 127 makes the integer division round to nearest: 200 at alpha 128 is 25600,
            // plus 127 and divided by 255 gives 100.
            auto pre = [&](std::uint8_t v) { return static_cast<std::uint32_t>((v * c.a + 127) / 255); };
            // ARGB32 is one native-endian 32-bit word with alpha in the top byte, so shifting into
            // a word is right on either byte order.
            row[x] = (static_cast<std::uint32_t>(c.a) << 24) | (pre(c.r) << 16) | (pre(c.g) << 8) | pre(c.b);
        }
    }
    // Cairo must be told that pixels were changed behind its back, or it may use stale contents.
    cairo_surface_mark_dirty(surface);
    return surface;
}

// Scales a layout rectangle to the pixels of the image in use: at density 2, x 10 and width 30
// become 20 and 60.
PixelRect SourceRect(const AtlasTextureEntry& texture, int density) {
    return {texture.rect.x * density, texture.rect.y * density, texture.rect.width * density,
            texture.rect.height * density};
}

// The size a texture is drawn at: its pixels, shrunk to fit the box.
PixelSize DrawnSize(const PixelRect& source, int box) {
    // The 1.0 keeps small textures from being enlarged. A 640 x 160 source in a box of 320 gets
    // scale 0.5 and is drawn at 320 x 80.
    const double scale =
        std::min({1.0, static_cast<double>(box) / source.width, static_cast<double>(box) / source.height});
    // A very thin texture would round to nothing: 2000 x 2 in a box of 320 has scale 0.16 and a
    // height of 0.32, which is raised to 1.
    return {std::max(1, static_cast<int>(std::lround(source.width * scale))),
            std::max(1, static_cast<int>(std::lround(source.height * scale)))};
}

// Draws one cell whose picture area is `boxHeight` high (the row's tallest).
void DrawCell(cairo_t* cr, const AtlasTextureEntry& texture, const Image& image, int density, double left,
              double top, int box, int boxHeight) {
    // Must equal the cell width in Write, which places the columns by it.
    const int cellWidth = box + 40;
    const PixelRect source = SourceRect(texture, density);
    const PixelSize drawn = DrawnSize(source, box);
    const double w = drawn.width;
    const double h = drawn.height;
    // Whole-pixel positions keep a texture drawn at its own size sharp instead of blending
    // neighbouring pixels.
    const double x = std::round(left + (cellWidth - w) / 2.0);
    const double y = std::round(top + 12 + (boxHeight - h) / 2.0);

    // 1. Checkerboard under the texture's full rectangle, so its extent shows.
    cairo_save(cr);
    // The squares at the right and bottom may overhang the texture, so they are clipped to it.
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    for (int cy = 0; cy * kChecker < h; ++cy) {
        for (int cx = 0; cx * kChecker < w; ++cx) {
            SetColour(cr, (cx + cy) % 2 == 0 ? kCheckerLight : kCheckerDark);
            cairo_rectangle(cr, x + cx * kChecker, y + cy * kChecker, kChecker, kChecker);
            cairo_fill(cr);
        }
    }
    // 2. The texture.
    cairo_surface_t* picture = CutOut(image, source);
    // Moves and scales the coordinates so that the cut-out, painted at (0, 0) in its own pixels,
    // fills the drawn rectangle.
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / source.width, h / source.height);
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    // Gives up only this function's reference; the context keeps the surface alive while it is the
    // source.
    cairo_surface_destroy(picture);
    // Undoes the clip, the shift and the scale together; the pivot and label below are placed in
    // sheet coordinates.
    cairo_restore(cr);

    // 3. The pivot: where the texture's centre minus offset * size lands.
    const double px = x + (0.5 + texture.pivotOffset.x) * w;
    // Offsets count y upwards and the sheet downwards, hence the minus. An offset of (0, -0.5)
    // gives x + 0.5 w and y + h, the bottom centre.
    const double py = y + (0.5 - texture.pivotOffset.y) * h;
    cairo_save(cr);
    // A pivot may lie far outside its picture; the clip keeps its cross out of neighbouring cells
    // and the label.
    cairo_rectangle(cr, left, top, cellWidth, boxHeight + 24);
    cairo_clip(cr);
    // A wider, slightly longer white cross goes first and outlines the coloured one, so it shows
    // on any picture.
    cairo_set_line_width(cr, 4.0);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_move_to(cr, px - 8, py);
    cairo_line_to(cr, px + 8, py);
    cairo_move_to(cr, px, py - 8);
    cairo_line_to(cr, px, py + 8);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 2.0);
    SetColour(cr, kPivot);
    cairo_move_to(cr, px - 7, py);
    cairo_line_to(cr, px + 7, py);
    cairo_move_to(cr, px, py - 7);
    cairo_line_to(cr, px, py + 7);
    cairo_stroke(cr);
    cairo_restore(cr);

    // 4. The label.
    const double cx = left + cellWidth / 2.0;
    // The 24 is the 12 pixels of margin above the picture area plus 12 below it.
    const double labelTop = top + boxHeight + 24;
    cairo_select_font_face(cr, "Comfortaa", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    SetColour(cr, kInk);
    CentredText(cr, texture.name, cx, labelTop + 18, 17, cellWidth - 12);
    cairo_select_font_face(cr, "Comfortaa", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    SetColour(cr, kSoftInk);
    CentredText(cr,
                Number(texture.size.x) + " x " + Number(texture.size.y) + " u   pivot (" +
                    Number(texture.pivotOffset.x) + ", " + Number(texture.pivotOffset.y) + ")",
                cx, labelTop + 38, 12, cellWidth - 12);
}

}  // namespace

void ContactSheet::Write(const AtlasDescription& atlas, const Image& image, const std::filesystem::path& file,
                         int box) {
    const int cellWidth = box + 40;
    // The width test comes first because the remainder by zero is undefined. An image 2048 wide
    // for a layout of 1024 passes with density 2; one of 1536 is refused.
    if (atlas.imageSize.width <= 0 || image.Width() % atlas.imageSize.width != 0) {
        throw BakeError(file.string() + ": the image does not match the layout of atlas '" + atlas.name + "'");
    }
    const int density = image.Width() / atlas.imageSize.width;
    const int count = static_cast<int>(atlas.textures.size());
    // Seven textures give 5 columns and 2 rows, three give 3 columns and 1 row. An empty atlas
    // still gets one column and one row, which keeps the divisions valid and yields a sheet with
    // only its title.
    const int columns = std::clamp(count, 1, kMaxColumns);
    const int rows = std::max(1, (count + columns - 1) / columns);
    std::vector<int> boxHeights(static_cast<std::size_t>(rows), 0);
    for (int i = 0; i < count; ++i) {
        const PixelSize drawn = DrawnSize(SourceRect(atlas.textures[static_cast<std::size_t>(i)], density), box);
        // From here to the end of the loop body `box` means this row's height and hides the
        // parameter, which the DrawnSize call above still uses.
        int& box = boxHeights[static_cast<std::size_t>(i / columns)];
        box = std::max(box, drawn.height);
    }
    // Cells start at kTitleHeight, so the extra 12 pixels end up as the bottom margin.
    int height = kTitleHeight + 12;
    for (int box : boxHeights) {
        height += box + 24 + kLabelHeight;
    }

    const std::string title = atlas.name;
    const std::string subtitle = std::to_string(atlas.textures.size()) + " textures, " +
                                 std::to_string(atlas.imageSize.width) + " x " +
                                 std::to_string(atlas.imageSize.height) + " px at " + Number(atlas.pixelsPerUnit) +
                                 " px per unit; drawn from the " +
                                 (density == 1 ? std::string("normal") : "@" + std::to_string(density) + "x") +
                                 " image, large ones shrunk";
    // 12 pixels of margin on each side; with the default box, five columns make 5 * 360 + 24 =
    // 1824.
    int width = columns * cellWidth + 24;
    {
        // Wide enough for the subtitle.
        cairo_surface_t* probe = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
        cairo_t* cr = cairo_create(probe);
        cairo_select_font_face(cr, "Comfortaa", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, 13);
        cairo_text_extents_t extents;
        cairo_text_extents(cr, subtitle.c_str(), &extents);
        // The subtitle starts at x = 20, so 40 leaves the same space on its right.
        width = std::max(width, static_cast<int>(std::ceil(extents.x_advance)) + 40);
        cairo_destroy(cr);
        cairo_surface_destroy(probe);
    }

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    SetColour(cr, kBackground);
    cairo_paint(cr);

    cairo_select_font_face(cr, "Comfortaa", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    SetColour(cr, kInk);
    cairo_set_font_size(cr, 24);
    cairo_move_to(cr, 20, 32);
    cairo_show_text(cr, title.c_str());
    cairo_select_font_face(cr, "Comfortaa", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    SetColour(cr, kSoftInk);
    cairo_set_font_size(cr, 13);
    cairo_move_to(cr, 20, 54);
    cairo_show_text(cr, subtitle.c_str());

    double top = kTitleHeight;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int i = row * columns + column;
            // The last row may have fewer textures than columns.
            if (i < count) {
                DrawCell(cr, atlas.textures[static_cast<std::size_t>(i)], image, density, 12 + column * cellWidth,
                         top, box, boxHeights[static_cast<std::size_t>(row)]);
            }
        }
        top += boxHeights[static_cast<std::size_t>(row)] + 24 + kLabelHeight;
    }
    cairo_destroy(cr);

    std::error_code error;
    // A failure here is not reported by itself; the PNG write below then fails and its status is
    // checked.
    std::filesystem::create_directories(file.parent_path(), error);
    const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        throw BakeError(file.string() + ": cannot write the contact sheet (" + cairo_status_to_string(status) + ")");
    }
}

std::vector<std::filesystem::path> ContactSheet::WriteAll(const std::filesystem::path& assetDir,
                                                          const std::filesystem::path& outDir,
                                                          const std::vector<std::string>& atlasNames, int box) {
    std::vector<std::filesystem::path> layouts;
    if (atlasNames.empty()) {
        std::error_code error;
        // With an error code, a missing folder gives an empty loop and sets `error` instead of
        // throwing.
        for (const auto& entry : std::filesystem::directory_iterator(assetDir / "Atlases", error)) {
            if (entry.path().extension() == ".json") {
                layouts.push_back(entry.path());
            }
        }
        if (error || layouts.empty()) {
            throw BakeError((assetDir / "Atlases").string() + ": no baked atlas layouts found");
        }
        // Directory order is unspecified; sorting makes the order of work and of the returned
        // paths repeatable.
        std::sort(layouts.begin(), layouts.end());
    } else {
        // Named atlases keep the caller's order; a missing layout is noticed only when its turn
        // comes, after earlier sheets were written.
        for (const std::string& name : atlasNames) {
            layouts.push_back(assetDir / "Atlases" / (name + ".json"));
        }
    }

    std::vector<std::filesystem::path> written;
    for (const auto& layout : layouts) {
        std::ifstream in(layout);
        if (!in) {
            throw BakeError(layout.string() + ": no such baked atlas layout");
        }
        std::stringstream text;
        text << in.rdbuf();
        const AtlasDescription atlas = AtlasDescription::FromJson(text.str(), layout.string());
        // The "@2x" image shows the finer detail, when it is a whole multiple of the layout.
        std::filesystem::path imageFile = assetDir / (atlas.image + "@2x.png");
        // Write accepts only whole multiples of the layout's width. At a denseScale of 1.5 the
        // dense image would be refused, so the normal one is used.
        if (!std::filesystem::exists(imageFile) || atlas.denseScale != 2.0) {
            imageFile = assetDir / (atlas.image + ".png");
        }
        const Image image = PngFile::Read(imageFile);
        // The sheet is named after the atlas name inside the layout, not after the layout file.
        const std::filesystem::path file = outDir / (atlas.name + ".png");
        Write(atlas, image, file, box);
        written.push_back(file);
    }
    return written;
}

}  // namespace baker
