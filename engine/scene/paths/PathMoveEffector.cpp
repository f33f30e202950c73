/*
 * Walks an entity along a list of points, by dt times the velocity on each update. GetPath chooses
 * the list: the points themselves, or samples that are made from them on first use and kept until
 * AddPoint drops them. Travel spends the distance point by point, and at the end either begins
 * another lap or stops and calls the end action. The velocity changes after the travelling, so a
 * new one counts from the next update.
 */
#include "engine/scene/paths/PathMoveEffector.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log/Log.h"
#include "engine/scene/paths/BSpline.h"
#include "engine/scene/paths/PathMoveParser.h"

namespace {

void MoveTo(QuorFramework::CEntity& target, hgeVector position) {
    target.SetXY(position.x, position.y);
}

float LengthFrom(const std::vector<hgeVector>& path, size_t start) {
    float length = 0;
    for (size_t i = start + 1; i < path.size(); ++i) {
        length += (path[i] - path[i - 1]).Length();
    }
    return length;
}

/// What is left of the distance without its whole laps, each from the last point by way of the second.
float DropWholeLaps(const std::vector<hgeVector>& path, float distance) {
    // The square (0, 0), (10, 0), (10, 10), (0, 10), (0, 0) has a lap of 40, so a distance of 90
    // leaves 10. A lap of 0 gives 0, or Travel would go round such a path without end.
    const float lap = path.size() > 1 ? (path[1] - path.back()).Length() + LengthFrom(path, 1) : 0;
    return lap > 0 ? std::fmod(distance, lap) : 0;
}

bool IsFinite(hgeVector point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

}  // namespace

PathMoveEffector::PathMoveEffector(const std::string& fileName) {
    PathMoveParser parser;
    parser.ParseFile(fileName);
    m_settings = parser.GetSettings();
    m_points = parser.GetPoints();
}

void PathMoveEffector::AddPoint(float x, float y) {
    m_points.emplace_back(x, y);
    m_smoothed.clear();
}

float PathMoveEffector::GetPathLength() {
    return LengthFrom(GetPath(), 0);
}

void PathMoveEffector::SetVelocityBy(float delta, float seconds) {
    if (m_settings.velocity + delta < 0 && m_settings.acceleration <= 0) {
        Orvane::Log::Instance().Warning(
            "PathMoveEffector::SetVelocityBy - target velocity will be less than zero "
            "\t\t\t\t\tif nothing more will change");
    }
    m_changeLeft = delta;
    m_changeSecondsLeft = seconds;
}

void PathMoveEffector::Update(float dt) {
    CEntity* target = GetParent();
    if (!target || m_points.empty()) {
        return;
    }
    const Points& path = GetPath();
    if (!std::exchange(m_started, true)) {
        MoveTo(*target, path.front());
    }
    Travel(*target, path, dt * m_settings.velocity);
    ChangeVelocity(dt);
}

const PathMoveEffector::Points& PathMoveEffector::GetPath() {
    if (m_settings.smoothing != PathSettings::Smoothing::BSpline || m_points.empty()) {
        return m_points;
    }
    if (m_smoothed.empty()) {
        m_smoothed = Smooth();
        if (CEntity* target = GetParent()) {
            MoveTo(*target, m_smoothed.front());
        }
    }
    return m_smoothed;
}

PathMoveEffector::Points PathMoveEffector::Smooth() const {
    Points controls = m_points;
    if (m_settings.concatenateFirstAndLast) {
        // First and last points of (0, 0) and (10, 0) give (5, 0) at both ends, which closes the
        // path.
        const hgeVector middle = m_points.front() + (m_points.back() - m_points.front()) / 2;
        controls.insert(controls.begin(), middle);
        controls.push_back(middle);
    }
    Points samples = SampleBSpline(controls, m_settings.degree, m_settings.resolution);
    if (samples.empty()) {
        Orvane::Log::Instance().Warning("PathMoveEffector - cannot smooth " + std::to_string(m_points.size()) +
                                        " points with degree " + std::to_string(m_settings.degree) +
                                        " and resolution " + std::to_string(m_settings.resolution));
        // Not an empty path: GetPath takes the front of this, and would smooth and warn again on
        // each call.
        return m_points;
    }
    if (!std::ranges::all_of(samples, &IsFinite)) {
        Orvane::Log::Instance().Error("PathMoveEffector - the smoothed path is out of range");
        return m_points;
    }
    return samples;
}

void PathMoveEffector::Travel(CEntity& target, const Points& path, float distance) {
    const size_t last = path.size() - 1;
    // A distance below 0 moves nothing, so a negative velocity halts the target.
    while (distance > 0) {
        const size_t next = std::min(m_passed + 1, last);
        const hgeVector way = path[next] - target.GetPosition();
        const float length = way.Length();
        // A length above a positive distance is not 0, so the division holds.
        if (length > distance) {
            return MoveTo(target, target.GetPosition() + way / length * distance);
        }
        MoveTo(target, path[next]);
        m_passed = next;
        distance -= length;
        if (m_passed == last) {
            if (!m_settings.cyclic) {
                return Finish();
            }
            m_passed = 0;
            distance = DropWholeLaps(path, distance);
        }
    }
}

void PathMoveEffector::Finish() {
    // Stops first, so that the action has the last word on this effector.
    Stop();
    // A copy, as the action may replace itself.
    if (const auto action = m_endAction) {
        action();
    }
}

void PathMoveEffector::ChangeVelocity(float dt) {
    m_settings.velocity += dt * m_settings.acceleration;
    // A change of 30 over 3 seconds adds 10 in each update of a second. The last takes all that is
    // left, which also spares a division by 0 when no time is given.
    const float change = dt >= m_changeSecondsLeft ? m_changeLeft : dt * m_changeLeft / m_changeSecondsLeft;
    m_settings.velocity += change;
    m_changeLeft -= change;
    m_changeSecondsLeft -= dt;
}
