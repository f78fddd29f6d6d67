/*
 * Steps a door position linearly, clamping it at the end it moves towards.
 */
#include "DoorState.h"

bool StepDoor(DoorState& state, double& pos, double travel) {
    if (state == Closing) {
        if (pos > 0.0) {
            pos -= travel;
            if (pos < 0.0) pos = 0.0;
        } else {
            state = Closed;
        }
        return true;
    }
    if (state >= Opening) {
        // From 0 with travel 0.4, pos becomes 0.4, 0.8, 1; the fourth call sets Open.
        if (pos < 1.0) {
            pos += travel;
            if (pos > 1.0) pos = 1.0;
        } else {
            state = Open;
        }
        return true;
    }
    return false;  // Closed, Open, or a negative state: the door rests
}
