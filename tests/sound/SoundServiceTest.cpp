// The sound service, reached through the sound client as a vessel module
// reaches it: vessel ids, waves kept per vessel and slot, the "sound" events,
// and the mixed track. Each case runs in a process of its own with a world of
// plain vessels, since the service keeps its state for the life of the process.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "FreshProcess.h"
#include "SoundClient.h"
#include "core/EventLog.h"
#include "core/World.h"

namespace {

const char kWaveFolder[] = "Sound/_CustomVesselsSounds/VEXA550/";
const char kWavePath[] = "Sound\\_CustomVesselsSounds\\VEXA550\\";

// A world of plain vessels with the service loaded, recording its sound events.
class SoundWorld {
  public:
    SoundWorld() {
        WriteFileText("Config/Vessels/Probe.cfg", "; a plain vessel for the sound service\n");
        std::string path = std::string(VEXA_SIMROOT) + "/Modules/Audrix.so";
        service_ = ::dlopen(path.c_str(), RTLD_NOW);
        EXPECT_NE(service_, nullptr) << ::dlerror();
        log_.SetListener([this](const host::Event& e) {
            if (e.Type() == "sound") events.push_back(e.Finish());
        });
        world.SetEventLog(&log_);
    }

    OBJHANDLE AddVessel(const std::string& name) {
        host::VesselCreation how;
        how.name = name;
        how.className = "Probe";
        std::string error;
        host::Vessel* v = world.CreateVessel(how, error);
        EXPECT_NE(v, nullptr) << error;
        return v ? v->Handle() : nullptr;
    }

    template <typename Fn>
    Fn Export(const char* name) {
        auto fn = reinterpret_cast<Fn>(::dlsym(service_, name));
        EXPECT_NE(fn, nullptr) << name;
        return fn;
    }

    void StepTo(double t) {
        while (world.SimTime() < t - 1e-9) world.Step();
    }

    host::World world;
    std::vector<std::string> events;

