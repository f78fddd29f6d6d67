// The travel state of the landing gear and of each door, and the rules that
// move it. Values read from a scenario are kept as they are: any value of 3 or
// more moves like Opening, and a negative value stays put until it is toggled.
#pragma once

#include <cstdint>

enum DoorState : int32_t { Closed = 0, Open = 1, Closing = 2, Opening = 3 };

// The toggle of keys and action zones: a closed or closing door opens, anything
// else closes. For the gear, Opening raises it and Closing lowers it.
inline DoorState ToggleDoor(DoorState s) {
    return (s == Closed || s == Closing) ? Opening : Closing;
}

// Moves a door by travel (0..1 per step) towards its end. A door reaches its end
// on one step and changes its state on the next. Returns true when the door is
// in motion this step, so its animation must follow the position.
bool StepDoor(DoorState& state, double& pos, double travel);
