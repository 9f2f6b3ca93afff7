#include "platform/text.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/ending.h"
#include "platform/testing.h"

namespace platform {

namespace {
std::size_t failingSize = 0;
bool failNext = false;
std::size_t liveBlocks = 0;
}  // namespace

void testing::FailNextAllocationOf(std::size_t size)
{
    failingSize = size;
    failNext = true;
}

std::size_t testing::LiveBlockCount()
{
    return liveBlocks;
}

void* AllocateBlock(std::size_t size)
{
    void* block = nullptr;
    if (!(failNext && size == failingSize))
        block = std::malloc(size == 0 ? 1 : size);
    else
        failNext = false;
    if (!block)
        ReportRuntimeError(kNoErrorCode, "分配 " + std::to_string(size) + " 字节内存失败!");
    ++liveBlocks;
    return block;
}

void ReleaseBlock(void* block)
{
    if (block)
        --liveBlocks;
    std::free(block);
}

Text::Text(std::string_view bytes) : Text(Reserve(bytes.size()))
{
    if (!bytes.empty())
        std::memcpy(block_, bytes.data(), bytes.size());
}

Text& Text::operator=(Text&& other) noexcept
{
    if (this != &other) {
        ReleaseBlock(block_);
        block_ = other.block_;
        size_ = other.size_;
        other.block_ = nullptr;
        other.size_ = 0;
    }
    return *this;
}

Text::~Text()
{
    ReleaseBlock(block_);
}

Text Text::Reserve(std::size_t size)
{
    Text text;
    text.block_ = static_cast<char*>(AllocateBlock(size + 1));
    text.block_[size] = '\0';
    text.size_ = size;
    return text;
}

void Text::shorten(std::size_t size)
{
    if (!block_ || size >= size_)
        return;
    // The tail goes back to the heap: a block reserved for the worst case is often far larger.
    if (void* shorter = std::realloc(block_, size + 1))
        block_ = static_cast<char*>(shorter);
    block_[size] = '\0';
    size_ = size;
}

void ReleaseText(Text& text)
{
    text = Text();
}

Text JoinTexts(std::initializer_list<TextRef> texts)
{
    std::size_t size = 0;
    for (const TextRef& t : texts)
        size += t.view().size();
    Text joined = Text::Reserve(size);
    char* out = joined.data();
    for (const TextRef& t : texts) {
        if (!t.view().empty())
            std::memcpy(out, t.view().data(), t.view().size());
        out += t.view().size();
    }
    return joined;
}

}  // namespace platform
