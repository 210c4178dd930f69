// Reading the road's alignments and vertical profiles out of a LandXML 1.x file
// (the exchange format of road design packages). Only the few elements a
// profile needs are read; everything else is skipped. Elements are matched by
// their local name, whatever namespace the file uses (1.0, 1.1, 1.2,
// Inframodel or none).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorla {

// The four kinds of point a ProfAlign lists, in the file's own words.
enum class ProfilePointKind { PVI, ParaCurve, UnsymParaCurve, CircCurve };
const char* ProfilePointKindName(ProfilePointKind kind);

// One child of a ProfAlign, in the file's units.
struct ProfilePoint {
    ProfilePointKind kind = ProfilePointKind::PVI;
    double station = 0;    // internal station of the point of intersection
    double elevation = 0;
    double length = 0;     // ParaCurve, CircCurve: the whole curve's length
    double lengthIn = 0;   // UnsymParaCurve: before and after the PVI
    double lengthOut = 0;
    double radius = 0;     // CircCurve, as written (its sign means nothing)
    long line = 0;
};

// A ProfAlign: a designed vertical alignment.
struct ProfAlign {
    std::string name;
    long line = 0;
    std::vector<ProfilePoint> points;  // in document order
    // The first fault of its points ("FILE, line N: ..."); empty when none.
    // A profile with a fault is listed but cannot be imported.
    std::string fault;
};

// A ProfSurf: a surface sampled along the alignment (listed, never imported).
struct ProfSurf {
    std::string name;
    long line = 0;
    std::size_t pointCount = 0;
    double firstStation = 0, lastStation = 0;  // valid when pointCount > 0
    std::string fault;
};

// A station equation: shown to the user, never applied to the stations.
struct StationEquation {
    std::optional<double> internal, back, ahead;
    std::string increment;  // "increasing", "decreasing" or empty
    long line = 0;
};

struct Alignment {
    std::string name;
    long line = 0;
    std::optional<double> staStart, length;  // empty when missing or not a number
    std::vector<StationEquation> equations;
    std::vector<ProfAlign> profiles;
    std::vector<ProfSurf> surfaces;
};

struct LandXmlFile {
    std::string fileName;      // names the file in messages
    std::string namespaceUri;  // of the root element; empty for none
    std::string application;   // name and version of the program that wrote it
    bool hasUnits = false;     // a Units/Metric or Units/Imperial element was found
    std::string linearUnit;    // its linearUnit attribute
    long unitsLine = 0;
    std::vector<Alignment> alignments;
};

// Parses the bytes of a LandXML file. A file that is not well-formed XML, or
// whose root element is not LandXML, raises vorla::Error naming the file and
// the line; faults inside a profile are kept in the profile (ProfAlign::fault).
LandXmlFile ParseLandXml(std::string_view bytes, const std::string& fileName);
// Reads and parses a file; a file that cannot be read raises vorla::Error.
LandXmlFile ReadLandXmlFile(const std::string& path);

// Metres in one of a linearUnit ("foot", "USSurveyFoot", "meter", ...);
// 0 for a name LandXML does not define.
double MetresPerLinearUnit(const std::string& unit);

// Numbers of the file as text: the shortest form that reads back to the same value.
std::string ShortestNumber(double x);

// The listing of a file: its units, alignments, profiles and surfaces, one
// line each, in the file's units, with their positions in the file.
std::vector<std::string> ListLandXml(const LandXmlFile& file);

}  // namespace vorla
