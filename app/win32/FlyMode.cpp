// "simhost fly" in the Windows form: the terminal mode needs a POSIX terminal,
// so this form runs scenarios with "simhost run" only.
#include "FlyMode.h"

#include <cstdio>

namespace simhost {

int Fly(Runner&) {
    std::fprintf(stderr, "simhost: fly needs a POSIX terminal; the Windows form has simhost run\n");
    return 2;
}

}  // namespace simhost
