#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace tools {

// Output gathered into large blocks, each handed whole to a writer, so that a program writes once
// for many lines and never holds much more than a block, however long one line is.
class OutputBlock {
public:
    // Takes what hands a block on (it may throw) and the size at which a block is handed on.
    explicit OutputBlock(std::function<void(std::string_view)> write, std::size_t size = 64 * 1024);

    // Appends `text`; hands the block on when it is full.
    void append(std::string_view text);

    // Appends escape(text) (tools/escapes.h), a block at a time.
    void appendEscaped(std::string_view text);

    // Hands on what is gathered, if anything. The owner calls it at the end, and before waiting:
    // nothing is handed on otherwise.
    void flush();

private:
    void flushWhenFull();

    std::function<void(std::string_view)> write_;
    std::size_t size_;
    std::string block_;
};

} // namespace tools
