// What the C++ headers leave to the compiled part of the C++ library, for a
// module linked without it: the allocation functions (on the C library's
// heap), the nothrow tag, the reports of broken library preconditions (the
// module builds without exceptions, so each ends the process), and the marker
// the compiler asks for in any object that uses floating point.
#include <bits/functexcept.h>

#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "VEXA550: %s\n", what ? what : "C++ library failure");
    std::abort();
}

void* Allocate(std::size_t size) {
    return std::malloc(size ? size : 1);
}

}  // namespace

extern "C" int _fltused = 0;

namespace std {
const nothrow_t nothrow{};

void __throw_bad_alloc() {
    Fail("out of memory");
}
void __throw_bad_array_new_length() {
    Fail("bad array length");
}
void __throw_length_error(const char* what) {
    Fail(what);
}
void __throw_logic_error(const char* what) {
    Fail(what);
}
void __throw_out_of_range(const char* what) {
    Fail(what);
}
void __throw_out_of_range_fmt(const char* what, ...) {
    Fail(what);
}
void __throw_invalid_argument(const char* what) {
    Fail(what);
}
}  // namespace std

void* operator new(std::size_t size) {
    void* p = Allocate(size);
    if (!p) std::__throw_bad_alloc();
    return p;
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
