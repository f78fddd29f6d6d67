/*
 * Converts between PCM RIFF/WAVE bytes and 16-bit mono samples. Reading fetches the whole file
 * into memory, walks its chunks, checks the format and mixes each frame down to one sample; the
 * first data chunk ends the walk. Writing builds a fixed header, appends the samples and hands the
 * finished bytes over in one call. Numbers are taken apart and put together byte by byte, low byte
 * first, so the byte order of the machine plays no part.
 */
#include "WaveData.h"

#include <string>

#include "platform/AtomicFile.h"
#include "platform/FileRead.h"

namespace sound {
namespace {

// A vessel wave is short; anything larger is not one of ours [bytes].
constexpr size_t kMaxWaveFileBytes = 32u << 20;
constexpr uint16_t kPcmFormat = 1;

// The caller must make sure that four bytes exist from at on, since indexing a string_view checks
// nothing. Going through unsigned char keeps a byte of 0x80 or more from spreading its sign into
// the higher bytes: 44 AC 00 00 gives 0xAC44, which is 44100.
uint32_t ReadU32(std::string_view b, size_t at) {
    return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

uint16_t ReadU16(std::string_view b, size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) |
                                 static_cast<unsigned char>(b[at + 1]) << 8);
}

void PutU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

void PutU16(std::string& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}

struct Format {
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint16_t bitsPerSample = 0;
};

// The byte rate and frame size at bytes 8 to 13 are not read; DecodeWave works out the frame size
// from channels and bits instead. On false, fmt may already hold refused values.
bool ReadFormat(std::string_view chunk, Format& fmt, std::string& error) {
    if (chunk.size() < 16) {
        error = "format chunk too short";
        return false;
    }
    if (ReadU16(chunk, 0) != kPcmFormat) {
        error = "not PCM";
        return false;
    }
    fmt.channels = ReadU16(chunk, 2);
    fmt.sampleRate = ReadU32(chunk, 4);
    fmt.bitsPerSample = ReadU16(chunk, 14);
    // This check and the next keep a frame between 1 and 4 bytes, so DecodeWave never divides by
    // zero.
    if (fmt.channels < 1 || fmt.channels > 2) {
        error = "only mono and stereo waves are played";
        return false;
    }
    if (fmt.bitsPerSample != 8 && fmt.bitsPerSample != 16) {
        error = "only 8- and 16-bit waves are played";
        return false;
    }
    if (fmt.sampleRate < 1000 || fmt.sampleRate > 192000) {
        error = "sample rate out of range";
        return false;
    }
    return true;
}

// One frame of the data chunk as a mono sample: the mean of its channels.
int16_t MonoSample(std::string_view data, size_t frame, const Format& fmt) {
    int sum = 0;
    size_t bytes = fmt.bitsPerSample / 8;
    for (size_t c = 0; c < fmt.channels; ++c) {
        // Samples of a frame lie side by side: for 16-bit stereo, frame 3, channel 1 starts at
        // byte (3 * 2 + 1) * 2 = 14.
        size_t at = (frame * fmt.channels + c) * bytes;
        if (bytes == 1) {
            // Silence is 128; the scaling takes 0 to -32768 and 255 to 32512.
            sum += (static_cast<unsigned char>(data[at]) - 128) * 256;  // 8-bit is unsigned
        } else {
            sum += static_cast<int16_t>(ReadU16(data, at));
        }
    }
    return static_cast<int16_t>(sum / fmt.channels);
}

}  // namespace

bool DecodeWave(std::string_view bytes, WaveData& wave, std::string& error) {
    // The length test comes first because substr throws when its start lies past the end.
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        error = "not a RIFF/WAVE file";
        return false;
    }
    Format fmt;
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        std::string_view id = bytes.substr(at, 4);
        size_t size = ReadU32(bytes, at + 4);
        size_t body = at + 8;
        // Compared with what is left rather than by adding size to body, so a huge size cannot
        // wrap. The loop condition keeps body within the file, so the subtraction cannot go below
        // zero.
        if (size > bytes.size() - body) {
            error = "chunk runs past the end of the file";
            return false;
        }
        std::string_view chunk = bytes.substr(body, size);
        if (id == "fmt ") {
            if (!ReadFormat(chunk, fmt, error)) return false;
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) {
                error = "data before format";
                return false;
            }
            size_t frameBytes = static_cast<size_t>(fmt.channels) * (fmt.bitsPerSample / 8);
            // A cut last frame is dropped: 10 bytes of 16-bit stereo give 2 frames. An empty chunk
            // gives no samples and still succeeds.
            size_t frames = chunk.size() / frameBytes;
            wave.sampleRate = static_cast<int>(fmt.sampleRate);
            wave.samples.resize(frames);
            for (size_t i = 0; i < frames; ++i) wave.samples[i] = MonoSample(chunk, i, fmt);
            return true;
        }
        at = body + size + (size & 1);  // chunks are padded to an even size
    }
    error = "no data chunk";
    return false;
}

WaveReadResult ReadWaveFile(const char* simPath, WaveData& wave, std::string& error) {
    std::string bytes;
    switch (platform::ReadSimFile(simPath ? simPath : "", bytes, error, kMaxWaveFileBytes)) {
        case platform::ReadResult::Read:
            break;
        case platform::ReadResult::Missing:
            error = "no such file";
            return WaveReadResult::Missing;
        case platform::ReadResult::Refused:  // a folder, a FIFO, a link out, too large
            return WaveReadResult::Unreadable;
    }
    if (!DecodeWave(bytes, wave, error)) return WaveReadResult::Unreadable;
    return WaveReadResult::Loaded;
}

std::string WaveHeader(int sampleRate, uint32_t dataBytes) {
    std::string out;
    out += "RIFF";
    // The RIFF size leaves out its own first 8 bytes, so it is 44 - 8 = 36 plus the data: 1036 for
    // 1000 bytes of samples.
    PutU32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    PutU32(out, 16);
    PutU16(out, kPcmFormat);
    PutU16(out, 1);  // mono
    PutU32(out, static_cast<uint32_t>(sampleRate));
    PutU32(out, static_cast<uint32_t>(sampleRate) * 2);  // bytes per second
    PutU16(out, 2);                                      // bytes per frame
    PutU16(out, 16);
    out += "data";
    PutU32(out, dataBytes);
    return out;
}

void AppendPcm(std::string& out, const int16_t* samples, size_t count) {
    // The cast keeps the two's complement bits, so -2 is stored as FE FF.
    for (size_t i = 0; i < count; ++i) PutU16(out, static_cast<uint16_t>(samples[i]));
}

bool WriteWaveFile(const std::string& path, int sampleRate, const std::vector<int16_t>& samples,
                   std::string& error) {
    std::string out = WaveHeader(sampleRate, static_cast<uint32_t>(samples.size() * 2));
    AppendPcm(out, samples.data(), samples.size());
    std::string why;
    platform::AtomicFile::Options o;
    o.devices = false;
    if (!platform::WriteWholeFile(path, out, o, why)) {
        error = "cannot write " + path + ": " + why;
        return false;
    }
    return true;
}

}  // namespace sound
