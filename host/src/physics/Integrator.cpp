// Placeholder: nothing moves yet.
#include "physics/Integrator.h"

namespace host::physics {
void Integrate(World&, double) {}
}  // namespace host::physics
