// The crew service notice: for 20 s of system time after binding, the debug
// line asks for a missing or outdated crew service; the last 5 s blink.
#include <cmath>

#include "CrewManager.h"
#include "CrewText.h"
#include "ServiceNotice.h"

namespace {

constexpr size_t kDebugLineSize = 256;

const char kNotInitialisedText[] = "%s ERROR KVOR 2.0 not properly initialised in your code.";
// The download address is a setting: it goes in as text, never as part of the format.
const char kDownloadText[] = "%s require \"Kvor\" ver 2.0 or higher. Download at %s (%0.0f)";
const char kOutdatedText[] = "Your version of KVOR is outdated (%0.0f)";
const char kPushText[] = "KVOR 2.0 will push this addon one step further. (%0.0f)";
const char kDontMissText[] = "Don't Miss Kvor 2.0 for Orbiter (KVOR) (%0.0f)";

}  // namespace

void CrewManager::ShowServiceNotice(const char* addonName) {
    char* line = oapiDebugString();
    if (!line) return;
    const char* addon = addonName ? addonName : "";
    if (!Ready()) {
        crew::FormatText(line, kDebugLineSize, kNotInitialisedText, addon);
        return;
    }
    if (!(noticeEnd > 0.0)) return;
    const double t = oapiGetSysTime();
    const double rem = noticeEnd - t;
    if (rem > kNoticeBlinkS) {
        if (std::fmod(t, kNoticeCycleS) < kNoticeFirstTextS)
            crew::FormatText(line, kDebugLineSize, kDownloadText, addon, VEXA_CREW_DOWNLOAD_URL,
                             rem);
        else if (serviceOutdated == 1)
            crew::FormatText(line, kDebugLineSize, kOutdatedText, rem);
        else
            crew::FormatText(line, kDebugLineSize, kPushText, rem);
    } else if (std::fmod(t, 1.0) < kBlinkOnFraction) {
        if (serviceOutdated == 1)
            crew::FormatText(line, kDebugLineSize, kOutdatedText, rem);
        else
            crew::FormatText(line, kDebugLineSize, kDontMissText, rem);
    } else {
        line[0] = '\0';
    }
    if (noticeEnd < t) {
        line[0] = '\0';
        noticeEnd = -1.0;
    }
}
