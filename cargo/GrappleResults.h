// The results of GrappleCargo, and of loading cargo into a slot, by name: the
// carrier gives each grapple result its own message.
#pragma once

// GrappleCargo.
constexpr int kGrappleDone = 1;
constexpr int kGrappleNothingInRange = 0;  // also: the nearest candidate's config is unreadable
constexpr int kGrappleTooHeavy = -1;       // its mass is out of range or over the mass limit
constexpr int kGrappleBadSlotOrConfig = -2;
constexpr int kGrappleSlotNotEmpty = -3;
constexpr int kGrappleSlotClosed = -4;
constexpr int kGrappleNoFreeSlot = -5;  // any slot asked for, none declared, empty and open

// LoadCargoIntoSlot (and so AddCargo): the same codes where they mean the same.
constexpr int kLoadDone = 1;
constexpr int kLoadRefused = 0;  // disabled, bad slot, no carrier, or the config unreadable
constexpr int kLoadTooHeavy = kGrappleTooHeavy;
constexpr int kLoadBadConfig = kGrappleBadSlotOrConfig;  // incomplete, or its mesh does not load
