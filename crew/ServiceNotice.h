// Texts of the crew service notice on the host's debug line, and the address of
// the service's download site (a setting: a build may define
// VEXA_CREW_DOWNLOAD_URL to change it).
#pragma once

#ifndef VEXA_CREW_DOWNLOAD_URL
#define VEXA_CREW_DOWNLOAD_URL "https://www.kvor-crew.example/download"
#endif

constexpr double kNoticeDurationS = 20.0;   // [s] system time the notice runs
constexpr double kNoticeBlinkS = 5.0;       // [s] the last seconds blink
constexpr double kNoticeCycleS = 15.0;      // [s] one cycle of the two texts
constexpr double kNoticeFirstTextS = 10.0;  // [s] of each cycle showing the download text
constexpr double kBlinkOnFraction = 0.75;   // of each second in the blinking phase
