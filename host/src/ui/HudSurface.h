// The drawing surface of the HUD: TextOutA records each text with its position,
// as it would land on the screen. One surface per world, cleared every frame.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace host {

struct HudText {
    int x = 0, y = 0;  // [pixel] from the top left
    std::string text;
    bool operator==(const HudText&) const = default;
};

struct HudSurface {
    std::vector<HudText> texts;
    // The strings of cleared texts, kept so that a frame's texts reuse their
    // storage instead of allocating anew every frame.
    std::vector<std::string> spare;

    void Clear() {
        for (HudText& t : texts) spare.push_back(std::move(t.text));
        texts.clear();
    }
    void Add(int x, int y, const char* str, size_t n) {
        std::string text;
        if (!spare.empty()) {
            text = std::move(spare.back());
            spare.pop_back();
        }
        text.assign(str, n);
        texts.push_back({x, y, std::move(text)});
    }
};

}  // namespace host
