/*
 * Turns JSON text into a document while limiting how deep it nests. BoundedSax sits between
 * nlohmann's parser and its document builder, where it counts the open levels and tracks the path;
 * Parse turns the failure it recorded into an AssetError. CheckDepth applies the same limit by
 * walking a finished document. Both describe the place as path parts, which JsonPathText joins.
 */
#include "engine/persist/JsonLimits.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/persist/Resources.h"

namespace Engine {
namespace {

// 1-based line and column of a byte offset (nlohmann counts the byte after the error, 1-based).
std::pair<size_t, size_t> LineAndColumn(std::string_view text, size_t byte) {
    size_t line = 1, column = 1;
    const size_t end = std::min(byte > 0 ? byte - 1 : 0, text.size());
    for (size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {line, column};
}

std::string DepthMessage(const std::string& file, const std::vector<std::string>& path) {
    return "Asset '" + file + "': JSON nested deeper than " + std::to_string(kMaxJsonDepth) + " levels at " +
           JsonPathText(path);
}

// Builds the document as nlohmann's own parser does, refusing to open a level past the bound and keeping
// the path to where the reading is, for the message.
template <class J>
class BoundedSax {
public:
    explicit BoundedSax(J& root) : dom_(root, false) {}

    using Int = typename J::number_integer_t;
    using Unsigned = typename J::number_unsigned_t;
    using Float = typename J::number_float_t;
    using String = typename J::string_t;
    using Binary = typename J::binary_t;

    bool null() { return Scalar(dom_.null()); }
    bool boolean(bool v) { return Scalar(dom_.boolean(v)); }
    bool number_integer(Int v) { return Scalar(dom_.number_integer(v)); }
    bool number_unsigned(Unsigned v) { return Scalar(dom_.number_unsigned(v)); }
    bool number_float(Float v, const String& s) { return Scalar(dom_.number_float(v, s)); }
    bool string(String& v) { return Scalar(dom_.string(v)); }
    bool binary(Binary& v) { return Scalar(dom_.binary(v)); }
    // Open runs first: when it refuses, dom_ never sees the level and the false return stops the
    // parser.
    bool start_object(size_t n) { return Open(false) && dom_.start_object(n); }
    bool key(String& k) {
        levels_.back().key = k;
        return dom_.key(k);
    }
    bool end_object() { return Close(dom_.end_object()); }
    bool start_array(size_t n) { return Open(true) && dom_.start_array(n); }
    bool end_array() { return Close(dom_.end_array()); }
    // Records instead of throwing, so that Parse can add the file name, line and column.
    bool parse_error(size_t byte, const std::string&, const nlohmann::detail::exception& ex) {
        failedAt = byte;
        error = ex.what();
        return false;
    }

    std::vector<std::string> Path() const {
        std::vector<std::string> parts;
        for (const Level& l : levels_) parts.push_back(l.array ? "[" + std::to_string(l.index) + "]" : l.key);
        return parts;
    }

    size_t failedAt = 0;
    std::string error;
    bool tooDeep = false;

private:
    struct Level {
        bool array;
        size_t index = 0;
        std::string key;
    };
    bool Scalar(bool ok) {
        Advance();
        return ok;
    }
    bool Open(bool array) {
        // 128 open levels pass and the 129th is refused, with levels_ still holding the path to
        // it.
        if (levels_.size() >= static_cast<size_t>(kMaxJsonDepth)) {
            tooDeep = true;
            return false;
        }
        levels_.push_back(Level{array, 0, {}});
        return true;
    }
    bool Close(bool ok) {
        // The finished level goes first, so that Advance moves the parent on: a container is one
        // element of the array around it.
        levels_.pop_back();
        Advance();
        return ok;
    }
    void Advance() {
        // index is that of the element being read: after the 5 in [5, {...}] it is 1, so the path
        // into the object starts with [1]. Objects need no step, as key() replaces the name.
        if (!levels_.empty() && levels_.back().array) ++levels_.back().index;
    }

    nlohmann::detail::json_sax_dom_parser<J> dom_;
    std::vector<Level> levels_;
};

template <class J>
J Parse(std::string_view text, const std::string& file) {
    J result;
    BoundedSax<J> sax(result);
    if (J::sax_parse(text.begin(), text.end(), &sax)) return result;
    // Checked first, because a refused level leaves failedAt and error unset.
    if (sax.tooDeep) throw AssetError(file, DepthMessage(file, sax.Path()));
    const auto [line, column] = LineAndColumn(text, sax.failedAt);
    throw AssetError(file, "Asset '" + file + "': JSON parse error at line " + std::to_string(line) + ", column " +
                               std::to_string(column) + " (byte " + std::to_string(sax.failedAt) + "): " + sax.error);
}

// depth is the number of containers around j, so a scalar at depth 128 passes and a container
// there throws, matching Open. The check also bounds this function's own recursion.
void CheckDepth(const nlohmann::json& j, int depth, std::vector<std::string>& path, const std::string& file) {
    if (!j.is_structured()) return;
    if (depth >= kMaxJsonDepth) throw AssetError(file, DepthMessage(file, path));
    if (j.is_array()) {
        for (size_t i = 0; i < j.size(); ++i) {
            path.push_back("[" + std::to_string(i) + "]");
            CheckDepth(j[i], depth + 1, path, file);
            path.pop_back();
        }
        return;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        path.push_back(it.key());
        CheckDepth(it.value(), depth + 1, path, file);
        path.pop_back();
    }
}

} // namespace

nlohmann::json ParseJson(std::string_view text, const std::string& file) { return Parse<nlohmann::json>(text, file); }

nlohmann::ordered_json ParseOrderedJson(std::string_view text, const std::string& file) {
    return Parse<nlohmann::ordered_json>(text, file);
}

void CheckJsonDepth(const nlohmann::json& j, const std::string& file) {
    std::vector<std::string> path;
    CheckDepth(j, 0, path, file);
}

std::string JsonSnippet(const nlohmann::json& j) {
    constexpr size_t kLongest = 80;
    // Invalid UTF-8 is replaced, as the default handler would throw while an error message is
    // being made.
    std::string text = j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
    return text;
}

std::string JsonPathText(const std::vector<std::string>& parts) {
    // Both ends tell where a runaway nesting sits; the middle repeats itself.
    constexpr size_t kHead = 8, kTail = 3;
    auto join = [&](size_t from, size_t to, std::string out) {
        for (size_t i = from; i < to; ++i) {
            const std::string& p = parts[i];
            // A dot goes before a key, but not at the start, before an index or after the dots
            // that mark a cut.
            if (!out.empty() && out.back() != '.' && (p.empty() || p.front() != '[')) out += '.';
            out += p.empty() ? "\"\"" : p;
        }
        return out;
    };
    // Up to 12 parts print whole; 13 print as the first 8, three dots and the last 3, leaving out
    // 2.
    if (parts.size() <= kHead + kTail + 1) return parts.empty() ? "(top)" : join(0, parts.size(), "");
    return join(parts.size() - kTail, parts.size(), join(0, kHead, "") + "...");
}

} // namespace Engine
