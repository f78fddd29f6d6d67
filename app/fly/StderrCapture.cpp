/*
 * Points the standard error descriptor at a temporary file for the object's life, then restores it
 * and copies the held bytes out; a null held_ means nothing was redirected, so the destructor has
 * nothing to undo.
 */
#include "fly/StderrCapture.h"

#include <unistd.h>

namespace simhost::fly {

StderrCapture::StderrCapture() {
    held_ = std::tmpfile();
    if (!held_) return;  // no room for a file: standard error stays where it is
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    if (saved_ < 0 || ::dup2(::fileno(held_), STDERR_FILENO) < 0) {
        if (saved_ >= 0) ::close(saved_);
        saved_ = -1;
        std::fclose(held_);
        held_ = nullptr;
    }
}

StderrCapture::~StderrCapture() {
    if (!held_) return;
    // Text still in the stream's buffer belongs to the held file, so it goes out before the
    // descriptor changes back.
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
    std::rewind(held_);
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, held_)) > 0;)
        std::fwrite(buffer, 1, n, stderr);
    std::fflush(stderr);
    std::fclose(held_);
}

}  // namespace simhost::fly