  private:
    host::EventLog log_;
    void* service_ = nullptr;
};

// One "sound" event as the event log writes it. Backslashes of a path are
// escaped as JSON has them.
std::string SoundEvent(const std::string& t, const std::string& fields) {
    return "{\"t\":" + t + ",\"type\":\"sound\"," + fields + "}";
}

std::string JsonPath(const std::string& path) {
    std::string out;
    for (char c : path) out += c == '\\' ? std::string("\\\\") : std::string(1, c);
    return out;
}

std::string U32(uint32_t v) {
    return std::string(reinterpret_cast<const char*>(&v), 4);
}
std::string U16(uint16_t v) {
    return std::string(reinterpret_cast<const char*>(&v), 2);
}

// A PCM wave file whose every frame holds the same bytes; an extra chunk, when
// given, comes between the format and the data.
std::string PcmWave(int channels, int bits, int sampleRate, const std::string& frame, size_t frames,
                    const std::string& extraChunk = "") {
    std::string data;
    for (size_t i = 0; i < frames; ++i) data += frame;
    const int frameBytes = channels * bits / 8;
    std::string body = "WAVEfmt " + U32(16) + U16(1) + U16(channels) + U32(sampleRate) +
                       U32(sampleRate * frameBytes) + U16(frameBytes) + U16(bits) + extraChunk +
                       "data" + U32(data.size()) + data;
    return "RIFF" + U32(body.size()) + body;
}

// A 16-bit mono wave of constant value, a fixture easy to find in a mix.
std::string ConstantWave(int sampleRate, size_t samples, int16_t value) {
    return PcmWave(1, 16, sampleRate, U16(static_cast<uint16_t>(value)), samples);
}

TEST(SoundService, HandsOutIdsZeroToFiftyNineOncePerVessel) {
    InFreshProcess([] {
        SoundWorld w;
        std::vector<OBJHANDLE> vessels;
        for (int i = 0; i < 61; ++i) vessels.push_back(w.AddVessel("P" + std::to_string(i)));
        for (int i = 0; i < 60; ++i) EXPECT_EQ(ConnectToAudrixDLL(vessels[i]), i);
        EXPECT_EQ(ConnectToAudrixDLL(vessels[60]), -1);
        EXPECT_EQ(ConnectToAudrixDLL(vessels[7]), 7);  // a vessel keeps its id
        ASSERT_EQ(w.events.size(), 62u);
        EXPECT_EQ(
            w.events[0],
            SoundEvent("0", "\"action\":\"connect\",\"vessel\":\"P0\",\"id\":0,\"status\":\"ok\""));
        EXPECT_EQ(w.events[60], SoundEvent("0",
                                           "\"action\":\"connect\",\"vessel\":\"P60\",\"id\":-1,"
                                           "\"status\":\"no free id\""));
        EXPECT_EQ(ReadFileText("Audrix_Log.txt"), "<none>");
    });
}

TEST(SoundService, ReportsTheHelicoptersSetUpAndPlaysAsEvents) {
    InFreshProcess([] {
        SoundWorld w;
        // The engine and gear waves are there; the start wave is missing,
        // which is reported and silences its slot without stopping anything.
        std::string source = std::string(VEXA_SOURCE_DIR) + "/simroot/" + kWaveFolder;
        for (const char* name : {"VEXA550ENGINES.wav", "VEXA550GEAR.wav"})
            WriteFileText(std::string(kWaveFolder) + name, ReadFileText(source + name));
        OBJHANDLE heli = w.AddVessel("H1");

        int id = ConnectToAudrixDLL(heli);
        ASSERT_EQ(id, 0);
        EXPECT_EQ(LoadWave(id, 50, (std::string(kWavePath) + "VEXA550ENGINES.wav").c_str(), 2), 1);
        EXPECT_EQ(LoadWave(id, 51, (std::string(kWavePath) + "VEXA550GEAR.wav").c_str(), 1), 1);
        EXPECT_EQ(LoadWave(id, 52, (std::string(kWavePath) + "VEXASTART.wav").c_str(), 2), 0);
        EXPECT_EQ(SetMyDefaultWaveDirectory(kWavePath), 1);
        const int options[7][2] = {{5, 0}, {7, 0}, {1, 0}, {13, 1}, {14, 1}, {16, 0}, {17, 0}};
        for (const auto& o : options) EXPECT_EQ(SetSoundOption(id, o[0], o[1]), 1);
        w.StepTo(0.5);
        EXPECT_EQ(PlayWave(id, 51, 0, 225, 0), 1);
        EXPECT_EQ(PlayWave(id, 52, 0, 225, 0), 0);

        const std::string v = "\"vessel\":\"H1\",\"id\":0,";
        auto load = [&](int slot, const char* name, int type, const char* status) {
            return SoundEvent("0", "\"action\":\"load\"," + v + "\"slot\":" + std::to_string(slot) +
                                       ",\"file\":\"" + JsonPath(std::string(kWavePath) + name) +
                                       "\",\"value\":" + std::to_string(type) + ",\"status\":\"" +
                                       status + "\"");
        };
        std::vector<std::string> expected = {
            SoundEvent("0", "\"action\":\"connect\"," + v + "\"status\":\"ok\""),
            load(50, "VEXA550ENGINES.wav", 2, "ok"),
            load(51, "VEXA550GEAR.wav", 1, "ok"),
        };
        expected.push_back(load(52, "VEXASTART.wav", 2, "missing"));
        expected.back().insert(expected.back().size() - 1, ",\"error\":\"no such file\"");
        for (const auto& o : options) {
            expected.push_back(SoundEvent(
                "0", "\"action\":\"option\"," + v + "\"option\":" + std::to_string(o[0]) +
                         ",\"value\":" + std::to_string(o[1]) + ",\"status\":\"ok\""));
        }
        const std::string t = host::FormatNumber(w.world.SimTime());
        const std::string play = "\"action\":\"play\"," + v;
        expected.push_back(SoundEvent(
            t, play + "\"slot\":51,\"p3\":0,\"p4\":225,\"p5\":0,\"file\":\"" +
                   JsonPath(std::string(kWavePath) + "VEXA550GEAR.wav") + "\",\"status\":\"ok\""));
        expected.push_back(
            SoundEvent(t, play + "\"slot\":52,\"p3\":0,\"p4\":225,\"p5\":0,\"file\":\"" +
                              JsonPath(std::string(kWavePath) + "VEXASTART.wav") +
                              "\",\"status\":\"empty slot\""));
        EXPECT_EQ(w.events, expected);
    });
}

TEST(SoundService, KeepsWavesPerVesselAndSlot) {
    InFreshProcess([] {
        SoundWorld w;
        WriteFileText("Sound/a.wav", ConstantWave(8000, 800, 1000));
        WriteFileText("Sound/not-a-wave.wav", "plain text, not RIFF\n");
        int a = ConnectToAudrixDLL(w.AddVessel("A"));
        int b = ConnectToAudrixDLL(w.AddVessel("B"));
        ASSERT_EQ(a, 0);
        ASSERT_EQ(b, 1);
        EXPECT_EQ(LoadWave(a, 3, "sound\\A.WAV", 1), 1);  // simulator paths ignore letter case
        EXPECT_EQ(LoadWave(b, 3, "Sound\\not-a-wave.wav", 1), 0);
        EXPECT_NE(
            w.events.back().find("\"status\":\"unreadable\",\"error\":\"not a RIFF/WAVE file\""),
            std::string::npos)
            << w.events.back();

        // Vessel A's slot 3 plays; the same slot of B and another slot of A do not.
        auto isPlaying = w.Export<int (*)(int, int)>("IsPlayingVesselWave3");
        EXPECT_EQ(PlayWave(a, 3, 0, 255, 0), 1);
        EXPECT_EQ(PlayWave(b, 3, 0, 255, 0), 0);
        EXPECT_EQ(PlayWave(a, 4, 0, 255, 0), 0);
        EXPECT_EQ(isPlaying(a, 3), 1);
        EXPECT_EQ(isPlaying(b, 3), 0);
        w.StepTo(0.2);  // the wave lasts 0.1 s
        EXPECT_EQ(isPlaying(a, 3), 0);

        // A new load replaces the slot's wave; the service itself refuses what
        // no client could name.
        EXPECT_EQ(LoadWave(a, 3, "Sound\\missing.wav", 1), 0);
        EXPECT_EQ(PlayWave(a, 3, 0, 255, 0), 0);
        auto load = w.Export<int (*)(int, int, const char*, int)>("LoadVesselWaveAudrix3");
        EXPECT_EQ(load(2, 3, "Sound\\a.wav", 1), 0);   // id never handed out
        EXPECT_EQ(load(a, 61, "Sound\\a.wav", 1), 0);  // no such slot
        EXPECT_NE(w.events.back().find("\"status\":\"bad slot\""), std::string::npos);
    });
}

// The samples of a WAV file this service wrote (16-bit mono, 44-byte header).
std::vector<int16_t> TrackSamples(const std::string& bytes, int& sampleRate) {
    std::vector<int16_t> samples;
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0) return samples;
    std::memcpy(&sampleRate, bytes.data() + 24, 4);
    samples.resize((bytes.size() - 44) / 2);
    std::memcpy(samples.data(), bytes.data() + 44, samples.size() * 2);
    return samples;
}

