#include "platform/storage/BrowserPage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "platform/core/Log.h"
#include "platform/storage/FileIo.h"
#endif

namespace engine {

#ifdef __EMSCRIPTEN__

// The page's own functions (index.html defines them on `window.grinwickPage`), so the game's code
// never depends on which storage or share calls a browser has.
// clang-format off
EM_JS(void, grinwick_page_persist, (), {
    if (window.grinwickPage) window.grinwickPage.persist();
});
EM_JS(int, grinwick_page_open, (const char* url), {
    return window.grinwickPage ? window.grinwickPage.open(UTF8ToString(url)) : 0;
});
// `slice` copies the bytes out of the program's memory, so the page can keep them after
// OfferPicture returns and its buffer is freed.
EM_JS(int, grinwick_page_offer, (const unsigned char* bytes, int size, const char* name, const char* text), {
    if (!window.grinwickPage) return 0;
    const copy = HEAPU8.slice(bytes, bytes + size);
    return window.grinwickPage.offerPicture(copy, UTF8ToString(name), UTF8ToString(text));
});
// clang-format on

bool BrowserPage::InBrowser() { return true; }

void BrowserPage::Persist() { grinwick_page_persist(); }

bool BrowserPage::OpenInNewTab(const std::string& url) { return grinwick_page_open(url.c_str()) != 0; }

// The whole file is read into memory first. False can also mean that the page declined, and only a
// failed read is logged here.
bool BrowserPage::OfferPicture(const std::string& file, const std::string& name, const std::string& text) {
    FileIo::Error error;
    const auto bytes = FileIo::ReadBytes(file, error);
    if (!bytes) {
        Log::Error("BrowserPage: " + error.message);
        return false;
    }
    return grinwick_page_offer(reinterpret_cast<const unsigned char*>(bytes->data()), static_cast<int>(bytes->size()),
                               name.c_str(), text.c_str()) != 0;
}

#else

bool BrowserPage::InBrowser() { return false; }
void BrowserPage::Persist() {}
bool BrowserPage::OpenInNewTab(const std::string&) { return false; }
bool BrowserPage::OfferPicture(const std::string&, const std::string&, const std::string&) { return false; }

#endif

}  // namespace engine
