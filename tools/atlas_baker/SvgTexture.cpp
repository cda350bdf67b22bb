/*
 * Turns an SVG file into a texture's measurements and, on demand, into pixels. Load reads the
 * bytes into memory once, checks the root tag, gives the same bytes to librsvg, then takes the
 * size from the viewBox and the pivot and edge mark from the root's attributes. Render draws the
 * kept librsvg handle through cairo at the pixel size asked for and converts the result to
 * straight RGBA. The checks in both throw BakeError with the file's path in front.
 */
#include "SvgTexture.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string_view>

#include "BakeError.h"
#include "SvgRootElement.h"

namespace baker {
namespace {

std::string Describe(const std::filesystem::path& file) {
    return file.string() + ": ";
}

// Reads "X Y" (whitespace and/or one comma between) as two finite numbers.
bool ParsePair(std::string_view text, Vec2d& out) {
    // Both numbers are collected here first, so `out` is untouched on failure. "12, 30" gives {12,
    // 30}; a comma before the first number is refused.
    double values[2];
    const char* p = text.data();
    const char* end = text.data() + text.size();
    for (int i = 0; i < 2; ++i) {
        while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || (i == 1 && *p == ','))) {
            ++p;
        }
        // from_chars ignores the locale and skips no leading whitespace, hence the loop above. It
        // accepts "inf" and "nan", which the isfinite test turns away.
        const auto [next, error] = std::from_chars(p, end, values[i]);
        if (error != std::errc() || !std::isfinite(values[i])) {
            return false;
        }
        p = next;
    }
    while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r')) {
        ++p;
    }
    // Anything left over, such as a third number in "1 2 3", makes the whole text invalid.
    if (p != end) {
        return false;
    }
    out = {values[0], values[1]};
    return true;
}

}  // namespace

// Owns one reference to the librsvg object. Defining it here keeps librsvg out of the header.
struct SvgTexture::Handle {
    RsvgHandle* rsvg = nullptr;
    ~Handle() {
        if (rsvg != nullptr) {
            g_object_unref(rsvg);
        }
    }
};

// These are defaulted here because unique_ptr can destroy a Handle only where its type is
// complete.
SvgTexture::SvgTexture(SvgTexture&&) noexcept = default;
SvgTexture& SvgTexture::operator=(SvgTexture&&) noexcept = default;
SvgTexture::~SvgTexture() = default;

