#include "platform/HugePageHeap.h"

namespace platform {

// Windows gives large pages only to a program whose user holds the right to
// lock pages in memory, and never to its ordinary heap: the heap stays as it is.
void PreferHugePageHeap(char**) {}

}  // namespace platform
