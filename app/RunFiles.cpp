/*
 * Settles which scenario file a run reads and whether its outputs may be written, by asking the
 * file system only: nothing is opened or created. The search takes the first file that fits and
 * otherwise reports the places tried. The output check joins both output lists into one, passes
 * over pipes and devices, then tests each entry's place, the inputs and the earlier outputs,
 * stopping at the first refusal.
 */
#include "RunFiles.h"

#include <filesystem>

namespace simhost {
namespace {

namespace fs = std::filesystem;

bool IsStream(const fs::file_status& st) {
    return st.type() == fs::file_type::fifo || st.type() == fs::file_type::character ||
           st.type() == fs::file_type::socket;
}

// The same file: one path for both once links are followed, or (both being
// there) the same file under two names.
bool SameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    // Compares the files themselves, so two hard links match although their paths differ.
    if (fs::exists(a, ec) && fs::exists(b, ec)) return fs::equivalent(a, b, ec);
    // For a file not yet there, the existing part of the path is resolved and the rest normalized:
    // with /a/l a link to /b, /a/l/new and /b/new both become /b/new.
    const fs::path ca = fs::weakly_canonical(a, ec);
    const fs::path cb = fs::weakly_canonical(b, ec);
    return ca == cb;
}

bool CheckPlace(const NamedFile& out, std::string& error) {
    std::error_code ec;
    const fs::file_status st = fs::status(out.path, ec);
    if (fs::is_directory(st)) {
        error = "cannot write " + out.what + " " + out.path + ": a folder, not a file";
        return false;
    }
    // The parent matters only for a new file; an empty one means a bare name in the current
    // folder.
    const fs::path folder = fs::path(out.path).parent_path();
    if (!fs::exists(st) && !folder.empty() && !fs::is_directory(folder, ec)) {
        error = "cannot write " + out.what + " " + out.path + ": no such folder " + folder.string();
        return false;
    }
    return true;
}

}  // namespace

bool FindScenario(const std::string& name, const std::string& given, const std::string& root,
                  std::string& found, std::string& error) {
    std::error_code ec;
    const fs::file_status st = fs::status(given, ec);
    // Anything but a folder is the reader's to judge (a FIFO is refused there).
    if (fs::exists(st) && !fs::is_directory(st)) {
        found = given;
        return true;
    }
    // A folder at the given path does not end the search: with a folder Moon there,
    // Scenarios/Moon.scn is still found.
    std::vector<std::string> looked = {given};
    const fs::path scenarios = fs::path(root) / "Scenarios";
    std::vector<std::string> candidates = {name};
    if (fs::path(name).extension() != ".scn") candidates.push_back(name + ".scn");
    for (const std::string& candidate : candidates) {
        const fs::path p = (scenarios / candidate).lexically_normal();
        if (fs::exists(p, ec) && !fs::is_directory(p, ec)) {
            found = p.string();
            return true;
        }
        // An absolute name replaces the Scenarios prefix when joined, so it can repeat the given
        // path; the message lists it once.
        if (p.string() != looked.back()) looked.push_back(p.string());
    }
    if (fs::is_directory(st)) {
        error = name + ": a folder, not a scenario file";
        return false;
    }
    error = name + ": no such scenario (looked for";
    // Three places read "looked for a, b and c".
    for (size_t i = 0; i < looked.size(); ++i)
        error += (i == 0 ? " " : i + 1 == looked.size() ? " and " : ", ") + looked[i];
    error += ")";
    return false;
}

bool CheckOutputs(const std::vector<NamedFile>& inputs, const std::vector<NamedFile>& streams,
                  const std::vector<NamedFile>& saves, bool& unwritable, std::string& error) {
    unwritable = false;
    // Streams go first, so an index below streams.size() marks a stream.
    std::vector<const NamedFile*> outputs;
    for (const NamedFile& f : streams) outputs.push_back(&f);
    for (const NamedFile& f : saves) outputs.push_back(&f);
    for (size_t i = 0; i < outputs.size(); ++i) {
        const NamedFile& out = *outputs[i];
        std::error_code ec;
        if (IsStream(fs::status(out.path, ec))) continue;  // a pipe or a device: nothing to lose
        if (!CheckPlace(out, error)) return unwritable = true, false;
        for (const NamedFile& in : inputs) {
            if (!in.path.empty() && SameFile(out.path, in.path)) {
                error = out.what + " " + out.path + " is " + in.what +
                        ", which the run reads: refused (nothing was written)";
                return false;
            }
        }
        // A stream takes its file at the end of the run, over anything written there before.
        const bool stream = i < streams.size();
        // Looking back only compares each pair once. With one stream and two saves, index 2 may
        // equal 1 but not 0.
        for (size_t j = 0; j < i; ++j) {
            const bool otherStream = j < streams.size();
            if ((stream || otherStream) && SameFile(out.path, outputs[j]->path)) {
                error = out.what + " and " + outputs[j]->what + " name the same file " + out.path +
                        ": refused (nothing was written)";
                return false;
            }
        }
    }
    return true;
}

}  // namespace simhost