TEST(SoundService, MixesThePlaysIntoATrackAtTheirSimulatedTimes) {
    InFreshProcess([] {
        SoundWorld w;
        w.world.SetStepLength(0.125);
        WriteFileText("Sound/tone.wav", ConstantWave(11025, 1103, 8000));  // 0.1 s
        WriteFileText("Sound/hum.wav", ConstantWave(11025, 110, 5000));    // 0.01 s, looped
        int a = ConnectToAudrixDLL(w.AddVessel("A"));
        int b = ConnectToAudrixDLL(w.AddVessel("B"));
        ASSERT_EQ(LoadWave(a, 1, "Sound\\tone.wav", 1), 1);
        ASSERT_EQ(LoadWave(b, 2, "Sound\\hum.wav", 2), 1);
        auto stop = w.Export<int (*)(int, int)>("StopVesselWave3");
        auto writeTrack = w.Export<int (*)(const char*, double, char*, int)>("AudrixWriteTrack");

        w.StepTo(0.25);
        ASSERT_EQ(PlayWave(a, 1, 0, 255, 0), 1);  // once, full volume, 0.25 to 0.35 s
        w.StepTo(0.5);
        ASSERT_EQ(PlayWave(b, 2, 1, 51, 0), 1);  // repeated at a fifth, 0.5 to 0.75 s
        w.StepTo(0.75);
        ASSERT_EQ(stop(b, 2), 1);

        char error[256] = {};
        ASSERT_EQ(writeTrack("track.wav", 1.0, error, sizeof error), 1) << error;
        int rate = 0;
        std::vector<int16_t> track = TrackSamples(ReadFileText("track.wav"), rate);
        ASSERT_EQ(rate, 22050);
        ASSERT_EQ(track.size(), 22050u);
        auto at = [&](double t) { return track[static_cast<size_t>(t * rate)]; };
        EXPECT_EQ(at(0.1), 0);
        EXPECT_EQ(at(0.26), 8000);
        EXPECT_EQ(at(0.34), 8000);
        EXPECT_EQ(at(0.4), 0);
        EXPECT_EQ(at(0.51), 1000);
        EXPECT_EQ(at(0.74), 1000);  // still looping long after the wave's own length
        EXPECT_EQ(at(0.8), 0);

        EXPECT_EQ(writeTrack("no-such-folder/track.wav", 1.0, error, sizeof error), 0);
        EXPECT_NE(std::string(error).find("cannot write no-such-folder/track.wav"),
                  std::string::npos)
            << error;
    });
}

}  // namespace

