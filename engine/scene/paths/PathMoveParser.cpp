/*
 * Builds path settings and points from the start events of an XML file. The PathMove element gives
 * the settings by attribute name, and each Point element adds one point, wherever it stands in the
 * file. Unknown names are passed over, and a setting given again by a later PathMove element
 * replaces the earlier one.
 */
#include "engine/scene/paths/PathMoveParser.h"

#include <cstdlib>

#include "engine/core/base/Text.h"
#include "engine/platform/Numbers.h"

namespace {

int ParseInteger(std::string_view text) {
    // Reads the leading digits: "12px" is 12, and text without a number is 0. The copy adds the
    // closing null that strtoll needs.
    return Platform::ToInt(static_cast<double>(std::strtoll(std::string(text).c_str(), nullptr, 10)));
}

bool ParseFlag(std::string_view text) {
    // "1" is true too, but "True" is not, as it reads as 0.
    return text == "true" || ParseInteger(text) != 0;
}

}  // namespace

void PathMoveParser::OnElementStart(std::string_view name, const std::vector<Attribute>& attributes) {
    if (name == "PathMove") {
        for (const Attribute& attribute : attributes) {
            ReadSetting(attribute.name, attribute.value);
        }
    } else if (name == "Point") {
        // The place of an attribute counts, and its name does not.
        const auto coordinate = [&](size_t place) {
            return place < attributes.size() ? Orvane::ParseAngle(attributes[place].value) : 0;
        };
        m_points.emplace_back(coordinate(0), coordinate(1));
    }
}

void PathMoveParser::ReadSetting(std::string_view name, std::string_view value) {
    if (name == "PathSmoothType") {
        m_settings.smoothing = static_cast<PathSettings::Smoothing>(ParseInteger(value));
    } else if (name == "IsCyclic") {
        m_settings.cyclic = ParseFlag(value);
    } else if (name == "ConcatenateFirstAndLast") {
        m_settings.concatenateFirstAndLast = ParseFlag(value);
    } else if (name == "Resolution") {
        m_settings.resolution = ParseInteger(value);
    } else if (name == "Velocity") {
        m_settings.velocity = Orvane::ParseAngle(value);
    } else if (name == "Acceleration") {
        m_settings.acceleration = Orvane::ParseAngle(value);
    } else if (name == "PolynomialDegree") {
        m_settings.degree = ParseInteger(value);
    }
}
