/*
 * Plays one sound by pulling samples from its source through a resampler and adding them to the
 * mix. AddTo drives everything: it drains the resampler, calls Feed when that is empty, and
 * rewinds when the source has ended too. The mutex lets the controls be used from one thread while
 * another mixes.
 */
#include "engine/platform/audio/OutputStream.h"

#include <algorithm>
#include <array>

#include "engine/platform/Numbers.h"
#include "engine/platform/audio/AudioDevice.h"
#include "engine/platform/audio/Resampler.h"

namespace Platform {
namespace {

// An even number, so that a full block holds whole stereo frames, here 512.
constexpr size_t kBlockSamples = 1024;

}  // namespace

OutputStream::OutputStream(std::unique_ptr<SampleSource> source)
    : m_source(std::move(source)), m_resampler(std::make_unique<Resampler>(m_source->GetFormat())) {}

OutputStream::~OutputStream() = default;

void OutputStream::Play() {
    const std::lock_guard lock(m_mutex);
    m_playing = true;
}

void OutputStream::Stop() {
    const std::lock_guard lock(m_mutex);
    m_playing = false;
}

bool OutputStream::IsPlaying() const {
    const std::lock_guard lock(m_mutex);
    return m_playing;
}

void OutputStream::Reset() {
    const std::lock_guard lock(m_mutex);
    Rewind();
}

void OutputStream::SetRepeat(bool repeat) {
    const std::lock_guard lock(m_mutex);
    m_repeat = repeat;
}

void OutputStream::SetVolume(float volume) {
    const std::lock_guard lock(m_mutex);
    // NaN becomes 0, so it cannot spread into the mix.
    m_volume = Clamp(volume, 0, 1);
}

float OutputStream::GetVolume() const {
    const std::lock_guard lock(m_mutex);
    return m_volume;
}

int OutputStream::GetPosition() const {
    const std::lock_guard lock(m_mutex);
    // Converts device frames to the sound's own. The count runs on through seamless repeats, hence
    // the remainder: after 66150 mixed frames, a 22050 Hz sound of 22050 frames gives 33075 %
    // 22050 = 11025. The 64-bit product matters, as an int would overflow within seconds.
    return static_cast<int>(m_mixedFrames * GetSampleRate() / AudioDevice::kSampleRate % GetLength());
}

void OutputStream::AddTo(std::span<float> mix) {
    const std::lock_guard lock(m_mutex);
    std::array<float, kBlockSamples> block;
    while (m_playing && !mix.empty()) {
        const std::span<float> samples = m_resampler->Take(std::span(block).first(std::min(block.size(), mix.size())));
        if (!samples.empty()) {
            std::ranges::transform(samples, mix, mix.begin(),
                                   [this](float sample, float sum) { return sum + sample * m_volume; });
            mix = mix.subspan(samples.size());
            m_mixedFrames += std::ssize(samples) / AudioDevice::kChannels;
        } else if (!m_sourceEnded) {
            // Adds nothing to the mix itself; the next turn of the loop takes what was fed or
            // flushed.
            Feed();
        } else {
            // A file that has stopped giving samples must not loop for ever.
            m_playing = m_repeat && m_mixedFrames > 0;
            // Must follow the test above, because it sets m_mixedFrames to 0. A further pass that
            // mixes nothing then stops the stream.
            Rewind();
        }
    }
}

/// A repeating source starts again without emptying the resampler, so that the loop has no seam.
void OutputStream::Feed() {
    bool fed = m_resampler->FeedFrom(*m_source);
    if (!fed && m_repeat) {
        m_source->Rewind();
        fed = m_resampler->FeedFrom(*m_source);
    }
    if (!fed) {
        m_resampler->Flush();
        m_sourceEnded = true;
    }
}

// Expects the caller to hold m_mutex, as Reset and AddTo do; locking it again here would be an
// error.
void OutputStream::Rewind() {
    m_source->Rewind();
    m_resampler->Clear();
    m_mixedFrames = 0;
    m_sourceEnded = false;
}

}  // namespace Platform
