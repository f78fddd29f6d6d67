// What the API's calls share that a headless host answers without acting: a
// note on standard error, once per call in the process, that the call had no
// effect here.
#pragma once

namespace host::api {

// Notes once that `call` had no effect (a headless host draws, shows and
// plays nothing).
void NoEffect(const char* call);

// Whether grapple points are shown (kept for modules that ask).
bool& ShowGrapplePoints();

}  // namespace host::api