namespace {

// Wave layouts the service reads: each fixture plays at full volume, and its
// level in the mixed mono track shows how its frames were decoded.
struct WaveLayoutCase {
    const char* name;
    std::string file;
    int level;  // the track's value while it plays; -1: the load is refused
};

TEST(SoundService, DecodesTheWaveLayoutsItPlays) {
    const std::string pad = "LIST" + U32(3) + "abc" + std::string(1, '\0');  // odd size, padded
    const std::vector<WaveLayoutCase> cases = {
        {"16-bit mono", PcmWave(1, 16, 22050, U16(8000), 2205), 8000},
        {"16-bit stereo",
         PcmWave(2, 16, 22050, U16(6000) + U16(static_cast<uint16_t>(-2000)), 2205), 2000},
        {"8-bit mono", PcmWave(1, 8, 22050, "\xc0", 2205), 16384},  // 8-bit is offset by 128
        {"8-bit stereo", PcmWave(2, 8, 22050, "\xc0\x40", 2205), 0},
        {"chunk before data", PcmWave(1, 16, 22050, U16(700), 2205, pad), 700},
        {"half the rate", PcmWave(1, 16, 11025, U16(900), 1103), 900},
        {"24-bit", PcmWave(1, 24, 22050, std::string(3, '\x10'), 2205), -1},
        {"cut short", PcmWave(1, 16, 22050, U16(8000), 2205).substr(0, 1000), -1},
        {"no data", PcmWave(1, 16, 22050, "", 0).substr(0, 36), -1},
    };
    for (const WaveLayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        InFreshProcess([&] {
            SoundWorld w;
            WriteFileText("Sound/w.wav", c.file);
            int id = ConnectToAudrixDLL(w.AddVessel("A"));
            EXPECT_EQ(LoadWave(id, 1, "Sound\\w.wav", 1), c.level >= 0 ? 1 : 0);
            if (c.level < 0) {
                EXPECT_NE(w.events.back().find("\"status\":\"unreadable\""), std::string::npos)
                    << w.events.back();
                return;
            }
            ASSERT_EQ(PlayWave(id, 1, 0, 255, 0), 1);
            auto writeTrack =
                w.Export<int (*)(const char*, double, char*, int)>("AudrixWriteTrack");
            char error[256] = {};
            ASSERT_EQ(writeTrack("track.wav", 0.2, error, sizeof error), 1) << error;
            int rate = 0;
            std::vector<int16_t> track = TrackSamples(ReadFileText("track.wav"), rate);
            ASSERT_EQ(track.size(), 4410u);
            EXPECT_EQ(track[1000], c.level);
            EXPECT_EQ(track[3000], 0);  // every fixture lasts 0.1 s
        });
    }
}

}  // namespace

