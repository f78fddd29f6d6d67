// libstdc++'s configuration with its explicit instantiations off: a module
// built for the simulator links no compiled part of the C++ library, so every
// template it uses (strings, vectors) is instantiated in the module itself.
#include_next <bits/c++config.h>
#undef _GLIBCXX_EXTERN_TEMPLATE
#define _GLIBCXX_EXTERN_TEMPLATE 0
