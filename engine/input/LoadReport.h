#pragma once
// Reports the bad entries of one input file as error lines, "file:line: entry: what; left out", so a
// player who edits a file sees what was not taken and the rest still works.
#include <stdexcept>
#include <string>

#include "engine/input/JsonLines.h"

namespace Engine {

class LoadReport {
public:
    // What a reader throws to leave out the entry it is reading.
    struct BadEntry : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    LoadReport(std::string file, const JsonLines* lines) : file_(std::move(file)), lines_(lines) {}

    const std::string& file() const { return file_; }
    int LineOf(const std::string& pointer) const { return lines_ ? lines_->LineOf(pointer) : 0; }
    // "file:line" (or the file alone when the line is not known).
    std::string Place(int line) const;
    // Logs the entry at `pointer` (a JSON pointer into the file), described as `where`, as left out.
    void LeftOut(const std::string& pointer, const std::string& where, const std::string& what,
                 const std::string& outcome = "left out") const;

private:
    std::string file_;
    const JsonLines* lines_;
};

} // namespace Engine
