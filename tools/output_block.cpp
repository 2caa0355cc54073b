#include "tools/output_block.h"

#include "tools/escapes.h"

#include <algorithm>
#include <utility>

namespace tools {

OutputBlock::OutputBlock(std::function<void(std::string_view)> write, std::size_t size)
    : write_(std::move(write))
    , size_(size)
{
    block_.reserve(size_);
}

void OutputBlock::append(std::string_view text)
{
    block_ += text;
    flushWhenFull();
}

void OutputBlock::appendEscaped(std::string_view text)
{
    // Escaping at most quadruples a byte, so a piece of a quarter block grows the block by one.
    const std::size_t piece = std::max<std::size_t>(size_ / 4, 1);
    for (std::size_t start = 0; start < text.size(); start += piece) {
        tools::appendEscaped(block_, text.substr(start, piece));
        flushWhenFull();
    }
}

void OutputBlock::flush()
{
    if (block_.empty())
        return;
    write_(block_);
    block_.clear();
}

void OutputBlock::flushWhenFull()
{
    if (block_.size() >= size_)
        flush();
}

} // namespace tools