namespace {

TEST(SoundService, ExclusivePlaysAndPlaybackRates) {
    InFreshProcess([] {
        SoundWorld w;
        w.world.SetStepLength(0.125);
        WriteFileText("Sound/tone.wav", ConstantWave(22050, 2205, 3000));  // 0.1 s
        int a = ConnectToAudrixDLL(w.AddVessel("A"));
        int b = ConnectToAudrixDLL(w.AddVessel("B"));
        for (int slot : {1, 2}) ASSERT_EQ(LoadWave(a, slot, "Sound\\tone.wav", 1), 1);
        ASSERT_EQ(LoadWave(b, 1, "Sound\\tone.wav", 1), 1);
        auto isPlaying = w.Export<int (*)(int, int)>("IsPlayingVesselWave3");
        auto exclusive =
            w.Export<int (*)(int, int, int, int, int)>("PlayVesselExclusiveWaveAudrix3");
        auto setRate = w.Export<int (*)(int, int, int)>("SetFrequency");
        auto writeTrack = w.Export<int (*)(const char*, double, char*, int)>("AudrixWriteTrack");

        // An exclusive play silences the vessel's other slots, not other vessels.
        ASSERT_EQ(PlayWave(a, 1, 1, 255, 0), 1);
        ASSERT_EQ(PlayWave(b, 1, 1, 255, 0), 1);
        ASSERT_EQ(exclusive(a, 2, 0, 255, 0), 1);
        EXPECT_EQ(isPlaying(a, 1), 0);
        EXPECT_EQ(isPlaying(a, 2), 1);
        EXPECT_EQ(isPlaying(b, 1), 1);
        ASSERT_EQ(w.Export<int (*)(int, int)>("StopVesselWave3")(b, 1), 1);

        // Half the wave's rate plays it for twice as long.
        w.StepTo(0.5);
        ASSERT_EQ(setRate(a, 1, 11025), 1);
        ASSERT_EQ(PlayWave(a, 1, 0, 255, 0), 1);
        EXPECT_EQ(setRate(a, 1, -5), 0);
        char error[256] = {};
        ASSERT_EQ(writeTrack("track.wav", 1.0, error, sizeof error), 1) << error;
        int rate = 0;
        std::vector<int16_t> track = TrackSamples(ReadFileText("track.wav"), rate);
        ASSERT_EQ(track.size(), 22050u);
        auto at = [&](double t) { return track[static_cast<size_t>(t * rate)]; };
        EXPECT_EQ(at(0.05), 3000);  // the exclusive play alone
        EXPECT_EQ(at(0.2), 0);
        EXPECT_EQ(at(0.65), 3000);
        EXPECT_EQ(at(0.72), 0);
        EXPECT_EQ(w.Export<int (*)()>("IsAudrix3dAudrix4")(), 0);  // one mono track
    });
}

}  // namespace

