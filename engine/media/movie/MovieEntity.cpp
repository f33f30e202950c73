/*
 * Plays a movie by pulling decoded frames from a FrameQueue in step with a clock and painting them
 * on a canvas. A non-null m_frames is what counts as playing: Open fills it and Close empties it,
 * while the canvas outlives Close so that a repeat can go on showing it. Each Update moves the
 * clock, uploads a frame if one is due, and then tests for the end, where Finish reopens the same
 * files or stops.
 */
#include "engine/media/movie/MovieEntity.h"

#include <utility>

#include "engine/core/app/Engine.h"
#include "engine/core/log/Log.h"
#include "engine/media/Canvas.h"
#include "engine/media/audio/AudioManager.h"
#include "engine/media/movie/ColorConversion.h"
#include "engine/media/movie/FrameQueue.h"
#include "engine/platform/files/Files.h"

namespace QuorFramework {
namespace {

// How far the clock may trail the sound. With the clock at 2.00 s, sound at 2.04 s changes
// nothing, but sound at 2.06 s moves the clock to 2.06 s.
constexpr float kMaxLagSeconds = 0.05f;

// Null, after a warning, if there is nothing to play, so a FrameQueue is never given a reader
// without a stream.
std::unique_ptr<FrameQueue> OpenFrames(const std::string& fileName) {
    auto reader = std::make_unique<TheoraReader>(Platform::ContentPath(fileName));
    if (reader->HasStream()) {
        return std::make_unique<FrameQueue>(std::move(reader));
    }
    const char* problem = reader->IsFileOpen() ? "Theora stream not found in file: " : "Can't open movie file: ";
    Orvane::Log::Instance().Warning(problem + fileName);
    return nullptr;
}

// An odd offset adds two texels: a side of 640 becomes 642 at offset 3, and stays 640 at offset 4.
int TextureSide(int frameSide, int pictureOffset) {
    return frameSide + 2 * (pictureOffset % 2);
}

}  // namespace

// Defined here, like the destructor, because the header only declares FrameQueue and Canvas, and
// their unique_ptr members need the whole types.
CMovieEntity::CMovieEntity() = default;

CMovieEntity::~CMovieEntity() = default;

void CMovieEntity::PlayMovie(const std::string& movieFile, const std::string& soundFile) {
    if (!IsPlaying()) {
        m_movieFile = movieFile;
        m_soundFile = soundFile;
        Open();
    }
}

// Dropping the canvas is what takes the picture off the screen; Close alone would leave the last
// frame showing.
void CMovieEntity::StopMovie() {
    Close();
    m_canvas.reset();
}

void CMovieEntity::Open() {
    m_frames = OpenFrames(m_movieFile);
    if (!m_frames) {
        return StopMovie();
    }
    m_time = 0;
    StartSoundtrack();
    CreateTexture();
}

void CMovieEntity::StartSoundtrack() {
    const AudioManager& audio = GetEngine()->GetAudioManager();
    if (m_soundFile.empty() || !audio.GetDevice()) {
        return;
    }
    m_soundtrack = audio.GetDevice()->OpenSound(m_soundFile, Platform::Decoding::Whole);
    if (m_soundtrack) {
        m_soundtrack->SetVolume(audio.GetSoundVolume());
        m_soundtrack->Play();
    }
}

/// A repeating movie keeps its texture, or it would blink until its first frame is due again.
void CMovieEntity::CreateTexture() {
    const FrameFormat& format = m_frames->GetFormat();
    const int width = TextureSide(format.width, format.picture.x);
    const int height = TextureSide(format.height, format.picture.y);
    if (!m_canvas || m_canvas->GetWidth() != width || m_canvas->GetHeight() != height) {
        m_canvas = Canvas::Create(width, height);
    }
    // The picture is written at the texture's top left, and is what stands centred on the entity.
    if (m_canvas) {
        m_canvas->ShowTopLeft(format.picture.width, format.picture.height);
    }
}

// The flag must fall together with the soundtrack, since Go plays the soundtrack on the strength
// of the flag alone.
void CMovieEntity::Close() {
    m_frames.reset();
    m_soundtrack.reset();
    m_soundSuspended = false;
}

void CMovieEntity::Update(float dt) {
    if (!IsPlaying()) {
        return;
    }
    AdvanceClock(dt);
    if (m_frames->HasFrameDueAt(m_time)) {
        // The upload comes first, because Advance decodes another frame into the place of this
        // one.
        UploadFrame();
        m_frames->Advance();
    }
    // A repeating movie starts again at once, so that its first frame follows its last in step.
    if (m_repeat ? m_frames->IsEmpty() : m_frames->IsOverAt(m_time)) {
        Finish();
    }
}

void CMovieEntity::AdvanceClock(float dt) {
    if (dt > 0) {
        m_time += dt;
    }
    if (m_soundtrack) {
        const float heard =
            static_cast<float>(m_soundtrack->GetPosition()) / static_cast<float>(m_soundtrack->GetSampleRate());
        // The clock is only ever pulled forward. When the sound is behind or has ended, dt alone
        // carries the movie on to its end.
        if (heard - m_time > kMaxLagSeconds) {
            m_time = heard;
        }
    }
}

void CMovieEntity::UploadFrame() {
    const std::uint8_t* planes = m_frames->Front();
    // A repeated frame needs no work, as the canvas still holds the same picture.
    if (!planes) {
        return;
    }
    const FrameFormat& format = m_frames->GetFormat();
    const auto convert = [&](Platform::Color* texels, int pitch) { ConvertPicture(format, planes, texels, pitch); };
    if (!m_canvas || !m_canvas->Paint(format.picture.width, format.picture.height, convert)) {
        Orvane::Log::Instance().Warning("Theora: Can't lock texture");
    }
}

void CMovieEntity::Finish() {
    // Without the test for frames, a repeating movie in which nothing decodes would be reopened on
    // every update.
    if (m_repeat && m_frames->HadFrames()) {
        Close();
        Open();
    } else {
        StopMovie();
    }
}

void CMovieEntity::Render() {
    if (m_canvas) {
        const Placement at = GetScrPlacement();
        m_canvas->SpriteAtOpacity(GetScrOpacity()).RenderEx(at.x, at.y, at.angle, at.scaleX, at.scaleY);
    }
}

void CMovieEntity::Stop() {
    CEntity::Stop();
    // A soundtrack that has already ended is not marked, so Go does not start it again.
    if (m_soundtrack && m_soundtrack->IsPlaying()) {
        m_soundtrack->Stop();
        m_soundSuspended = true;
    }
}

void CMovieEntity::Go() {
    CEntity::Go();
    if (std::exchange(m_soundSuspended, false)) {
        m_soundtrack->Play();
    }
}

}  // namespace QuorFramework
