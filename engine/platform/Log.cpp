/*
 * Every log line goes through Log::Write, which counts errors, prints to stderr if allowed and
 * hands the entry to the registered sinks. One process-wide LogState holds the settings and sinks
 * for all threads. LogCapture is such a sink, with its own mutex around the stored entries. A
 * delivery takes the log's mutex first and the capture's second, and the capture's readers take
 * only their own, so the two cannot deadlock.
 */
#include "engine/platform/Log.h"

#include <atomic>
#include <cstdio>
#include <map>

namespace Engine {
namespace {

struct LogState {
    // Guards everything here except errors, which is atomic and is used without the lock.
    std::mutex mutex;
    // Ordered by id, so sinks run in the order they were added.
    std::map<int, Log::Sink> sinks;
    int nextSink = 1;
    std::atomic<int> errors{0};
    bool console = true;
    LogLevel minimumConsole = LogLevel::Info;
};

LogState& State() {
    // Built on first use, so static constructors elsewhere can already log.
    static LogState state;
    return state;
}

} // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Exception: return "exception";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message, std::string_view context) {
    LogState& s = State();
    // Counted before any filtering, so errors hidden from the console still count.
    if (level == LogLevel::Error || level == LogLevel::Exception) s.errors.fetch_add(1);
    // A string_view need not end in a null, which the %s output needs, so both texts are copied.
    // This happens before locking to keep the locked part short.
    LogEntry entry{level, std::string(message), std::string(context)};
    std::lock_guard lock(s.mutex);
    // Relies on LogLevel being declared in rising severity. The minimum applies to the console
    // alone; sinks get every level.
    if (s.console && level >= s.minimumConsole) {
        if (entry.context.empty())
            std::fprintf(stderr, "[%s] %s\n", LogLevelName(level), entry.message.c_str());
        else
            std::fprintf(stderr, "[%s] %s (%s)\n", LogLevelName(level), entry.message.c_str(),
                         entry.context.c_str());
    }
    // The mutex is not recursive, so a sink must not call AddSink, RemoveSink or the console
    // setters either.
    for (auto& [id, sink] : s.sinks) sink(entry);
}

void Log::Info(std::string_view m, std::string_view c) { Write(LogLevel::Info, m, c); }
void Log::Warning(std::string_view m, std::string_view c) { Write(LogLevel::Warning, m, c); }
void Log::Error(std::string_view m, std::string_view c) { Write(LogLevel::Error, m, c); }
void Log::Exception(std::string_view m, std::string_view c) { Write(LogLevel::Exception, m, c); }

int Log::ErrorCount() { return State().errors.load(); }
void Log::ResetErrorCount() { State().errors.store(0); }

int Log::AddSink(Sink sink) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    int id = s.nextSink++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // An unknown id is ignored. Since delivery holds the same lock, the sink is neither running
    // nor called again once this returns, unless added anew.
    s.sinks.erase(id);
}

void Log::SetConsoleEnabled(bool enabled) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.console = enabled;
}

void Log::SetMinimumConsoleLevel(LogLevel level) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.minimumConsole = level;
}

// Sinks run under the log's lock, so a capture must not log from inside.
LogCapture::LogCapture() {
    // The callback holds this, which is why a capture cannot be copied.
    sink_ = Log::AddSink([this](const LogEntry& e) {
        std::lock_guard lock(mutex_);
        entries_.push_back(e);
    });
}

// Unregisters before the members are destroyed, waiting out a delivery on another thread.
LogCapture::~LogCapture() { Log::RemoveSink(sink_); }

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(mutex_);
    // Returns a copy, so callers can walk it while other threads keep logging.
    return entries_;
}

// Matches the level exactly, not as a minimum. Both overloads search the message and not the
// context, and an empty text matches any message.
bool LogCapture::Contains(std::string_view text, LogLevel level) const {
    std::lock_guard lock(mutex_);
    for (const auto& e : entries_)
        if (e.level == level && e.message.find(text) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard lock(mutex_);
    for (const auto& e : entries_)
        if (e.message.find(text) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const auto& e : entries_) n += e.level == level ? 1 : 0;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    // The sink stays registered, so later lines are still collected.
    entries_.clear();
}

} // namespace Engine
