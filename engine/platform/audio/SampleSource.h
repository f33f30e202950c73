#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Platform {

enum class Decoding { Whole, Streamed };

/// The samples of a sound, in order. A frame is one sample of each channel.
class SampleSource {
public:
    struct Format {
        int channels = 0;
        int sampleRate = 0;
        int frames = 0;
    };

    explicit SampleSource(const Format& format) : m_format(format) {}
    SampleSource(const SampleSource&) = delete;
    SampleSource& operator=(const SampleSource&) = delete;
    virtual ~SampleSource() = default;

    const Format& GetFormat() const { return m_format; }

    /// Takes room for whole frames and returns the number of samples read, 0 at the end.
    virtual size_t Read(std::span<std::int16_t> samples) = 0;
    virtual void Rewind() = 0;

private:
    Format m_format;
};

/// Takes a content name. A missing, truncated or absurd file gives null and a line in the plain log.
/// A sound too long to keep in memory is streamed whatever was asked.
std::unique_ptr<SampleSource> OpenSampleSource(const std::string& fileName, Decoding decoding);

}  // namespace Platform
