/*
 * Runs the world's one input box: opening fills it in, and an answer or an escape emits an event
 * and may close it. The callback's result decides whether an answer closes the box. Callbacks may
 * open another box in the same storage, which shapes the order of steps in both closing functions.
 */
#include "ui/InputBox.h"

#include <cstdio>

#include "core/World.h"
#include "ui/UiState.h"

namespace host::ui {
namespace {
constexpr size_t kTextBuffer = 256;  // the callback's writable copy of the text [bytes]
}

void OpenInputBox(World& world, const char* title, InputBoxCallback callback, const char* text,
                  int visibleWidth, void* userData) {
    InputBox& box = world.Ui().inputBox;
    if (box.open) world.Warn("an input box opened over the open box \"" + box.title + "\"");
    box.open = true;
    box.title = title ? title : "";
    box.callback = callback;
    // Drops the cancel handler of the box before; one for this box has to be set after this call.
    box.cancel = nullptr;
    box.initialText = text ? text : "";
    box.visibleWidth = visibleWidth;
    box.userData = userData;
    ++box.serial;
    world.Emit(world.MakeEvent("inputbox")
                   .Str("title", box.title)
                   .Str("text", box.initialText)
                   .Int("width", visibleWidth));
}

bool AnswerInputBox(World& world, const std::string& text, std::string& error) {
    InputBox& box = world.Ui().inputBox;
    if (!box.open) {
        error = "no input box is open";
        return false;
    }
    char buffer[kTextBuffer];
    // Longer text is cut to 255 characters and a null. The event below reports the buffer as the
    // callback left it.
    std::snprintf(buffer, sizeof buffer, "%s", text.c_str());
    // Copied before the call, because a box opened by the callback overwrites both.
    const unsigned serial = box.serial;
    const std::string title = box.title;
    // The box itself is the callback's first argument: its identity only.
    bool accepted = box.callback ? box.callback(&box, buffer, box.userData) : true;
    world.Emit(world.MakeEvent("input")
                   .Str("title", title)
                   .Str("text", buffer)
                   .Bool("accepted", accepted));
    // A callback may open the next box; that one stays.
    if (accepted && box.serial == serial) box.open = false;
    return true;
}

bool EscapeInputBox(World& world, std::string& error) {
    InputBox& box = world.Ui().inputBox;
    if (!box.open) {
        error = "no input box is open";
        return false;
    }
    // Closed before the cancel handler runs, so that a box opened by the handler stays open.
    box.open = false;
    world.Emit(world.MakeEvent("input").Str("title", box.title).Bool("escape", true));
    if (box.cancel) {
        char buffer[kTextBuffer];
        std::snprintf(buffer, sizeof buffer, "%s", box.initialText.c_str());
        box.cancel(&box, buffer, box.userData);
    }
    return true;
}

bool InputBoxOpen(World& world) {
    return world.Ui().inputBox.open;
}

}  // namespace host::ui
