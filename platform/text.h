// Text: the runtime's owning, nullable, NUL-ended text block, and the heap it comes from.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string_view>

namespace platform {

/** A block from the runtime's heap; a failure is a runtime error ("分配 %d 字节内存失败!"). */
void* AllocateBlock(std::size_t size);

/** Gives a block from AllocateBlock back; an absent block is ignored. */
void ReleaseBlock(void* block);

/** One owned text: a NUL-ended block from AllocateBlock, or no text at all. Move-only. */
class Text {
public:
    Text() = default;
    /** A text holding a copy of the given bytes. */
    explicit Text(std::string_view bytes);
    Text(Text&& other) noexcept : block_(other.block_), size_(other.size_) { other.block_ = nullptr; other.size_ = 0; }
    Text& operator=(Text&& other) noexcept;
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;
    ~Text();

    /** A text of `size` bytes, not yet filled, with its NUL in place. */
    static Text Reserve(std::size_t size);
    /** Ends the text after its first `size` bytes and gives the rest of the block back. */
    void shorten(std::size_t size);

    explicit operator bool() const { return block_ != nullptr; }
    /** The NUL-ended bytes, or nullptr when absent. */
    const char* c_str() const { return block_; }
    char* data() { return block_; }
    std::size_t size() const { return size_; }
    std::string_view view() const { return block_ ? std::string_view(block_, size_) : std::string_view(); }

private:
    char* block_ = nullptr;
    std::size_t size_ = 0;
};

/** Frees a text that a read or a join produced; an absent text is ignored. */
void ReleaseText(Text& text);

/** A borrowed text for JoinTexts: a catalogue constant, a Text, or no text (empty). */
class TextRef {
public:
    TextRef(const char* text) : view_(text ? std::string_view(text) : std::string_view()) {}
    TextRef(const Text& text) : view_(text.view()) {}
    TextRef(std::string_view text) : view_(text) {}
    std::string_view view() const { return view_; }

private:
    std::string_view view_;
};

/** The texts end to end in a new Text; an absent one adds nothing; the result is never absent. */
Text JoinTexts(std::initializer_list<TextRef> texts);

}  // namespace platform
