// The module as the host sees it: its four exports, and a helicopter's state
// right after construction.
#include <gtest/gtest.h>

#include <cstring>

#include "HeliFixture.h"
#include "ModuleVersion.h"
#include "platform/Library.h"

namespace {

TEST(ModuleExports, VersionDateAndLifeCycle) {
    // Tests run in the build's simulator directory, where the module was built.
    platform::LibraryHandle lib = platform::LoadLibraryFile("Modules\\VEXA550.dll");
    ASSERT_NE(lib, nullptr) << platform::LastLibraryError();
    auto version = reinterpret_cast<int (*)()>(platform::FindSymbol(lib, "GetModuleVersion"));
    auto date = reinterpret_cast<const char* (*)()>(platform::FindSymbol(lib, "ModuleDate"));
    auto exitFn = reinterpret_cast<void (*)(VESSEL*)>(platform::FindSymbol(lib, "ovcExit"));
    ASSERT_TRUE(version && date && exitFn && platform::FindSymbol(lib, "ovcInit"));
    EXPECT_EQ(version(), 100830);
    EXPECT_EQ(version(), 100830);  // cached: the same on every call
    EXPECT_STREQ(date(), "Dec 18 2012");
    exitFn(nullptr);  // does nothing
    // Nothing else of the module is visible from outside.
    EXPECT_EQ(platform::FindSymbol(lib, "_ZN7VEXA55015SetUpAnimationsEv"), nullptr);
    platform::UnloadLibrary(lib);
    EXPECT_EQ(ModuleInterfaceVersion(), 100830);
}

TEST(ModuleExports, TheExitLookupTakesOnlyTheModulesOwnExports) {
    platform::LibraryHandle lib = platform::LoadLibraryFile("Modules\\VEXA550.dll");
    ASSERT_NE(lib, nullptr) << platform::LastLibraryError();
    void* init = platform::FindSymbol(lib, "ovcInit");
    void* instance = platform::InstanceOfAddress(init);
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(platform::FindOwnSymbol(instance, "ovcInit"), init);
#if !defined(_WIN32)
    // A lookup through the module's handle also finds what its libraries export;
    // such a function is not the module's, so it is never kept as its exit.
    ASSERT_NE(platform::FindSymbol(lib, "malloc"), nullptr);
#endif
    EXPECT_EQ(platform::FindOwnSymbol(instance, "malloc"), nullptr);
    EXPECT_EQ(platform::FindOwnSymbol(instance, "ExitModule"), nullptr);
    platform::UnloadLibrary(lib);
}

TEST_F(HeliTest, StateAfterConstruction) {
    VEXA550& h = Make("H1");
    for (DoorState s : {h.gearState, h.door1State, h.door2State, h.door3State, h.door4State})
        EXPECT_EQ(s, Closed);
    for (double p : {h.gearPos, h.door1Pos, h.door2Pos, h.door3Pos, h.door4Pos}) EXPECT_EQ(p, 0.0);
    EXPECT_EQ(h.engineStopped, 1);
    EXPECT_EQ(h.rotorSpinTime, 0.0);
    EXPECT_EQ(h.rotorSpeed, 0.0);
    EXPECT_EQ(h.rotorPhase, 0.0);
    EXPECT_EQ(h.startTimer, 0.0);
    EXPECT_EQ(h.doorSpeed, 0.25);
    EXPECT_EQ(h.hoverLevel, 0.0);
    EXPECT_EQ(h.pitchControl, 0.5);
    EXPECT_EQ(h.bankControl, 0.5);
    EXPECT_EQ(h.yawControl, 0.5);
    EXPECT_EQ(h.selectedAirlock, 0);
    EXPECT_EQ(h.activeAirlock, 0);
    EXPECT_EQ(h.cameraIndex, 0);
    EXPECT_STREQ(h.crewMessage, "");
    EXPECT_STREQ(h.cargoMessage, "");
    EXPECT_EQ(h.crewMessageTime, 0.0);
    EXPECT_EQ(h.cargoMessageTime, 0.0);
    // The animations exist before the class set-up.
    EXPECT_EQ(Record(h).animations.size(), 13u);
}

TEST_F(HeliTest, FirstCameraPressSelectsTheCoPilotSeat) {
    VEXA550& h = Make("H1");
    char kstate[256] = {};
    EXPECT_EQ(h.clbkConsumeBufferedKey(OAPI_KEY_V, true, kstate), 1);
    EXPECT_EQ(h.cameraIndex, 1);
    VECTOR3 offset;
    h.GetCameraOffset(offset);
    EXPECT_DOUBLE_EQ(offset.x, -0.48);
    EXPECT_DOUBLE_EQ(offset.y, -1.1);
    EXPECT_DOUBLE_EQ(offset.z, 4.1);
}

}  // namespace
