#include "platform/storage/UrlOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/BrowserPage.h"

namespace engine {
namespace {

struct Scheme {
    std::string_view prefix;
    // http and https must name a host ("https://x"), not just a path.
    bool needsAuthority;
};

constexpr std::array<Scheme, 4> kSchemes = {{
    {"market:", false},
    {"https:", true},
    {"http:", true},
    {"mailto:", false},
}};

struct UrlOpenerState {
    std::mutex mutex;
    std::function<bool(const std::string&)> handler;
    std::function<bool(const std::string&)> schemeCheck;
    std::string failure;
    bool failureLogged = true;  // the log is the main thread's: a waiter's failure is logged when taken
};

UrlOpenerState& State() {
    // Never destroyed: an opener's waiter may wake while the program ends and still find it whole.
    static UrlOpenerState* state = new UrlOpenerState;
    return *state;
}

void NoteFailure(const std::string& reason, bool onMainThread = true) {
    if (onMainThread) Log::Error("UrlOpener: " + reason);
    UrlOpenerState& state = State();
    std::lock_guard lock(state.mutex);
    state.failure = reason;
    state.failureLogged = onMainThread;
}

// The program's path on the PATH, or empty: a missing opener must say so, not look as if it opened.
std::string FindOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string_view rest = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::string_view folder = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        if (folder.empty() || folder.front() != '/') continue;  // a relative entry would run what lies here
        const std::string candidate = std::string(folder) + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

// Runs `program` with `args`, standard input from /dev/null; its process id, or -1.
pid_t Spawn(const std::string& program, const std::vector<std::string>& args, int stdoutFd) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (stdoutFd >= 0) posix_spawn_file_actions_adddup2(&actions, stdoutFd, 1);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : pid;
}

std::string ExitText(int status) {
    if (WIFEXITED(status)) return "ended with status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return "was ended by signal " + std::to_string(WTERMSIG(status));
    return "ended";
}

bool OpenWithSystem(const std::string& url) {
    if (BrowserPage::InBrowser()) {
        // A page starts no program: the browser opens the address beside the game.
        if (BrowserPage::OpenInNewTab(url)) return true;
        NoteFailure("the browser did not open " + url + " (a blocked pop-up?)");
        return false;
    }
    const std::string opener = FindOnPath("xdg-open");
    if (opener.empty()) {
        NoteFailure("no program opens links on this desktop (xdg-open is not installed); " + url + " did not open");
        return false;
    }
    const pid_t pid = Spawn(opener, {url}, -1);
    if (pid < 0) {
        NoteFailure("could not start " + opener + " for " + url + ": " + std::strerror(errno));
        return false;
    }
    // The opener may take a while (it starts a browser); the frames go on, and its end is heard
    // on a thread of its own.
    std::thread([pid, url, opener] {
        int status = 0;
        if (waitpid(pid, &status, 0) < 0) return;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            NoteFailure(opener + " could not open " + url + " (it " + ExitText(status) +
                            "; is a browser or a program for such links installed?)",
                        false);
        }
    }).detach();
    return true;
}

bool SchemeHasProgram(const std::string& scheme) {
    if (scheme == "http" || scheme == "https" || scheme == "mailto") return true;
    if (BrowserPage::InBrowser()) return false;  // a page has no store app to hand market: links to
    for (const char c : scheme) {
        if (!(std::islower(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '+' ||
              c == '-' || c == '.')) {
            return false;
        }
    }
    const std::string query = FindOnPath("xdg-mime");
    if (query.empty() || scheme.empty()) return false;
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return false;
    const pid_t pid = Spawn(query, {"query", "default", "x-scheme-handler/" + scheme}, pipeFds[1]);
    close(pipeFds[1]);
    std::string answer;
    char buffer[256];
    ssize_t got = 0;
    while (pid >= 0 && (got = read(pipeFds[0], buffer, sizeof buffer)) > 0) answer.append(buffer, static_cast<std::size_t>(got));
    close(pipeFds[0]);
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) < 0) return false;
    // A desktop file name answers: some program takes the scheme.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && answer.find(".desktop") != std::string::npos;
}

// The address as it may appear in a log line: a refused one may hold line
// breaks or other bytes that would garble the log.
std::string Printable(const std::string& url) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text;
    for (char c : url) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7F) {
            text += "\\x";
            text += kHex[byte >> 4];
            text += kHex[byte & 0xF];
        } else {
            text += c;
        }
    }
    return text;
}

}  // namespace

bool UrlOpener::IsAllowed(const std::string& url) {
    for (char c : url) {
        auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte >= 0x7F) return false;
    }
    for (const Scheme& scheme : kSchemes) {
        if (!url.starts_with(scheme.prefix)) continue;
        std::string_view rest = std::string_view(url).substr(scheme.prefix.size());
        if (scheme.needsAuthority) return rest.size() > 2 && rest.starts_with("//") && rest[2] != '/';
        return !rest.empty();
    }
    return false;
}

bool UrlOpener::Open(const std::string& url) {
    if (!IsAllowed(url)) {
        Log::Error("UrlOpener: refused to open \"" + Printable(url) + "\"");
        return false;
    }

    std::function<bool(const std::string&)> handler;
    {
        UrlOpenerState& state = State();
        std::lock_guard lock(state.mutex);
        handler = state.handler;
    }
    Log::Info("UrlOpener: opening " + url);
    // The handler runs outside the lock, so it may itself replace the handler.
    bool opened = handler ? handler(url) : OpenWithSystem(url);
    if (!opened && handler) NoteFailure("could not open " + url);
    return opened;
}

bool UrlOpener::CanOpenScheme(const std::string& scheme) {
    std::function<bool(const std::string&)> check;
    bool handled = false;
    {
        UrlOpenerState& state = State();
        std::lock_guard lock(state.mutex);
        check = state.schemeCheck;
        handled = static_cast<bool>(state.handler);
    }
    if (check) return check(scheme);
    return handled || SchemeHasProgram(scheme);
}

void UrlOpener::SetSchemeCheckForTests(std::function<bool(const std::string&)> check) {
    UrlOpenerState& state = State();
    std::lock_guard lock(state.mutex);
    state.schemeCheck = std::move(check);
}

std::string UrlOpener::TakeFailure() {
    UrlOpenerState& state = State();
    std::string failure;
    bool logged = true;
    {
        std::lock_guard lock(state.mutex);
        failure.swap(state.failure);
        std::swap(logged, state.failureLogged);
    }
    if (!failure.empty() && !logged) Log::Error("UrlOpener: " + failure);
    return failure;
}

void UrlOpener::SetHandlerForTests(std::function<bool(const std::string&)> handler) {
    UrlOpenerState& state = State();
    std::lock_guard lock(state.mutex);
    state.handler = std::move(handler);
}

}  // namespace engine
