/*
 * Drives a Flash control and keeps its own state beside it, because the control alone tells only
 * whether it is playing, not whether a stopped movie was paused or has ended. Pause and Resume
 * count their calls, CheckEnded notices the end, and Draw fills the surface that SaveBitmap later
 * encodes.
 */
#include "engine/media/flash/FlashPlayer.h"

#include <algorithm>
#include <utility>

#include "engine/media/flash/BmpFile.h"
#include "engine/platform/files/Files.h"

namespace QuorFramework {
namespace {

// Dividing by this moves the low 16 bits into the fraction: 10 << 16 | 32768 becomes 10.5.
constexpr float kMinorVersions = 65536;
constexpr Platform::Color kBackground = Platform::WithAlpha(Platform::kWhite, 0);

}  // namespace

std::unique_ptr<CFlashPlayer> CFlashPlayer::Create(CFlashListener* listener) {
    auto control = FlashControl::Create();
    return control ? std::make_unique<CFlashPlayer>(std::move(control), listener) : nullptr;
}

float CFlashPlayer::GetFlashVersion() {
    const auto control = FlashControl::Create();
    return control ? static_cast<float>(control->GetVersion()) / kMinorVersions : 0;
}

CFlashPlayer::CFlashPlayer(std::unique_ptr<FlashControl> control, CFlashListener* listener)
    : m_listener(listener), m_control(std::move(control)) {
    // Done in the body, when all members are set, as the control may report to this object from
    // now on.
    m_control->Activate(*this, "Transparent");
}

bool CFlashPlayer::LoadMovie(const std::string& path, int width, int height) {
    if (!Platform::Image::IsSaneSize(width, height)) {
        return false;
    }
    m_control->SetMovie(path);
    if (m_pauseCount == 0 && !m_control->Play()) {
        return false;
    }
    m_surface.emplace(width, height);
    m_control->SetSize(width, height);
    m_state = State::Playing;
    return true;
}

void CFlashPlayer::SetQuality(int index) {
    constexpr const char* kNames[] = {"Low", "Medium", "High"};
    // 0 and 1 pick their own names; -1 and 7 both end up as High.
    m_control->SetQuality(kNames[index >= 0 && index < kHighQuality ? index : kHighQuality]);
}

void CFlashPlayer::Pause() {
    // Counted even after the end, so that a matching Resume still balances. After two pauses, the
    // first Resume leaves the count at 1 and the movie stopped.
    const bool isFirst = m_pauseCount++ == 0;
    if (m_state == State::Ended) {
        return;
    }
    m_state = State::Paused;
    if (isFirst) {
        m_control->StopPlay();
    }
}

void CFlashPlayer::Resume() {
    if (--m_pauseCount == 0 && m_state != State::Ended) {
        m_state = State::Playing;
        m_control->Play();
    }
}

void CFlashPlayer::CheckEnded() {
    // Only the Playing state can end, so a movie stopped by Pause is not taken for a finished one.
    if (m_state != State::Playing || IsPlaying()) {
        return;
    }
    // Set before the listener is called, so that a movie loaded from there keeps its new state.
    m_state = State::Ended;
    if (m_pauseCount == 0 && m_listener) {
        m_listener->OnMovieFinished();
    }
}

void CFlashPlayer::Back() {
    m_control->Back();
    m_control->Play();
}

void CFlashPlayer::Rewind() {
    m_control->Rewind();
    m_control->Play();
}

void CFlashPlayer::Forward() {
    m_control->Forward();
    m_control->Play();
}

void CFlashPlayer::GotoFrame(int frame) {
    m_control->GotoFrame(frame);
    m_control->Play();
}

bool CFlashPlayer::Draw() {
    if (!m_surface) {
        return false;
    }
    // The control draws over what is there, so without this the previous frame would show through.
    std::ranges::fill(m_surface->pixels, kBackground);
    return m_control->Draw(*m_surface);
}

bool CFlashPlayer::SaveBitmap(const std::string& fileName) const {
    // Saves what the last Draw left, without drawing again.
    return m_surface && Platform::ReplaceFile(Platform::ExactPath(fileName), EncodeBmp(*m_surface));
}

void CFlashPlayer::OnCommand(const std::string& command, const std::string& arguments) {
    if (m_listener) {
        m_listener->OnCommand(command, arguments);
    }
}

void CFlashPlayer::SendMouse(FlashControl::MouseMessage message, int x, int y) {
    // Narrowing x keeps the sign bits of a negative one out of y: (-1, 2) gives 0x0002FFFF.
    m_control->SendMouse(message, static_cast<std::uint32_t>(y) << 16 | static_cast<std::uint16_t>(x));
}

}  // namespace QuorFramework
