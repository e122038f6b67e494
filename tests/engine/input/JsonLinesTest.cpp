/*
 * Checks that JsonLines finds the line, counted from 1, on which the value named by a JSON Pointer
 * starts, and that it turns a byte offset into a line and column.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/JsonLines.h"

namespace Engine {
namespace {

TEST(JsonLines, EachValueIsFoundByItsPointer) {
    const JsonLines lines(R"({
  "a": [],
  "b/c": {"x": "}{][,\"", "y": [
      1,
      {}, [2,
        3]]},
  "d": {"e": [{"f": true}]}, "g": null
})");
    // A slash inside a key is written ~1 in a pointer, and brackets inside a string must not count
    // as nesting. A pointer that matches nothing gives 0.
    struct Case {
        const char* pointer;
        int line;
    } cases[] = {{"", 1},          {"/a", 2},        {"/b~1c", 3},     {"/b~1c/x", 3},     {"/b~1c/y", 3},
                 {"/b~1c/y/0", 4}, {"/b~1c/y/1", 5}, {"/b~1c/y/2", 5}, {"/b~1c/y/2/1", 6}, {"/d/e/0/f", 7},
                 {"/g", 7},        {"/a/0", 0},      {"/nothing", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(lines.LineOf(c.pointer), c.line) << c.pointer;
}

TEST(JsonLines, DeepNestingIsSkippedNotFollowed) {
    // Following 200000 levels by recursion could exhaust the stack. Values inside are not indexed,
    // but lines after them still are.
    const std::string deep =
        "{\n\"k\": " + std::string(200000, '[') + std::string(200000, ']') + ",\n\"after\": 1}";
    const JsonLines lines(deep);
    EXPECT_EQ(lines.LineOf("/k"), 2);
    EXPECT_EQ(lines.LineOf("/after"), 3);
    EXPECT_EQ(lines.LineOf("/k/0/0/0/0/0/0/0/0"), 0);
}

TEST(JsonLines, LineAndColumnOfAByte) {
    EXPECT_EQ(JsonLines::LineAndColumn("ab\ncd", 0), std::make_pair(1, 1));
    EXPECT_EQ(JsonLines::LineAndColumn("ab\ncd", 4), std::make_pair(2, 2));
    // An offset past the end is held at the end, just after "ab", which is column 3.
    EXPECT_EQ(JsonLines::LineAndColumn("ab", 99), std::make_pair(1, 3));
}

} // namespace
} // namespace Engine
