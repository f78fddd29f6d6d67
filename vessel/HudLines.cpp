// The two timed HUD lines: the cargo line and the crew line. Each shows while
// its time is above 0 and counts down by the last step's length when the HUD is
// drawn, so a text lasts 15 s of simulated time.
#include <cstring>

#include "BoundedText.h"
#include "VEXA550.h"

namespace {

constexpr double kMessageTime = 15;  // [s] of simulated time
constexpr int kLineX = 5;            // [pixel]
constexpr int kCargoLineRow = 15;    // in sixtieths of the HUD height
constexpr int kCrewLineRow = 20;

// Draws a line and counts its time down; a line whose time runs out is drawn
// this last time and its time is then exactly 0.
void DrawTimedLine(HDC hDC, int height, int row, const char* text, double& time) {
    if (!(time > 0)) return;
    TextOutA(hDC, kLineX, (height / 60) * row, text, static_cast<int>(std::strlen(text)));
    time -= oapiGetSimStep();
    if (time < 0) time = 0;
}

}  // namespace

void VEXA550::ShowCrewMessage(const char* text) {
    CopyText(crewMessage, sizeof crewMessage, text);
    crewMessageTime = kMessageTime;
}

void VEXA550::ShowCargoMessage(const char* text) {
    CopyText(cargoMessage, sizeof cargoMessage, text);
    cargoMessageTime = kMessageTime;
}

void VEXA550::clbkDrawHUD(int mode, const HUDPAINTSPEC* hps, HDC hDC) {
    VESSEL2::clbkDrawHUD(mode, hps, hDC);  // the host's own HUD elements first
    if (!hps) return;
    DrawTimedLine(hDC, hps->H, kCargoLineRow, cargoMessage, cargoMessageTime);
    DrawTimedLine(hDC, hps->H, kCrewLineRow, crewMessage, crewMessageTime);
}
