#include "platform/HugePageHeap.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Process.h"

namespace {

constexpr const char* kReportVariable = "VEXA_HUGE_PAGE_REPORT";

// The address sanitizer brings an allocator of its own, which keeps no heap
// of the C library's to mark.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kOwnAllocator = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kOwnAllocator = true;
#else
constexpr bool kOwnAllocator = false;
#endif
#else
constexpr bool kOwnAllocator = false;
#endif

// Whether the mapping that holds address p is marked for huge pages ("hg"
// among its flags): the heap's own where it grows by brk, or the one the C
// library maps instead where it cannot.
bool MarkedForHugePages(const void* p) {
    const auto at = reinterpret_cast<std::uintptr_t>(p);
    std::ifstream maps("/proc/self/smaps");
    std::string line;
    bool holds = false;
    while (std::getline(maps, line)) {
        std::uintptr_t from = 0, to = 0;
        char dash = 0;
        std::istringstream range(line);
        if (range >> std::hex >> from >> dash >> to && dash == '-') holds = from <= at && at < to;
        if (holds && line.rfind("VmFlags:", 0) == 0)
            return (line + " ").find(" hg ") != std::string::npos;
    }
    return false;
}

// A program started anew by the test below (the report variable names a file)
// writes the settings it runs with and whether its heap takes huge pages, and
// ends before any test runs.
[[maybe_unused]] const bool kReported = [] {
    const char* report = std::getenv(kReportVariable);
    if (!report) return false;
    std::vector<std::unique_ptr<char[]>> blocks;  // the heap grows by some MiB
    for (int i = 0; i < 256; ++i) blocks.push_back(std::make_unique<char[]>(32 * 1024));
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    std::ofstream(report) << (tunables ? tunables : "<unset>") << "\n"
                          << (MarkedForHugePages(blocks.back().get()) ? "advised" : "not advised")
                          << "\n";
    std::_Exit(0);
}();

TEST(HugePageHeap, TheSettingIsAddedToTheUsersOwnAndNeverOverAChoiceOfHugePages) {
    struct Case {
        const char* present;
        const char* expected;  // null: nothing changes
    } cases[] = {
        {nullptr, "glibc.malloc.hugetlb=1"},
        {"", "glibc.malloc.hugetlb=1"},
        {"glibc.malloc.check=3", "glibc.malloc.check=3:glibc.malloc.hugetlb=1"},
        {"glibc.malloc.hugetlb=0", nullptr},
        {"glibc.malloc.tcache_count=0:glibc.malloc.hugetlb=2", nullptr},
    };
    for (const Case& c : cases) {
        const auto got = platform::TunablesWithHugePageHeap(c.present);
        if (c.expected)
            EXPECT_EQ(got.value_or("<nothing>"), c.expected) << (c.present ? c.present : "<unset>");
        else
            EXPECT_FALSE(got) << c.present << " became " << *got;
    }
}

bool SystemOffersHugePages() {
    std::ifstream in("/sys/kernel/mm/transparent_hugepage/enabled");
    const std::string modes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return modes.find("[never]") == std::string::npos && !modes.empty();
}

// The whole way, as simhost takes it: a program started without the setting
// runs anew with it, and its heap is marked for huge pages.
TEST(HugePageHeap, AProgramStartedWithoutTheSettingRunsAnewWithItsHeapMarked) {
    const char* preload = std::getenv("LD_PRELOAD");
    if (preload && std::strstr(preload, "vgpreload")) GTEST_SKIP() << "under valgrind";
    if (!SystemOffersHugePages()) GTEST_SKIP() << "this system offers no transparent huge pages";
    const std::filesystem::path report =
        std::filesystem::temp_directory_path() / ("vexa-huge-pages-" + std::to_string(::getpid()));
    const std::string self = platform::ExecutablePath();
    ASSERT_FALSE(self.empty());
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::unsetenv("GLIBC_TUNABLES");
        ::setenv(kReportVariable, report.c_str(), 1);
        std::string arg0 = self;
        char* argv[] = {arg0.data(), nullptr};
        platform::PreferHugePageHeap(argv);
        std::ofstream(report) << "not started anew\n";
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    std::ifstream in(report);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(report);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(text, kOwnAllocator ? "glibc.malloc.hugetlb=1\nnot advised\n"
                                  : "glibc.malloc.hugetlb=1\nadvised\n");
}

}  // namespace
