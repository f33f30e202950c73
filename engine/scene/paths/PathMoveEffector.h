#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/effectors/Effector.h"
#include "engine/scene/paths/PathSettings.h"

/// Moves its parent along a path of points, or along a spline that they control.
class PathMoveEffector : public QuorFramework::CEffector {
public:
    explicit PathMoveEffector(const PathSettings& settings) : m_settings(settings) {}
    /// From a "PathMove" file. A broken one is logged, and gives what could be read of it.
    explicit PathMoveEffector(const std::string& fileName);

    void Update(float dt) override;

    void AddPoint(float x, float y);
    /// If the path is still to be smoothed, this also puts the parent at its start.
    float GetPathLength();
    /// Spreads the change over that time, in place of what is left of an earlier one.
    void SetVelocityBy(float delta, float seconds);
    /// Called when a path that is not cyclic ends.
    void SetEndAction(std::function<void()> action) { m_endAction = std::move(action); }

private:
    using Points = std::vector<hgeVector>;

    const Points& GetPath();
    Points Smooth() const;
    void Travel(CEntity& target, const Points& path, float distance);
    void Finish();
    void ChangeVelocity(float dt);

    PathSettings m_settings;
    Points m_points;
    Points m_smoothed;  ///< Empty until it is needed.
    bool m_started = false;
    size_t m_passed = 0;  ///< The index of the point last passed.
    float m_changeLeft = 0;
    float m_changeSecondsLeft = 0;
    std::function<void()> m_endAction;
};
