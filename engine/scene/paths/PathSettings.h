#pragma once

/// How a PathMoveEffector travels along its points.
struct PathSettings {
    /// Files use the numbers. Any other number acts as None.
    enum class Smoothing { None, BSpline };

    Smoothing smoothing = Smoothing::None;
    bool cyclic = false;
    /// Whether the smoothed path starts and ends halfway between the last point and the first.
    bool concatenateFirstAndLast = false;
    int resolution = 0;  ///< The number of samples of the smoothed path.
    float velocity = 0;  ///< In pixels a second.
    float acceleration = 0;
    int degree = 0;  ///< In truth the spline's order: 2 gives straight lines, 4 cubic curves.
};
