// Allocations that system libraries keep to the end of the process, which the
// sanitizer build would otherwise report as leaks of ours. LeakSanitizer asks
// for this list by name; other builds never call it.
// Linked into the tool and into its tests.
//   fontconfig keeps its font cache (loaded for the contact sheet's labels and
//   for any <text> in an SVG);
//   libxml2 drops the value of an entity declared in a doctype when librsvg
//   parses a document that has one.
extern "C" const char* __lsan_default_suppressions();

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:xmlParseEntityValue\n";
}
