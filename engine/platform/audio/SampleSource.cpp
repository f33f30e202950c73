/*
 * Opens sound files through libsndfile and hands them out as 16-bit samples, either read from disk
 * as they are needed or decoded whole into memory. OpenSampleSource first gets a checked
 * FileSource from OpenFile, then lets DecodeWhole replace it with a MemorySource if that was asked
 * and the size allows. Both kinds keep their own place, which Read moves on and Rewind sets back
 * to the start.
 */
#include "engine/platform/audio/SampleSource.h"

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "engine/platform/HGE.h"
#include "engine/platform/Numbers.h"
#include "engine/platform/files/Files.h"

namespace Platform {
namespace {

constexpr int kMaxChannels = 8;
// Also keeps the resampler's blocks from being empty: a 25th of a second at this rate is 40
// frames.
constexpr int kMinSampleRate = 1000;
constexpr int kMaxSampleRate = 192000;
// 33554432 samples, which take 64 MiB at 16 bits each, or about 380 seconds of stereo at 44100 Hz.
constexpr size_t kMaxSamplesInMemory = size_t{32} << 20;
constexpr size_t kBlockFrames = 4096;
constexpr float kFullScale = 32768;

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

class FileSource : public SampleSource {
public:
    FileSource(const Format& format, SoundFile file) : SampleSource(format), m_file(std::move(file)) {}

    /// Reads floats, because the library's own conversion wraps the overshoot of a lossy file round.
    size_t Read(std::span<std::int16_t> samples) override {
        m_block.resize(samples.size());
        // Shrinks the block to what was read, so that only real samples are converted. A negative
        // count is taken as 0, the end.
        m_block.resize(std::max<sf_count_t>(sf_read_float(m_file.get(), m_block.data(), std::ssize(m_block)), 0));
        std::ranges::transform(m_block, samples.begin(), [](float sample) {
            // The top is one below full scale, since 16 bits end at 32767: 1.0 gives 32768 and is
            // cut to 32767, while -1.0 fits as -32768.
            return static_cast<std::int16_t>(Clamp(sample * kFullScale, -kFullScale, kFullScale - 1));
        });
        return m_block.size();
    }

    void Rewind() override { sf_seek(m_file.get(), 0, SEEK_SET); }

private:
    SoundFile m_file;
    std::vector<float> m_block;
};

class MemorySource : public SampleSource {
public:
    MemorySource(const Format& format, std::vector<std::int16_t> samples)
        : SampleSource(format), m_samples(std::move(samples)) {}

    size_t Read(std::span<std::int16_t> samples) override {
        // Once m_next has reached the end, the count is 0, which tells the caller that the sound
        // is over.
        const size_t count = std::min(samples.size(), m_samples.size() - m_next);
        std::ranges::copy(std::span(m_samples).subspan(m_next, count), samples.begin());
        m_next += count;
        return count;
    }

    void Rewind() override { m_next = 0; }

private:
    std::vector<std::int16_t> m_samples;
    size_t m_next = 0;
};

// The upper bound on frames lets OpenFile narrow the library's 64-bit count to the int in Format.
bool IsPlausible(const SF_INFO& info) {
    return info.channels >= 1 && info.channels <= kMaxChannels && info.samplerate >= kMinSampleRate &&
           info.samplerate <= kMaxSampleRate && info.frames > 0 && info.frames <= std::numeric_limits<int>::max();
}

/// The library shortens a WAV file to the samples that are there, and says so only in its notes.
bool LacksDeclaredData(SNDFILE* file) {
    std::array<char, 4096> notes{};
    // One byte is held back, so the zeroed array still ends in a null when the notes fill it.
    sf_command(file, SFC_GET_LOG_INFO, notes.data(), notes.size() - 1);
    return std::ranges::any_of(SplitLines(notes.data()), [](std::string_view note) {
        // Matches a note such as "data : 1000 (should be 400)", but not a plain "data : 1000".
        return note.starts_with("data : ") && note.find("(should be") != std::string_view::npos;
    });
}

bool ReachesLastFrame(SNDFILE* file, const SF_INFO& info) {
    // Has room for one frame of the widest sound, so IsPlausible must have limited the channels
    // first.
    std::array<float, kMaxChannels> frame{};
    return sf_seek(file, info.frames - 1, SEEK_SET) >= 0 && sf_readf_float(file, frame.data(), 1) == 1 &&
           sf_seek(file, 0, SEEK_SET) == 0;
}

/// A cut Ogg file has no length at all, and that of an MP3 file may be only an estimate.
bool IsTruncated(SNDFILE* file, const SF_INFO& info) {
    const bool isFlac = (info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_FLAC;
    return isFlac ? !ReachesLastFrame(file, info) : LacksDeclaredData(file);
}

std::unique_ptr<SampleSource> OpenFile(const std::filesystem::path& path) {
    if (std::error_code ignored; !is_regular_file(path, ignored)) {
        return nullptr;
    }
    SF_INFO info{};
    SoundFile file(sf_open(path.c_str(), SFM_READ, &info), &sf_close);
    // The order counts: the later checks need an open file, and IsTruncated needs plausible
    // channels and frames.
    if (!file || !IsPlausible(info) || IsTruncated(file.get(), info)) {
        return nullptr;
    }
    const SampleSource::Format format{info.channels, info.samplerate, static_cast<int>(info.frames)};
    return std::make_unique<FileSource>(format, std::move(file));
}

size_t SampleCount(const SampleSource::Format& format) {
    // Widened before multiplying, because the largest frame count times 8 channels does not fit an
    // int.
    return static_cast<size_t>(format.frames) * format.channels;
}

/// Memory grows with what is decoded, not with what the header claims.
std::unique_ptr<SampleSource> DecodeWhole(SampleSource& source) {
    SampleSource::Format format = source.GetFormat();
    std::vector<std::int16_t> samples;
    std::vector<std::int16_t> block(kBlockFrames * format.channels);
    // The count starts at 1 only to enter the loop. It ends when a read gives nothing or the
    // declared length is reached.
    for (size_t count = 1; count > 0 && samples.size() < SampleCount(format);) {
        count = source.Read(block);
        samples.insert(samples.end(), block.data(), block.data() + count);
    }
    samples.shrink_to_fit();
    // Counts what was really decoded, so the length is right even if the header's was not: 10000
    // stereo samples make 5000 frames.
    format.frames = static_cast<int>(samples.size() / format.channels);
    return format.frames == 0 ? nullptr : std::make_unique<MemorySource>(format, std::move(samples));
}

}  // namespace

std::unique_ptr<SampleSource> OpenSampleSource(const std::string& fileName, Decoding decoding) {
    std::unique_ptr<SampleSource> source = OpenFile(ContentPath(fileName));
    if (source && decoding == Decoding::Whole && SampleCount(source->GetFormat()) <= kMaxSamplesInMemory) {
        // The file is read to its end before the assignment destroys the old source and closes it.
        source = DecodeWhole(*source);
    }
    if (!source) {
        hgeRef()->System_Log("Can't load sound: " + fileName);
    }
    return source;
}

}  // namespace Platform
