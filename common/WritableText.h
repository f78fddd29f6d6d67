// The simulator's own API takes some texts as plain char* that it only reads: a
// scenario item and its value, an input box's title, a log line, a name to look
// up. The module keeps such texts constant; each of those calls gets a writable
// copy of the text instead, so that what the host may do with its char* never
// touches a literal.
#pragma once

#include <cstddef>

#include "BoundedText.h"

template <size_t Size>
class WritableText {
  public:
    // Cut to Size - 1 characters, like every bounded copy.
    explicit WritableText(const char* text) { CopyText(chars_, Size, text); }
    char* get() { return chars_; }

  private:
    char chars_[Size];
};

// A writable copy of a literal, of the literal's own length.
template <size_t N>
WritableText<N> Writable(const char (&literal)[N]) {
    return WritableText<N>(literal);
}
