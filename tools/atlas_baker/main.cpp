// atlas_baker: bakes one folder of SVG textures into a texture atlas, or draws
// contact sheets of baked atlases for review.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "AtlasBaker.h"
#include "BakeError.h"
#include "ContactSheet.h"
#include "ParallelFor.h"
#include "PngFile.h"
#include "SvgTexture.h"

namespace {

// Goes to stdout when asked for with --help, and to stderr when the command line is wrong.
constexpr const char* kUsage =
    "usage:\n"
    "  atlas_baker [--jobs N] [--verbose] <atlas folder> <asset dir>\n"
    "      bakes assets/art/<atlas>/ (its *.svg and atlas.json) into\n"
    "      <asset dir>/Images/Atlas/<atlas>.png, <atlas>@2x.png and <asset dir>/Atlases/<atlas>.json\n"
    "  atlas_baker --icon <svg> <out dir> SIZE...\n"
    "      draws one SVG at each size into <out dir>/SIZExSIZE/<svg name>.png (the program's icons)\n"
    "  atlas_baker --contact-sheet [--box PIXELS] <asset dir> <out dir> [atlas ...]\n"
    "      writes <out dir>/<atlas>.png for every baked atlas, or the ones named;\n"
    "      textures larger than the box (default 320) are shrunk to fit it\n";

// Returns the exit status, so that main can end with it directly: 2 marks a wrong command line, 1
// a failed run.
int Usage() {
    std::fputs(kUsage, stderr);
    return 2;
}

}  // namespace

// Reads all the options first, then runs one mode: icons, contact sheets or, with neither flag, a
// bake. Options and positional arguments may be mixed in any order, and --icon takes precedence
// when both mode flags are given.
int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    bool contactSheet = false;
    bool icon = false;
    bool verbose = false;
    // 0 means that --jobs was not given: the environment is then left alone, and the bake receives
    // the 0.
    unsigned jobs = 0;
    int box = baker::ContactSheet::kDefaultBox;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--contact-sheet") {
            contactSheet = true;
        } else if (args[i] == "--icon") {
            icon = true;
        } else if (args[i] == "--verbose") {
            verbose = true;
        } else if (args[i] == "--jobs" && i + 1 < args.size()) {
            // Stepping i past the value keeps it out of the positional arguments. Text that is no
            // number becomes 0 and fails the check below. As the last argument, --jobs has no
            // value, falls through to the unknown-option branch and ends in the usage text.
            const int value = std::atoi(std::string(args[++i]).c_str());
            if (value < 1) {
                return Usage();
            }
            jobs = static_cast<unsigned>(value);
        } else if (args[i] == "--box" && i + 1 < args.size()) {
            box = std::atoi(std::string(args[++i]).c_str());
            if (box < 16) {
                return Usage();
            }
        } else if (args[i] == "--help" || args[i] == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (args[i].starts_with("--")) {
            return Usage();
        } else {
            // What each one means depends on the mode, which may be named later on the line, so
            // the counts are checked only after parsing.
            positional.emplace_back(args[i]);
        }
    }

    // librsvg renders blurs on a thread pool of its own (Rust's rayon), one thread per usable CPU
    // whatever --jobs says; the same cap keeps a bake within its job limit. A value the caller put
    // in the environment stays.
    if (jobs > 0) {
        const unsigned threads = baker::ThreadCount(jobs, std::numeric_limits<std::size_t>::max(), baker::UsableCpus());
        // The final 0 tells setenv not to overwrite an existing value. This has to happen before
        // the first render, since rayon reads the variable when its global pool starts.
        setenv("RAYON_NUM_THREADS", std::to_string(threads).c_str(), 0);
    }

    try {
        if (icon) {
            // An SVG, an output folder and at least one size.
            if (positional.size() < 3) {
                return Usage();
            }
            // Loaded once and drawn anew for each size, so small icons are rendered from the
            // vector shapes and not shrunk from larger ones.
            const baker::SvgTexture svg = baker::SvgTexture::Load(positional[0]);
            for (std::size_t i = 2; i < positional.size(); ++i) {
                const int size = std::atoi(positional[i].c_str());
                // Also turns away text that is no number, which atoi reads as 0.
                if (size < 8 || size > 4096) {
                    return Usage();
                }
                // With "out", 64 and art.svg the icon lands in out/64x64/art.png.
                const std::string folder = positional[1] + "/" + std::to_string(size) + "x" + std::to_string(size);
                std::filesystem::create_directories(folder);
                const std::vector<std::uint8_t> png = baker::PngFile::Encode(svg.Render(size, size));
                // The view only borrows the bytes of png, which stay alive until the end of this
                // pass through the loop.
                baker::WriteFileAtomically(folder + "/" + svg.Name() + ".png",
                                           std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
            }
            return 0;
        }
        if (contactSheet) {
            if (positional.size() < 2) {
                return Usage();
            }
            // The count check above makes the offset of 2 valid. With exactly two arguments the
            // list is empty, which stands for every baked atlas.
            const std::vector<std::string> names(positional.begin() + 2, positional.end());
            for (const auto& file : baker::ContactSheet::WriteAll(positional[0], positional[1], names, box)) {
                std::printf("%s\n", file.c_str());
            }
            return 0;
        }
        if (positional.size() != 2) {
            return Usage();
        }
        // A steady clock, so that a change of the system time during the bake cannot distort the
        // duration.
        const auto start = std::chrono::steady_clock::now();
        const baker::AtlasDescription atlas = baker::AtlasBaker::Bake(positional[0], positional[1], jobs);
        if (verbose) {
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            // The @2x size is worked out from the base size and the dense scale: at a scale of
            // 1.5, 300 x 200 is reported as 450 x 300.
            std::printf("%s: %zu textures, %d x %d (@2x %d x %d), %.2f s\n", atlas.name.c_str(),
                        atlas.textures.size(), atlas.imageSize.width, atlas.imageSize.height,
                        static_cast<int>(std::lround(atlas.denseScale * atlas.imageSize.width)),
                        static_cast<int>(std::lround(atlas.denseScale * atlas.imageSize.height)), seconds);
        }
        return 0;
    } catch (const baker::BakeError& error) {
        std::fprintf(stderr, "atlas_baker: error: %s\n", error.what());
        return 1;
    } catch (const std::exception& error) {
        // Catches what the libraries throw themselves, such as the filesystem error from
        // create_directories in the icon mode, so that it too ends with a message and status 1.
        std::fprintf(stderr, "atlas_baker: error: %s\n", error.what());
        return 1;
    }
}
