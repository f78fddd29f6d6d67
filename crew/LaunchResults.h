// The results of launching a crew vessel, by name: the leave path turns each
// into the result of SendOnEva or EjectCrew.
#pragma once

constexpr int kLaunchEva = 1;            // an EVA or ejection crew vessel stands outside
constexpr int kLaunchTransfer = 2;       // a transfer vessel stands in the docked ship's airlock
constexpr int kLaunchNoCrewPoint = -1;   // the docked ship has no crew point
constexpr int kLaunchDockedClosed = -2;  // the docked ship's airlock is closed
constexpr int kLaunchNoVessel = -3;      // no host interface for a vessel
constexpr int kLaunchUnreceivable = -4;  // the transfer vessel's name could not reach the receiver
constexpr int kLaunchNotCreated = 3;     // the host created no crew vessel
constexpr int kLaunchNoRecord = 4;       // the crew vessel record could not be written
