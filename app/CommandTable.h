// Script commands of simhost: "at T COMMAND ARGS...". Each concern registers its
// commands in its own file under commands/; the table checks names and argument
// counts when the script is read, so a bad line stops the run before it starts.
#pragma once

#include <string>
#include <vector>

namespace host {
class World;
}

namespace simhost {

struct ScriptLine {
    double t = 0.0;
    std::string command;
    std::vector<std::string> args;
    std::string file;
    int line = 0;
    // The text after the command word, as written (for commands such as "input TEXT").
    std::string rest;
};

class Runner;

struct CommandContext {
    host::World& world;
    Runner& runner;
    const ScriptLine& line;
};

// Returns false with a message in error when the command cannot be carried out.
using CommandFn = bool (*)(CommandContext& ctx, std::string& error);

struct CommandSpec {
    const char* name;
    int minArgs;
    int maxArgs;  // -1: any number
    const char* usage;
    CommandFn run;
};

class CommandTable {
  public:
    void Add(const CommandSpec& spec);
    const CommandSpec* Find(const std::string& name) const;
    const std::vector<CommandSpec>& All() const { return specs_; }

  private:
    std::vector<CommandSpec> specs_;
};

// Every concern's registration; CommandTable::Standard() calls them all.
void RegisterCoreCommands(CommandTable& t);    // key, focus, save, step control
void RegisterFlightCommands(CommandTable& t);  // thrust, dock, undock, attach, detach
void RegisterVisualCommands(CommandTable& t);  // visual, input, input-escape
void RegisterCrewCommands(CommandTable& t);    // walk, zone
void RegisterCargoCommands(CommandTable& t);   // cargo helpers (control-mode bits)

CommandTable StandardCommands();

// Helpers for command arguments: false with a message when the text is not a number.
bool ParseDouble(const std::string& text, double& out, std::string& error);
bool ParseInt(const std::string& text, long& out, std::string& error);

}  // namespace simhost
