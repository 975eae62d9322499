/*
 * Streams 16-bit samples to a staging file behind a header whose sizes are not yet known. Open
 * writes that header with a data size of 0, Write appends samples and counts their bytes, and
 * Close writes the header again over the first and hands the file to SafeFile. A failed write sets
 * failed_, which stops later writes and reaches the caller through Close.
 */
#include "platform/audio/WavWriter.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/storage/SafeFile.h"

namespace tw {

namespace {

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void PutU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// The RIFF size counts 36 header bytes besides the data, and the sum must fit in 32 bits.
constexpr std::uint64_t kLargestData = 0xFFFFFFFFu - 36;

}  // namespace

std::vector<std::uint8_t> WavWriter::Header(int channels, int sampleRate, std::uint32_t dataBytes) {
    std::vector<std::uint8_t> out;
    out.reserve(44);
    const auto blockAlign = static_cast<std::uint16_t>(channels * 2);
    PutTag(out, "RIFF");
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, static_cast<std::uint16_t>(channels));
    PutU32(out, static_cast<std::uint32_t>(sampleRate));
    // Bytes per second: 44100 stereo frames of 4 bytes make 176400.
    PutU32(out, static_cast<std::uint32_t>(sampleRate) * blockAlign);
    PutU16(out, blockAlign);
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    return out;
}

// An error here is lost, so a caller who needs the outcome calls Close first; closing again then
// does nothing.
WavWriter::~WavWriter() {
    std::string ignored;
    Close(ignored);
}

bool WavWriter::Open(const std::string& path, int channels, int sampleRate, std::string& error) {
    staged_ = SafeFile::StagingPathFor(path);
    file_ = std::fopen(staged_.c_str(), "wb");
    if (!file_) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    path_ = path;
    channels_ = channels;
    sampleRate_ = sampleRate;
    const auto header = Header(channels, sampleRate, 0);
    failed_ = std::fwrite(header.data(), 1, header.size(), file_) != header.size();
    return true;
}

void WavWriter::Write(const std::int16_t* samples, int frames) {
    if (!file_ || failed_ || frames <= 0) return;
    // The samples are little-endian in the file, as they are in memory on every machine we build for.
    const auto count = static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels_);
    failed_ = std::fwrite(samples, sizeof(std::int16_t), count, file_) != count;
    dataBytes_ += count * sizeof(std::int16_t);
    if (dataBytes_ > kLargestData) failed_ = true;
}

bool WavWriter::Close(std::string& error) {
    if (!file_) return !failed_;
    const auto header = Header(channels_, sampleRate_, static_cast<std::uint32_t>(std::min(dataBytes_, kLargestData)));
    if (std::fflush(file_) != 0) failed_ = true;
    // The header is always 44 bytes, so the new one covers the old exactly and leaves the samples
    // alone.
    if (std::fseek(file_, 0, SEEK_SET) != 0 || std::fwrite(header.data(), 1, header.size(), file_) != header.size())
        failed_ = true;
    // The rewritten header may leave the stream's buffer only here, so a failure must count before
    // Commit.
    if (std::fclose(file_) != 0) failed_ = true;
    file_ = nullptr;
    // Only a whole file takes the place of what was there.
    if (!SafeFile::Commit(staged_, path_, !failed_)) failed_ = true;
    if (failed_) error = "cannot write " + path_ + ": the sound was not written whole (is the disk full?)";
    return !failed_;
}

}  // namespace tw
