/*
 * Turns single values into JSON text and reads JSON text back. The Append functions add to a
 * string the caller owns, and reals pass through AppendGeneral, which settles their spelling and
 * refuses those that are not finite. Quoted text is taken byte by byte: ASCII is handled on the
 * spot, the rest is decoded by NextCodePoint and escaped by AppendUnit. ParseLenient uses the same
 * escapes to rewrite a copy of its input before the strict parser sees it. No state is kept
 * between calls.
 */
#include "core/profile/JsonText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Game::GlobalComponent {
namespace {

constexpr char kHex[] = "0123456789abcdef";

// Both throws come before the first append, so a refused value leaves `out` as it was.
void AppendGeneral(std::string& out, double value, int digits) {
    if (!std::isfinite(value)) throw EncodeError("a real that is not finite has no JSON form");
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    if (ec != std::errc()) throw EncodeError("a real could not be formatted");
    const std::string_view text(buffer, static_cast<size_t>(end - buffer));
    out += text;
    // 2.0 is formatted as "2" and becomes "2.0", so the parser reads a real and not an integer;
    // "1e+20" already reads as a real.
    if (text.find_first_of(".eE") == std::string_view::npos) out += ".0";
}

// Writes the low 16 bits as four hex digits; a code point above 0xFFFF must be split into two
// units by the caller.
void AppendUnit(std::string& out, uint32_t unit) {
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4)
        out += kHex[(unit >> shift) & 0xF];
}

// Decodes one UTF-8 sequence at text[i]; a malformed one reads as U+FFFD and one byte.
uint32_t NextCodePoint(std::string_view text, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    int length = 0;
    uint32_t cp = 0;
    if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
    } else if (lead >= 0xE0) {
        length = 3;
        cp = lead & 0x0F;
    } else if (lead >= 0xC2 && lead < 0xE0) {
        length = 2;
        cp = lead & 0x1F;
    } else {
        // A stray continuation byte, or a lead of 0xC0 or 0xC1, which could only start an overlong
        // form.
        ++i;
        return 0xFFFD;
    }
    // Leads 0xF5 to 0xFF took the three-byte branch above and are refused here. The length test
    // must come before the loop, which reads up to text[i + length - 1].
    if (lead > 0xF4 || i + length > text.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k < length; ++k) {
        const unsigned char c = byte(i + k);
        if ((c & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (c & 0x3F);
    }
    const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
    if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += static_cast<size_t>(length);
    return cp;
}

} // namespace

void AppendFloat(std::string& out, float value) {
    // Eight digits would spell the largest float as 3.4028235e+38, slightly above its real value,
    // so both extremes go straight to nine.
    const bool extreme = std::fabs(value) == std::numeric_limits<float>::max();
    if (extreme || !std::isfinite(value)) {
        AppendGeneral(out, static_cast<double>(value), 9);
        return;
    }
    // Seven significant digits, or more only where seven would not read back as the same float (the
    // reader goes through a double), so written values are never changed by the round trip.
    for (int digits = 7; digits < 9; ++digits) {
        // 16777216 gives 1.677722e+07 at seven digits, which reads back as 16777220; eight digits
        // restore it, and "16777216.0" is written.
        char buffer[64];
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                       std::chars_format::general, digits);
        double back = 0;
        if (ec == std::errc() && std::from_chars(buffer, end, back).ec == std::errc() &&
            static_cast<float>(back) == value) {
            AppendGeneral(out, static_cast<double>(value), digits);
            return;
        }
    }
    AppendGeneral(out, static_cast<double>(value), 9);
}

void AppendDouble(std::string& out, double value) {
    AppendGeneral(out, value, 15);
}

void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            ++i;
            switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20)
                    AppendUnit(out, c);
                else
                    out += static_cast<char>(c);
            }
            continue;
        }
        const uint32_t cp = NextCodePoint(text, i);
        if (cp >= 0x10000) {
            AppendUnit(out, 0xD800 + ((cp - 0x10000) >> 10));
            AppendUnit(out, 0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            AppendUnit(out, cp);
        }
    }
    out += '"';
}

Json ParseLenient(std::string_view text) {
    // Rewrite the escapes and raw controls that strict JSON refuses; everything else passes as is.
    std::string strict;
    strict.reserve(text.size());
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!inString) {
            if (c == '"') inString = true;
            strict += c;
            continue;
        }
        if (c == '"') {
            inString = false;
            strict += c;
        } else if (c == '\\' && i + 1 < text.size()) {
            const char e = text[++i];
            if (e == 'a')
                AppendUnit(strict, 0x07);
            else if (e == '0')
                AppendUnit(strict, 0x00);
            else {
                strict += c;
                strict += e;
            }
        } else if (static_cast<unsigned char>(c) < 0x20) {
            // The unsigned cast matters: where char is signed, UTF-8 bytes above 127 would be
            // negative and count as controls.
            AppendUnit(strict, static_cast<unsigned char>(c));
        } else {
            strict += c;
        }
    }
    try {
        // The base exception is caught because the parser reports a number too large for a double
        // as an out-of-range error, not a parse error.
        return Json::parse(strict);
    } catch (const Json::exception& e) {
        throw ParseError(e.what());
    }
}

} // namespace Game::GlobalComponent
