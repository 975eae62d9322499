#pragma once
// A 16-bit PCM WAVE file written as it grows: the header's sizes are filled
// in when it is closed. It grows in a temporary beside the file and replaces
// the file only once whole, so an earlier file is never lost to a cut-off one.
// Every failure (a full disk, a folder that cannot be written) is reported,
// never taken for success.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace tw {

class WavWriter {
public:
    WavWriter() = default;
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;
    ~WavWriter();

    // False, with `error` saying why, when the file cannot be made.
    bool Open(const std::string& path, int channels, int sampleRate, std::string& error);
    // Interleaved frames of `channels` samples each.
    void Write(const std::int16_t* samples, int frames);
    // Completes the header; false, with `error`, when anything written was lost.
    bool Close(std::string& error);

    // The header of a PCM file holding `dataBytes` bytes of samples.
    static std::vector<std::uint8_t> Header(int channels, int sampleRate, std::uint32_t dataBytes);

private:
    std::FILE* file_ = nullptr;
    std::string path_;
    std::string staged_;  // where the samples go until the file is whole
    int channels_ = 0;
    int sampleRate_ = 0;
    std::uint64_t dataBytes_ = 0;
    bool failed_ = false;
};

}  // namespace tw
