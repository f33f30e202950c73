#include "engine/scene/effectors/AnimationEffector.h"

namespace QuorFramework {

CAnimationEffector::CAnimationEffector(Coordinates coordinates) : m_coordinates(coordinates) {
    CEntity::Stop();
}

void CAnimationEffector::SetKey(Channel channel, float time, float value) {
    if (Exists(channel)) {
        m_tracks[SlotOf(channel)].keys.Set(time, value);
        ExtendAnimationTime(time);
    }
}

bool CAnimationEffector::FindKey(Channel channel, float time) const {
    return Exists(channel) && m_tracks[SlotOf(channel)].keys.Has(time);
}

void CAnimationEffector::EraseKeysAt(Channel channel, float time) {
    if (Exists(channel)) {
        m_tracks[SlotOf(channel)].keys.Erase(time);
    }
}

void CAnimationEffector::ExtendAnimationTime(float seconds) {
    if (seconds > m_animationTime) {
        m_animationTime = seconds;
    }
}

void CAnimationEffector::Play() {
    if (!GetParent()) {
        return;
    }
    for (Track& track : m_tracks) {
        track.keys.Arrange();
    }
    if (m_mode & kReverse) {
        SetToFinish();
    } else {
        SetToStart();
    }
    Go();
}

void CAnimationEffector::SetToStart() {
    for (Track& track : m_tracks) {
        track.index = kBeforeFirstKey;
    }
    StopAt(0, &KeyList::First);
}

void CAnimationEffector::SetToFinish() {
    for (Track& track : m_tracks) {
        track.index = track.keys.Count();
    }
    StopAt(m_animationTime, &KeyList::Last);
}

void CAnimationEffector::Update(float dt) {
    if (!GetParent()) {
        return;
    }
    if (m_mode & kReverse) {
        RunBackwards(dt);
    } else {
        RunForwards(dt);
    }
}

void CAnimationEffector::RunForwards(float dt) {
    m_currentTime += dt;
    if (m_currentTime > m_animationTime) {
        return PassFinish();
    }
    for (const Channel channel : kChannels) {
        StepForwards(channel);
    }
}

void CAnimationEffector::RunBackwards(float dt) {
    m_currentTime -= dt;
    if (m_currentTime < 0) {
        return PassStart();
    }
    for (const Channel channel : kChannels) {
        StepBackwards(channel);
    }
}

void CAnimationEffector::StepForwards(Channel channel) {
    auto& [keys, index] = m_tracks[SlotOf(channel)];
    if (index == kBeforeFirstKey && !keys.IsEmpty() && keys.First().time <= m_currentTime) {
        index = 0;
    }
    if (index < 0 || index >= keys.Count() - 1) {
        return;
    }
    if (keys[index + 1].time <= m_currentTime) {
        Apply(channel, keys[++index].value);
    } else {
        Apply(channel, KeyList::Interpolate(keys[index], keys[index + 1], m_currentTime));
    }
}

void CAnimationEffector::StepBackwards(Channel channel) {
    auto& [keys, index] = m_tracks[SlotOf(channel)];
    if (index == keys.Count() && !keys.IsEmpty() && keys.Last().time >= m_currentTime) {
        --index;
    }
    if (index <= 0 || index >= keys.Count()) {
        return;
    }
    if (keys[index - 1].time >= m_currentTime) {
        Apply(channel, keys[--index].value);
    } else {
        Apply(channel, KeyList::Interpolate(keys[index], keys[index - 1], m_currentTime));
    }
}

void CAnimationEffector::PassFinish() {
    if (m_mode & kPingPong) {
        m_mode = kPingPong | kReverse;
        SetToFinish();
        Go();
    } else if (m_mode & kLoop) {
        SetToStart();
        Go();
    } else {
        StopAt(m_animationTime, &KeyList::Last);
    }
}

void CAnimationEffector::PassStart() {
    if (m_mode & kPingPong) {
        m_mode = kPingPong;
        SetToStart();
        Go();
    } else if (m_mode & kLoop) {
        SetToFinish();
        Go();
    } else {
        StopAt(0, &KeyList::First);
    }
}

void CAnimationEffector::StopAt(float time, KeyList::Key (KeyList::*key)() const) {
    for (const Channel channel : kChannels) {
        if (const KeyList& keys = m_tracks[SlotOf(channel)].keys; !keys.IsEmpty()) {
            Apply(channel, (keys.*key)().value);
        }
    }
    m_currentTime = time;
    Stop();
}

void CAnimationEffector::Apply(Channel channel, float value) {
    CEntity* target = GetParent();
    if (!target) {
        return;
    }
    const bool onScreen = m_coordinates == Coordinates::Screen;
    switch (channel) {
        case Channel::X:
            return onScreen ? target->SetScrX(value) : target->SetX(value);
        case Channel::Y:
            return onScreen ? target->SetScrY(value) : target->SetY(value);
        case Channel::Angle:
            return target->SetAngle(value);
        case Channel::Opacity:
            return target->SetOpacity(value);
        case Channel::Scale:
            return target->SetScale(value);
        case Channel::ScaleX:
            return target->SetScaleX(value);
        case Channel::ScaleY:
            return target->SetScaleY(value);
    }
}

}  // namespace QuorFramework
