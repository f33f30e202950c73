#pragma once

#include <memory>
#include <string>

#include "engine/scene/Entity.h"

namespace Platform {
class OutputStream;
}

namespace QuorFramework {

class Canvas;
class FrameQueue;

/// Plays a Theora movie, centred on the entity, with a soundtrack from a file of its own.
class CMovieEntity : public CEntity {
public:
    CMovieEntity();
    ~CMovieEntity() override;

    /// Shows at most one frame, so a picture that is behind catches up over several updates.
    void Update(float dt) override;
    void Render() override;
    void Stop() override;
    void Go() override;

    /// Does nothing while a movie plays. Without a usable sound file the movie plays in silence.
    void PlayMovie(const std::string& movieFile, const std::string& soundFile);
    void StopMovie();
    bool IsPlaying() const { return m_frames != nullptr; }
    void SetRepeat(bool repeat) { m_repeat = repeat; }

private:
    void Open();
    void StartSoundtrack();
    void CreateTexture();
    void AdvanceClock(float dt);
    void UploadFrame();
    void Finish();
    void Close();

    std::string m_movieFile;
    std::string m_soundFile;
    std::unique_ptr<FrameQueue> m_frames;
    std::unique_ptr<Canvas> m_canvas;
    std::shared_ptr<Platform::OutputStream> m_soundtrack;
    float m_time = 0;
    bool m_soundSuspended = false;
    bool m_repeat = false;
};

}  // namespace QuorFramework