namespace {

// The same plays, stopped, looped and restarted at odd times, mixed while the
// world steps (a piece after every step) and mixed at the end at once, give
// the same track, byte for byte; the plays that fell silent are forgotten.
TEST(SoundService, ATrackWrittenWhileTheRunGoesOnIsTheTrackMixedAtTheEnd) {
    char tmpl[] = "/tmp/vexa-tracks-XXXXXX";
    const std::filesystem::path here = ::mkdtemp(tmpl);  // where each child leaves its track
    std::string tracks[2];
    for (int streamed = 0; streamed < 2; ++streamed) {
        const std::filesystem::path kept = here / (streamed ? "streamed.wav" : "whole.wav");
        InFreshProcess([&] {
            SoundWorld w;
            w.world.SetStepLength(1.0 / 60.0);
            WriteFileText("Sound/tone.wav", ConstantWave(11025, 1103, 8000));  // 0.1 s
            WriteFileText("Sound/hum.wav", ConstantWave(22050, 97, 3000));     // looped
            int a = ConnectToAudrixDLL(w.AddVessel("A"));
            ASSERT_EQ(LoadWave(a, 1, "Sound\\tone.wav", 1), 1);
            ASSERT_EQ(LoadWave(a, 2, "Sound\\hum.wav", 2), 1);
            auto stop = w.Export<int (*)(int, int)>("StopVesselWave3");
            auto start = w.Export<int (*)(const char*, char*, int)>("AudrixStartTrack");
            auto mix = w.Export<int (*)(double, char*, int)>("AudrixMixTrack");
            auto end = w.Export<int (*)(double, int, char*, int)>("AudrixEndTrack");
            auto writeTrack =
                w.Export<int (*)(const char*, double, char*, int)>("AudrixWriteTrack");
            char error[256] = {};
            if (streamed) {
                ASSERT_EQ(start("track.wav", error, sizeof error), 1) << error;
            }
            auto stepTo = [&](double t) {
                while (w.world.SimTime() < t - 1e-9) {
                    w.world.Step();
                    if (streamed) {
                        ASSERT_EQ(mix(w.world.SimTime(), error, sizeof error), 1) << error;
                    }
                }
            };
            for (int i = 0; i < 40; ++i) {  // a tone every 0.35 s, each cut or not
                stepTo(0.35 * i);
                ASSERT_EQ(PlayWave(a, 1, 0, 200, 0), 1);
                if (i % 3 == 0) {
                    ASSERT_EQ(PlayWave(a, 2, 1, 100, 0), 1);
                } else if (i % 3 == 1) {
                    stepTo(0.35 * i + 0.05);
                    stop(a, 1);
                } else {
                    stop(a, 2);
                }
            }
            stepTo(15.0);
            if (streamed) {
                ASSERT_EQ(end(w.world.SimTime(), 1, error, sizeof error), 1) << error;
            } else {
                ASSERT_EQ(writeTrack("track.wav", w.world.SimTime(), error, sizeof error), 1)
                    << error;
            }
            WriteFileText(kept, ReadFileText("track.wav"));
        });
        tracks[streamed] = ReadFileText(kept);
    }
    std::filesystem::remove_all(here);
    ASSERT_EQ(tracks[0].size(), 44u + 2 * 15 * 22050);
    EXPECT_TRUE(tracks[0] == tracks[1]) << "the streamed track differs";
    // Its header gives the sizes the file has: the RIFF's and the data's.
    uint32_t riff = 0, data = 0;
    std::memcpy(&riff, tracks[1].data() + 4, 4);
    std::memcpy(&data, tracks[1].data() + 40, 4);
    EXPECT_EQ(riff, tracks[1].size() - 8);
    EXPECT_EQ(data, tracks[1].size() - 44);
}

}  // namespace
