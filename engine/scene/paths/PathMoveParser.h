/*
 * Collects the settings and the points of a path while ParseFile runs, which has to come before
 * the getters are of use.
 */
#pragma once

#include <vector>

#include "engine/platform/graphics/hgeVector.h"
#include "engine/scene/paths/PathSettings.h"
#include "engine/scene/paths/XMLParser.h"

/// Reads a "PathMove" file. What the file leaves out is 0.
class PathMoveParser : public XMLParser {
public:
    const PathSettings& GetSettings() const { return m_settings; }
    const std::vector<hgeVector>& GetPoints() const { return m_points; }

private:
    void OnElementStart(std::string_view name, const std::vector<Attribute>& attributes) override;
    void ReadSetting(std::string_view name, std::string_view value);

    PathSettings m_settings;
    // In the order of the file; parsing another file adds to them.
    std::vector<hgeVector> m_points;
};
