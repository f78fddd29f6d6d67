// The input box of the user interface (oapiOpenInputBox): at most one is open.
// The script answers it: a text goes to the callback, which accepts (the box
// closes) or refuses (it stays open); escape closes it without a call.
#pragma once

#include <string>

#include "OrbiterAPI.h"

namespace host {
class World;

// The callback of oapiOpenInputBox: true accepts the text and closes the box.
using InputBoxCallback = bool (*)(void* id, char* text, void* userData);

struct InputBox {
    bool open = false;
    std::string title;
    InputBoxCallback callback = nullptr;
    InputBoxCallback cancel = nullptr;  // called when the box is escaped (oapiOpenInputBoxEx)
    std::string initialText;
    int visibleWidth = 20;  // [characters]
    void* userData = nullptr;
    unsigned serial = 0;  // counts the boxes opened, so a box opened from a callback is told apart
};

namespace ui {

void OpenInputBox(World& world, const char* title, InputBoxCallback callback, const char* text,
                  int visibleWidth, void* userData);
// Confirms text in the open box. False with a message when no box is open.
bool AnswerInputBox(World& world, const std::string& text, std::string& error);
// Closes the open box without calling its callback. False when no box is open.
bool EscapeInputBox(World& world, std::string& error);
// While a box is open, keys go to the box and not to the focus vessel.
bool InputBoxOpen(World& world);

}  // namespace ui
}  // namespace host
