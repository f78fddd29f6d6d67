// A vessel class configuration (Config\Vessels\<class>.cfg): "key = value" lines
// matched without regard to letter case (the first match wins), ';' comments,
// TRUE/FALSE flags, and the BEGIN_DOCKLIST and BEGIN_ATTACHMENT blocks.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "OrbiterAPI.h"

namespace host {

struct ConfigDock {
    VECTOR3 pos, dir, rot;
    int channel = -1;  // the port's approach-aid channel, -1 when the line gives none
};

struct ConfigAttachment {
    bool toParent;
    VECTOR3 pos, dir, rot;
    std::string id;
};

class ClassConfig {
  public:
    // Reads Config\Vessels\<className>.cfg below the simulator directory. On failure
    // returns false and sets error to a message naming the file (and line).
    bool Load(std::string_view className, std::string& error);
    // Parses configuration text; fileName is used in messages.
    bool Parse(std::string_view text, std::string_view fileName, std::string& error);

    std::optional<std::string> Value(std::string_view key) const;
    std::optional<double> Number(std::string_view key) const;
    // TRUE or FALSE (any letter case); empty when absent or neither.
    std::optional<bool> Flag(std::string_view key) const;
    // Several numbers from one value ("0 -2.45 9  -4 -2.45 -9 ..."); empty when unreadable.
    std::vector<double> Numbers(std::string_view key) const;

    const std::string& ClassName() const { return className_; }
    const std::string& FileName() const { return fileName_; }
    const std::vector<ConfigDock>& Docks() const { return docks_; }
    const std::vector<ConfigAttachment>& Attachments() const { return attachments_; }

  private:
    std::string className_;
    std::string fileName_;
    std::vector<std::pair<std::string, std::string>> items_;
    std::vector<ConfigDock> docks_;
    std::vector<ConfigAttachment> attachments_;
};

}  // namespace host
