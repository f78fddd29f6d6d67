#include "core/Module.h"

#include <filesystem>
#include <map>
#include <system_error>
#include <vector>

#include "platform/SimPath.h"
#include "platform/TextCase.h"

namespace host {

namespace fs = std::filesystem;

namespace {

std::string& OwnFolderSetting() {
    static std::string folder;
    return folder;
}

// "Module = VEXA550" names Modules\VEXA550.dll; the platform maps .dll to .so.
std::string SimPathOf(const std::string& name) {
    std::string path = "Modules\\" + name;
    size_t dot = name.find_last_of('.');
    size_t slash = name.find_last_of("\\/");
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) path += ".dll";
    return path;
}

bool EndsWithDll(const std::string& path) {
    return path.size() > 4 &&
           platform::CompareNoCase(path.c_str() + path.size() - 4, ".dll", 4) == 0;
}

// This system's name of the library: on Windows the .dll itself, elsewhere the .so.
std::string SystemLibraryName(std::string path) {
#ifndef _WIN32
    if (EndsWithDll(path)) path.replace(path.size() - 4, 4, ".so");
#endif
    return path;
}

bool SameNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && platform::CompareNoCase(a.c_str(), b.c_str(), a.size()) == 0;
}

// The file under folder that the components name, matched without regard to
// letter case as the simulator's own file system does; empty when none is there.
std::string FindUnder(const fs::path& folder, const std::vector<std::string>& parts) {
    fs::path at = folder;
    for (const std::string& part : parts) {
        if (part.empty() || part == "." || part == "..") return "";
        fs::path exact = at / part;
        std::error_code ec;
        if (fs::exists(exact, ec)) {
            at = exact;
            continue;
        }
        bool matched = false;
        for (const fs::directory_entry& e : fs::directory_iterator(at, ec)) {
            if (!SameNoCase(e.path().filename().string(), part)) continue;
            at = e.path();
            matched = true;
            break;
        }
        if (!matched) return "";
    }
    std::error_code ec;
    return fs::is_regular_file(at, ec) ? at.string() : "";
}

// The library in simhost's own Modules folder: "Modules\Sub\Name.dll" there.
std::string FindOwn(const std::string& simPath) {
    const std::string& own = OwnFolderSetting();
    if (own.empty()) return "";
    std::vector<std::string> parts;
    std::string part;
    for (char c : SystemLibraryName(simPath).substr(8)) {  // past "Modules\"
        if (c == '\\' || c == '/') {
            parts.push_back(part);
            part.clear();
        } else {
            part.push_back(c);
        }
    }
    parts.push_back(part);
    return FindUnder(own, parts);
}

// How many loaded modules of this process hold each library: its InitModule
// runs when the first comes and its ExitModule when the last goes, once a
// load of the library as in the simulator, however many worlds share it.
std::map<platform::LibraryHandle, int>& Holders() {
    static std::map<platform::LibraryHandle, int> holders;
    return holders;
}

}  // namespace

void Module::SetOwnFolder(std::string folder) {
    OwnFolderSetting() = std::move(folder);
}

const std::string& Module::OwnFolder() {
    return OwnFolderSetting();
}

ModuleFile Module::Locate(const std::string& name) {
    ModuleFile f;
    f.simPath = SimPathOf(name);
    std::string found;
    if (platform::ResolveSimPath(SystemLibraryName(f.simPath), found) ||
        platform::ResolveSimPath(f.simPath, found)) {
        f.found = true;
        return f;
    }
    f.ownPath = FindOwn(f.simPath);
    f.found = !f.ownPath.empty();
    return f;
}

bool Module::Present(const std::string& name) {
    return Locate(name).found;
}

std::unique_ptr<Module> Module::Load(const std::string& name, std::string& error) {
    const ModuleFile file = Locate(name);
    auto m = std::unique_ptr<Module>(new Module());
    m->name_ = name;
    m->ownPath_ = file.ownPath;
    m->lib_ = file.ownPath.empty() ? platform::LoadLibraryFile(file.simPath.c_str())
                                   : platform::LoadLibraryAtPath(file.ownPath.c_str());
    const std::string where = file.ownPath.empty() ? file.simPath : file.ownPath;
    if (!m->lib_) {
        error = "cannot load module " + where + ": " + platform::LastLibraryError();
        return nullptr;
    }
    m->init_ = reinterpret_cast<InitFn>(platform::FindSymbol(m->lib_, "ovcInit"));
    m->exit_ = reinterpret_cast<ExitFn>(platform::FindSymbol(m->lib_, "ovcExit"));
    if (!m->init_ || !m->exit_) {
        error = "module " + where + " does not export ovcInit and ovcExit";
        return nullptr;
    }
    // The simulator's start-up glue calls a module's InitModule once it is
    // loaded, and its ExitModule when the session ends.
    m->moduleExit_ = reinterpret_cast<GlueFn>(platform::FindSymbol(m->lib_, "ExitModule"));
    if (++Holders()[m->lib_] == 1) {
        if (auto initModule = reinterpret_cast<GlueFn>(platform::FindSymbol(m->lib_, "InitModule")))
            initModule(static_cast<HINSTANCE>(m->lib_));
    }
    m->held_ = true;
    return m;
}

Module::~Module() {
    if (!held_) return;
    auto it = Holders().find(lib_);
    if (it == Holders().end() || --it->second > 0) return;
    Holders().erase(it);
    if (moduleExit_) moduleExit_(static_cast<HINSTANCE>(lib_));
    // Libraries stay loaded for the life of the process: the module-wide state of a
    // vessel module (transform records the host points to) must outlive its vessels.
}

}  // namespace host
