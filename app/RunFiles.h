// The files a run reads and writes, checked before anything is opened for
// writing: the scenario found by its name (saying where it looked when it is
// not there), and every output refused when it names one of the run's inputs,
// another output, a folder, or a place in a folder that does not exist.
#pragma once

#include <string>
#include <vector>

namespace simhost {

struct NamedFile {
    std::string what;  // what the user gave it as: "--events", "the scenario", "the script"
    std::string path;  // a path of this system, absolute
};

// The scenario `name` (as given) names: the file at `given` (name made
// absolute), else Scenarios/name or Scenarios/name.scn in the simulator
// directory root. False with error when there is none.
bool FindScenario(const std::string& name, const std::string& given, const std::string& root,
                  std::string& found, std::string& error);

// False with error for an output that is an input or another output (however
// named: links and hard links are followed), is a folder, or lies in a folder
// that does not exist. A FIFO or a device (a pipe, /dev/stdout) may be any of
// the outputs; streams: outputs that are written while the run goes on, which
// no other output may name, where later saves (a script's) may name each other.
// unwritable: the refusal is a place that cannot take a file (a folder, no
// such folder), not a name that clashes.
bool CheckOutputs(const std::vector<NamedFile>& inputs, const std::vector<NamedFile>& streams,
                  const std::vector<NamedFile>& saves, bool& unwritable, std::string& error);

}  // namespace simhost