SvgTexture SvgTexture::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw BakeError(Describe(file) + "cannot read the file");
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();

    // The root keeps its own strings, so its attributes can still be read after librsvg has parsed
    // the document.
    const std::optional<SvgRootElement> root = SvgRootElement::Find(text);
    if (!root || root->LocalName() != "svg") {
        throw BakeError(Describe(file) + "not an SVG file (no <svg> root element)");
    }

    SvgTexture texture;
    texture.file_ = file;
    texture.name_ = file.stem().string();
    // The owner exists before parsing, so each later throw releases the librsvg handle as
    // `texture` unwinds.
    texture.handle_ = std::make_unique<Handle>();

    GError* error = nullptr;
    GFile* gfile = g_file_new_for_path(file.c_str());
    // The stream neither copies nor frees the bytes, so `text` must outlive it. The synchronous
    // parse below finishes before both are released.
    GInputStream* stream = g_memory_input_stream_new_from_data(text.data(), static_cast<gssize>(text.size()), nullptr);
    // Parsing from memory with the file as base keeps relative references working
    // and avoids reading the file a second time.
    texture.handle_->rsvg = rsvg_handle_new_from_stream_sync(stream, gfile, RSVG_HANDLE_FLAGS_NONE, nullptr, &error);
    g_object_unref(stream);
    g_object_unref(gfile);
    if (texture.handle_->rsvg == nullptr) {
        std::string message = Describe(file) + "not a valid SVG file";
        if (error != nullptr) {
            message += std::string(" (") + error->message + ")";
            g_error_free(error);
        }
        throw BakeError(message);
    }
    // Fixes how physical units convert: at 96 per inch, 12pt becomes 16 pixels.
    rsvg_handle_set_dpi(texture.handle_->rsvg, 96.0);

    gboolean hasWidth = FALSE;
    gboolean hasHeight = FALSE;
    gboolean hasViewBox = FALSE;
    RsvgLength width;
    RsvgLength height;
    RsvgRectangle viewBox;
    rsvg_handle_get_intrinsic_dimensions(texture.handle_->rsvg, &hasWidth, &width, &hasHeight, &height, &hasViewBox,
                                         &viewBox);
    if (!hasViewBox) {
        throw BakeError(Describe(file) + "has no viewBox (its width and height give the texture's size in art units)");
    }
    // Written as a negated comparison so that NaN fails too. Render divides by both values.
    if (!(viewBox.width > 0.0) || !(viewBox.height > 0.0)) {
        throw BakeError(Describe(file) + "the viewBox must have a positive width and height");
    }
    texture.size_ = {viewBox.width, viewBox.height};
    // Already measured from the viewBox's corner, so its origin is not added: 100 x 60 gives {50,
    // 30}.
    texture.pivot_ = {viewBox.width / 2.0, viewBox.height / 2.0};

    // With viewBox "-50 -50 100 100", a data-pivot of "0 10" becomes {50, 60}.
    if (const std::optional<std::string> pivot = root->Attribute("data-pivot")) {
        Vec2d point;
        if (!ParsePair(*pivot, point)) {
            throw BakeError(Describe(file) + "data-pivot must be two numbers \"X Y\", not \"" + *pivot + "\"");
        }
        // The pivot is written in user units, like the art; the layout wants it
        // from the viewBox's corner.
        texture.pivot_ = {point.x - viewBox.x, point.y - viewBox.y};
    }
    if (const std::optional<std::string> edges = root->Attribute("data-edges")) {
        if (*edges != "cut") {
            throw BakeError(Describe(file) + "data-edges can only be \"cut\", not \"" + *edges + "\"");
        }
        texture.edgeToEdge_ = true;
    }
    return texture;
}

Image SvgTexture::Render(int width, int height) const {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    // Width and height scale separately, which takes up the rounding to whole pixels. The viewport
    // keeps the viewBox's own proportions, so the picture fills it without bars.
    cairo_scale(cr, width / size_.x, height / size_.y);
    const RsvgRectangle viewport{0.0, 0.0, size_.x, size_.y};
    GError* error = nullptr;
    const gboolean rendered = rsvg_handle_render_document(handle_->rsvg, cr, &viewport, &error);
    // Cairo errors stick to the context, so this one check covers the calls before it. It must be
    // read before the context is destroyed.
    const cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    // Pending drawing has to reach memory before the pixels are read directly.
    cairo_surface_flush(surface);

    std::string failure;
    if (!rendered) {
        failure = error != nullptr ? error->message : "unknown error";
    } else if (status != CAIRO_STATUS_SUCCESS) {
        failure = cairo_status_to_string(status);
    }
    if (error != nullptr) {
        g_error_free(error);
    }
    if (!failure.empty()) {
        cairo_surface_destroy(surface);
        throw BakeError(Describe(file_) + "cannot be rendered (" + failure + ")");
    }

    // Cairo keeps premultiplied ARGB in native-endian 32-bit words; the atlas
    // wants straight RGBA bytes.
    Image image(width, height);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Rows are stepped by cairo's stride in bytes, which need not equal width * 4.
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t argb = row[x];
            const unsigned a = argb >> 24;
            // Skipping clear pixels avoids dividing by zero below; they stay as the Image
            // constructor left them.
            if (a == 0) {
                continue;
            }
            // Undoes the premultiplication, rounding to nearest: colour 64 at alpha 128 gives
            // (16320 + 64) / 128 = 128. The min keeps a colour larger than its alpha from wrapping
            // past 255.
            auto straight = [a](unsigned premultiplied) {
                return static_cast<std::uint8_t>(std::min(255u, (premultiplied * 255u + a / 2u) / a));
            };
            image.Set(x, y,
                      {straight((argb >> 16) & 0xffu), straight((argb >> 8) & 0xffu), straight(argb & 0xffu),
                       static_cast<std::uint8_t>(a)});
        }
    }
    cairo_surface_destroy(surface);
    return image;
}

}  // namespace baker
