/*
 * Formats the run's world, as last stepped, into loadable scenario text.
 */
#include "SampleRun.h"

#include "scenario/ScenarioIo.h"

std::string SampleRun::Saved() {
    return host::FormatWorldScenario(World());
}
