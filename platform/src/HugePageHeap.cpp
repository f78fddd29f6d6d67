#include "platform/HugePageHeap.h"

#include <string_view>

namespace platform {

namespace {

constexpr std::string_view kHugePageTunable = "glibc.malloc.hugetlb";

}  // namespace

std::optional<std::string> TunablesWithHugePageHeap(const char* present) {
    const std::string_view now = present ? present : "";
    if (now.find(kHugePageTunable) != std::string_view::npos) return std::nullopt;
    // 1: transparent huge pages for the heap, asked for where the heap grows.
    std::string wanted = std::string(kHugePageTunable) + "=1";
    return now.empty() ? wanted : std::string(now) + ":" + wanted;
}

}  // namespace platform
