/*
 * Walks a JSON text once and records the line on which each indexed value starts, keyed by its
 * JSON pointer. Scanner is a small state machine: path_ holds the pointer of the current value,
 * and a stack of containers tells how far to cut it back for the next key, index or close. It
 * checks only as much syntax as it needs to keep its place and stops quietly where it can't go on,
 * keeping the entries made so far. JsonLines then answers lookups from the finished map.
 */
#include "engine/input/JsonLines.h"

#include <algorithm>
#include <vector>

namespace Engine {
namespace {

// The key as a pointer segment: "~" and "/" are escaped; string escapes are kept as written, which is
// enough for the plain names the loaders look up.
void AppendSegment(std::string& path, std::string_view key) {
    path += '/';
    for (char c : key) {
        if (c == '~')
            path += "~0";
        else if (c == '/')
            path += "~1";
        else
            path += c;
    }
}

class Scanner {
public:
    Scanner(std::string_view text, std::unordered_map<std::string, int>& lines)
        : text_(text), lines_(lines) {}

    void Run() {
        // What may come next. ValueOrEnd and KeyOrEnd apply just after an opening bracket, where
        // the container may turn out empty; after a comma in an array, Value is expected.
        enum class Expect { Value, ValueOrEnd, KeyOrEnd, CommaOrEnd } expect = Expect::Value;
        while (true) {
            SkipSpace();
            if (at_ >= text_.size()) return;
            const char c = text_[at_];
            switch (expect) {
            case Expect::ValueOrEnd:
                if (c == ']') {
                    Close();
                    expect = Expect::CommaOrEnd;
                    break;
                }
                [[fallthrough]];
            case Expect::Value:
                // The stack size equals the number of segments in path_, so values up to six
                // segments deep are recorded. emplace keeps the first entry, so a repeated key
                // reports the line of its first appearance.
                if (containers_.size() <= static_cast<size_t>(JsonLines::kMaxDepth))
                    lines_.emplace(path_, line_);
                if (c == '{' || c == '[') {
                    // A container at the depth limit has its own line recorded above, but its
                    // contents are passed over and never reach path_.
                    if (containers_.size() >= static_cast<size_t>(JsonLines::kMaxDepth)) {
                        SkipNested();
                        expect = Expect::CommaOrEnd;
                        break;
                    }
                    // The length is taken before "/0" is added, so it marks the container's own
                    // path. For "/buttons" it is 8: the path becomes "/buttons/0", and at the
                    // comma it is cut to 8 and grows to "/buttons/1".
                    containers_.push_back({c == '[', 0, path_.size()});
                    ++at_;
                    if (c == '[') path_ += "/0";
                    expect = c == '[' ? Expect::ValueOrEnd : Expect::KeyOrEnd;
                } else if (c == '"') {
                    SkipString();
                    expect = Expect::CommaOrEnd;
                } else {
                    // A number, true, false or null: its text does not matter, only where it ends.
                    while (at_ < text_.size() && !IsEnd(text_[at_]))
                        ++at_;
                    expect = Expect::CommaOrEnd;
                }
                break;
            case Expect::KeyOrEnd:
                if (c == '}') {
                    Close();
                    expect = Expect::CommaOrEnd;
                    break;
                }
                if (c != '"' || containers_.empty()) return;
                {
                    const size_t start = at_ + 1;
                    SkipString();
                    // Drops the previous sibling's key, which stays on the path until the next key
                    // replaces it or the object closes.
                    path_.resize(containers_.back().pathLength);
                    // SkipString leaves at_ one past the closing quote. With "ab" opening at 4,
                    // start is 5 and at_ is 8, so the length is 8 - 1 - 5 = 2.
                    AppendSegment(path_, text_.substr(start, at_ - 1 - start));
                }
                SkipSpace();
                if (at_ >= text_.size() || text_[at_] != ':') return;
                ++at_;
                expect = Expect::Value;
                break;
            case Expect::CommaOrEnd:
                // No open container means the root value is complete, so whatever follows it is
                // ignored.
                if (containers_.empty()) return;
                if (c == ',') {
                    ++at_;
                    Container& top = containers_.back();
                    if (top.array) {
                        path_.resize(top.pathLength);
                        path_ += '/';
                        path_ += std::to_string(++top.index);
                        expect = Expect::Value;
                    } else {
                        expect = Expect::KeyOrEnd;
                    }
                } else if (c == ']' || c == '}') {
                    // Either bracket closes the innermost container; the kinds are not compared,
                    // as the text is expected to have parsed already.
                    Close();
                } else {
                    return;
                }
                break;
            }
        }
    }

private:
    struct Container {
        bool array;
        size_t index;
        size_t pathLength; // the container's own path
    };

    static bool IsEnd(char c) {
        return c == ',' || c == ']' || c == '}' || c == ' ' || c == '\n' || c == '\t' || c == '\r';
    }

    // The line is counted here and in SkipNested. Strings need no counting, because valid JSON
    // can't hold a raw line break inside one.
    void SkipSpace() {
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (c == '\n')
                ++line_;
            else if (c != ' ' && c != '\t' && c != '\r')
                return;
            ++at_;
        }
    }
    // From the opening quote to just past the closing one.
    void SkipString() {
        ++at_;
        // A backslash takes the next character with it, so an escaped quote does not end the
        // string. That step may pass the end of the text, hence the clamp below.
        while (at_ < text_.size() && text_[at_] != '"')
            at_ += text_[at_] == '\\' ? 2 : 1;
        at_ = std::min(at_ + 1, text_.size());
    }
    // A container too deep to index, counted through without a stack.
    void SkipNested() {
        // Starts at 0 because at_ is still on the opening bracket, which raises it to 1; the
        // matching close brings it back to 0.
        size_t depth = 0;
        while (at_ < text_.size()) {
            const char c = text_[at_];
            // Strings are skipped whole, so brackets inside them do not change the depth.
            if (c == '"') {
                SkipString();
                continue;
            }
            if (c == '\n') ++line_;
            if (c == '{' || c == '[') ++depth;
            if (c == '}' || c == ']') {
                ++at_;
                if (--depth == 0) return;
                continue;
            }
            ++at_;
        }
    }
    void Close() {
        ++at_;
        if (containers_.empty()) return;
        // Back to the path of the container just closed, its own key or index included; the parent
        // cuts that off at its next key or index.
        path_.resize(containers_.back().pathLength);
        containers_.pop_back();
    }

    std::string_view text_;
    std::unordered_map<std::string, int>& lines_;
    size_t at_ = 0;
    int line_ = 1;
    std::string path_;
    std::vector<Container> containers_;
};

} // namespace

JsonLines::JsonLines(std::string_view text) {
    Scanner(text, lines_).Run();
}

int JsonLines::LineOf(const std::string& pointer) const {
    auto it = lines_.find(pointer);
    return it == lines_.end() ? 0 : it->second;
}

std::pair<int, int> JsonLines::LineAndColumn(std::string_view text, size_t byte) {
    int line = 1, column = 1;
    for (size_t i = 0; i < text.size() && i < byte; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {line, column};
}

} // namespace Engine
