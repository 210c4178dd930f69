/*
 * Parses a LandXML document with expat into a LandXmlFile, then lists what was found as text
 * lines. Expat's C callbacks forward to one Reader, which tracks the open-element path. From it
 * the Reader records units, application, alignments, station equations, profile points and surface
 * point lists. The text of a profile point or a PntList2D is gathered between its start and its
 * end and parsed when the element closes. Problems inside a profile or surface are kept as that
 * item's first fault, and reading continues. Only a non-LandXML root or malformed XML ends the
 * reading through ReportError.
 */
#include "landxml/LandXml.h"

#include <expat.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>

#include "model/Error.h"
#include "model/Format.h"

namespace vorla {

namespace {

// Separates a namespace URI from the local name in the names expat reports.
// Not a character XML allows, so it can never be part of a URI.
constexpr char kNamespaceSeparator = '\x01';

// Because the parser is created with a namespace separator, names arrive as URI, separator, local
// name. Taking the text after the last separator makes elements match by local name in any
// namespace. A name without a separator is returned whole.
std::string LocalName(const char* name) {
    const std::string_view s(name);
    const std::size_t cut = s.rfind(kNamespaceSeparator);
    return std::string(cut == std::string_view::npos ? s : s.substr(cut + 1));
}

// This is the part before the separator, and empty for an unqualified name.
std::string NamespaceOf(const char* name) {
    const std::string_view s(name);
    const std::size_t cut = s.rfind(kNamespaceSeparator);
    return cut == std::string_view::npos ? std::string() : std::string(s.substr(0, cut));
}

// An attribute by its (unprefixed) name; null when absent.
const char* Attribute(const char** atts, const char* wanted) {
    // atts is expat's null-terminated array of alternating names and values, so names sit at even
    // indexes and each value follows its name.
    for (int i = 0; atts[i] != nullptr; i += 2)
        if (LocalName(atts[i]) == wanted) return atts[i + 1];
    return nullptr;
}

// A number as LandXML writes it: "150.", "-8.25", "1e3", surrounded by blanks.
// Infinities and NaN are not numbers here.
std::optional<double> Number(std::string_view text) {
    std::string t(text);
    double value = 0;
    if (!ParseReal(t, value) || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The numbers of a list such as "2276.86 797.17": blanks or commas between them.
bool NumberList(std::string_view text, std::vector<double>& values, std::string& bad) {
    // values is emptied first. On failure it keeps the numbers before the bad token, and bad gets
    // at most 40 characters of that token. For example, "1 2,x3 4" leaves {1, 2} and bad "x3", and
    // the call returns false.
    values.clear();
    std::size_t i = 0;
    // A run of mixed separators counts as one gap, so "1, 2" gives two numbers. Empty or all-blank
    // text gives none and returns true.
    auto separator = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ','; };
    while (i < text.size()) {
        while (i < text.size() && separator(text[i])) ++i;
        if (i == text.size()) break;
        std::size_t j = i;
        while (j < text.size() && !separator(text[j])) ++j;
        const std::optional<double> v = Number(text.substr(i, j - i));
        if (!v) {
            bad = std::string(text.substr(i, std::min<std::size_t>(j - i, 40)));
            return false;
        }
        values.push_back(*v);
        i = j;
    }
    return true;
}

// Windows-1252, which older exporters declare: the 32 code points of
// 0x80..0x9F, the rest as in Latin-1 (-1: not a character).
constexpr std::array<int, 32> kCp1252High = {
    0x20AC, -1,     0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, -1,     0x017D, -1,     -1,     0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, -1,     0x017E, 0x0178};

// This is an ASCII case fold done character by character, and differing lengths never match.
bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Expat calls this for an encoding it does not know itself. Any name other than these two returns
// an error, and the parse then fails.
int XMLCALL UnknownEncoding(void*, const XML_Char* name, XML_Encoding* info) {
    const std::string_view n(name);
    if (!SameNameIgnoringCase(n, "windows-1252") && !SameNameIgnoringCase(n, "cp1252")) return XML_STATUS_ERROR;
    // Every byte first maps to its Latin-1 code point, then the range 0x80..0x9F is overwritten
    // from the table. Each byte is one character, so no convert callback is set.
    for (int b = 0; b < 256; ++b) info->map[b] = b;
    for (int b = 0x80; b < 0xA0; ++b) info->map[b] = kCp1252High[b - 0x80];
    info->data = nullptr;
    info->convert = nullptr;
    info->release = nullptr;
    return XML_STATUS_OK;
}

// Any other name leaves kind untouched and returns false, so Start ignores that element.
bool IsProfilePoint(const std::string& name, ProfilePointKind& kind) {
    if (name == "PVI") kind = ProfilePointKind::PVI;
    else if (name == "ParaCurve") kind = ProfilePointKind::ParaCurve;
    else if (name == "UnsymParaCurve") kind = ProfilePointKind::UnsymParaCurve;
    else if (name == "CircCurve") kind = ProfilePointKind::CircCurve;
    else return false;
    return true;
}

// What the parser collects while it walks the elements.
class Reader {
public:
    // The Reader keeps references to the file and the parser. ParseLandXml holds all three in one
    // scope.
    Reader(LandXmlFile& file, XML_Parser parser) : file_(file), parser_(parser) {}

    // path_ holds the local names of the open elements, so path_.size() is the depth of the new
    // element, with the root at 0. The first matching branch wins, and the name is always pushed
    // at the end so that End's pop stays paired.
    void Start(const char* rawName, const char** atts) {
        const std::string name = LocalName(rawName);
        const long line = static_cast<long>(XML_GetCurrentLineNumber(parser_));
        const std::string parent = path_.empty() ? std::string() : path_.back();
        const std::string grand = path_.size() < 2 ? std::string() : path_[path_.size() - 2];
        if (path_.empty()) {
            // Stop records the message and halts expat. ParseLandXml then reports that message
            // instead of expat's error.
            if (name != "LandXML") Stop(line, "the root element is <" + name + ">, not <LandXML>: this is not a LandXML file");
            file_.namespaceUri = NamespaceOf(rawName);
        } else if (name == "Units" && path_.size() == 1) {
            // nothing to take from the element itself
        } else if ((name == "Metric" || name == "Imperial") && parent == "Units" && path_.size() == 2) {
            // Only the first Metric or Imperial element under Units counts; later ones are
            // ignored.
            if (!file_.hasUnits) {
                file_.hasUnits = true;
                file_.unitsLine = line;
                const char* unit = Attribute(atts, "linearUnit");
                file_.linearUnit = unit != nullptr ? unit : "";
            }
        } else if (name == "Application" && path_.size() == 1 && file_.application.empty()) {
            const char* app = Attribute(atts, "name");
            const char* version = Attribute(atts, "version");
            file_.application = app != nullptr ? app : "";
            if (version != nullptr) file_.application += std::string(file_.application.empty() ? "" : " ") + version;
        } else if (name == "Alignment" && parent == "Alignments") {
            Alignment a;
            const char* n = Attribute(atts, "name");
            a.name = n != nullptr ? n : "";
            a.line = line;
            // An attribute that does not parse leaves the optional empty, the same as an absent
            // one, and ListLandXml prints "?".
            if (const char* s = Attribute(atts, "staStart")) a.staStart = Number(s);
            if (const char* s = Attribute(atts, "length")) a.length = Number(s);
            file_.alignments.push_back(std::move(a));
            // The recorded depth lets End clear it when this alignment closes. Until then
            // InAlignment holds, and children attach to alignments.back().
            alignmentDepth_ = path_.size();
        } else if (name == "StaEquation" && parent == "Alignment" && InAlignment()) {
            StationEquation e;
            e.line = line;
            if (const char* s = Attribute(atts, "staInternal")) e.internal = Number(s);
            if (const char* s = Attribute(atts, "staBack")) e.back = Number(s);
            if (const char* s = Attribute(atts, "staAhead")) e.ahead = Number(s);
            // The increment is kept as raw text.
            if (const char* s = Attribute(atts, "staIncrement")) e.increment = s;
            file_.alignments.back().equations.push_back(e);
        } else if (name == "ProfAlign" && parent == "Profile" && grand == "Alignment" && InAlignment()) {
            ProfAlign pa;
            const char* n = Attribute(atts, "name");
            pa.name = n != nullptr ? n : "";
            pa.line = line;
            file_.alignments.back().profiles.push_back(std::move(pa));
            // The depth lets the profile-point branch accept only direct children of this
            // ProfAlign.
            profAlignDepth_ = path_.size();
        } else if (name == "ProfSurf" && parent == "Profile" && grand == "Alignment" && InAlignment()) {
            ProfSurf ps;
            const char* n = Attribute(atts, "name");
            ps.name = n != nullptr ? n : "";
            ps.line = line;
            file_.alignments.back().surfaces.push_back(std::move(ps));
            profSurfDepth_ = path_.size();
        } else if (parent == "ProfAlign" && profAlignDepth_ + 1 == path_.size() && InAlignment()) {
            ProfilePointKind kind{};
            if (IsProfilePoint(name, kind)) StartPoint(kind, atts, line);
        } else if (name == "PntList2D" && parent == "ProfSurf" && profSurfDepth_ + 1 == path_.size() && InAlignment()) {
            capture_ = Capture::SurfacePoints;
            captureDepth_ = path_.size();
            text_.clear();
            captureLine_ = line;
        }
        path_.push_back(name);
    }

    // Popping first makes path_.size() equal the depth recorded when the closing element started.
    // The capture is finished before the depth markers are cleared, so EndPoint and
    // EndSurfacePoints still write to the current alignment.
    void End() {
        path_.pop_back();
        if (capture_ != Capture::None && path_.size() == captureDepth_) {
            if (capture_ == Capture::ProfilePoint) EndPoint();
            else EndSurfacePoints();
            capture_ = Capture::None;
        }
        if (path_.size() == profAlignDepth_) profAlignDepth_ = kNone;
        if (path_.size() == profSurfDepth_) profSurfDepth_ = kNone;
        if (path_.size() == alignmentDepth_) alignmentDepth_ = kNone;
    }

    // Expat may deliver one text node in several pieces, so they are appended. Text of any child
    // inside a captured element is appended as well.
    void Text(const char* s, int len) {
        if (capture_ != Capture::None) text_.append(s, static_cast<std::size_t>(len));
    }

    // The element at the top when the file ended early.
    const std::vector<std::string>& Path() const { return path_; }

    // A fault that ends the reading (the root is not LandXML).
    const std::string& StopMessage() const { return stop_; }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    enum class Capture { None, ProfilePoint, SurfacePoints };

    bool InAlignment() const { return alignmentDepth_ != kNone && !file_.alignments.empty(); }

    // Stopping with XML_FALSE makes the pending XML_Parse call return an error, and the non-empty
    // stop_ tells ParseLandXml why.
    void Stop(long line, const std::string& what) {
        stop_ = file_.fileName + ", line " + std::to_string(line) + ": " + what;
        XML_StopParser(parser_, XML_FALSE);
    }

    std::string Where(long line) const { return file_.fileName + ", line " + std::to_string(line) + ": "; }

    // Only the first fault of a profile or surface is kept. A non-empty fault marks that item as
    // not importable in ListLandXml.
    void Fault(std::string& fault, long line, const std::string& what) {
        if (fault.empty()) fault = Where(line) + what;
    }

    // point_ is reset so that no value of the previous point carries over. A length that is
    // missing when required, not a number, or negative records a fault and leaves the target at
    // its default.
    void StartPoint(ProfilePointKind kind, const char** atts, long line) {
        ProfAlign& pa = file_.alignments.back().profiles.back();
        point_ = ProfilePoint{};
        point_.kind = kind;
        point_.line = line;
        const char* element = ProfilePointKindName(kind);
        auto length = [&](const char* attribute, double& target, bool required) {
            const char* s = Attribute(atts, attribute);
            if (s == nullptr) {
                if (required) Fault(pa.fault, line, std::string(element) + " has no " + attribute);
                return;
            }
            const std::optional<double> v = Number(s);
            if (!v) Fault(pa.fault, line, std::string(element) + " " + attribute + " \"" + s + "\" is not a number");
            else if (*v < 0) Fault(pa.fault, line, std::string(element) + " " + attribute + " " + s + " is negative");
            else target = *v;
        };
        if (kind == ProfilePointKind::ParaCurve || kind == ProfilePointKind::CircCurve) length("length", point_.length, true);
        if (kind == ProfilePointKind::UnsymParaCurve) {
            length("lengthIn", point_.lengthIn, true);
            length("lengthOut", point_.lengthOut, true);
            // If either part faulted, that part stays at its default within the sum.
            point_.length = point_.lengthIn + point_.lengthOut;
        }
        if (kind == ProfilePointKind::CircCurve) {
            // An unparsable radius silently becomes 0, with no fault.
            if (const char* s = Attribute(atts, "radius")) point_.radius = Number(s).value_or(0);
        }
        // The point is captured even after a fault here. EndPoint still appends it, and the
        // recorded fault already marks the profile.
        capture_ = Capture::ProfilePoint;
        captureDepth_ = path_.size();
        captureLine_ = line;
        text_.clear();
    }

    void EndPoint() {
        ProfAlign& pa = file_.alignments.back().profiles.back();
        const char* element = ProfilePointKindName(point_.kind);
        std::vector<double> values;
        std::string bad;
        if (!NumberList(text_, values, bad)) {
            Fault(pa.fault, captureLine_, std::string(element) + ": \"" + bad + "\" is not a number");
            return;
        }
        // A circular curve's text may carry more numbers; the others hold
        // exactly the station and the elevation.
        const bool exact = point_.kind != ProfilePointKind::CircCurve;
        // For example, "100 50" is accepted, "100 50 3" faults unless the point is a CircCurve,
        // and "100" always faults.
        if (values.size() < 2 || (exact && values.size() > 2)) {
            Fault(pa.fault, captureLine_,
                  std::string(element) + " holds " + std::to_string(values.size()) +
                      " numbers where a station and an elevation belong");
            return;
        }
        point_.station = values[0];
        point_.elevation = values[1];
        pa.points.push_back(point_);
    }

    // Only the count and the station range are kept; the elevations are dropped.
    void EndSurfacePoints() {
        ProfSurf& ps = file_.alignments.back().surfaces.back();
        std::vector<double> values;
        std::string bad;
        if (!NumberList(text_, values, bad)) {
            Fault(ps.fault, captureLine_, "PntList2D: \"" + bad + "\" is not a number");
            return;
        }
        if (values.size() % 2 != 0) {
            Fault(ps.fault, captureLine_, "PntList2D holds an odd count of numbers");
            return;
        }
        // The numbers are read as station and elevation pairs, with the range taken by min and
        // max, so unordered stations still give the full span. "10 1 5 2 20 3" gives 3 points,
        // first 5, last 20. Counts add up over every PntList2D of the same ProfSurf.
        for (std::size_t i = 0; i + 1 < values.size(); i += 2) {
            if (ps.pointCount == 0) ps.firstStation = values[i];
            ps.firstStation = std::min(ps.firstStation, values[i]);
            ps.lastStation = ps.pointCount == 0 ? values[i] : std::max(ps.lastStation, values[i]);
            ++ps.pointCount;
        }
    }

    LandXmlFile& file_;
    XML_Parser parser_;
    std::vector<std::string> path_;
    // kNone means no such element is open. Depths are compared against path_.size() in End.
    std::size_t alignmentDepth_ = kNone, profAlignDepth_ = kNone, profSurfDepth_ = kNone;
    Capture capture_ = Capture::None;
    std::size_t captureDepth_ = 0;
    long captureLine_ = 0;
    std::string text_;
    ProfilePoint point_;
    std::string stop_;
};

// Expat's user data is the Reader set in ParseLandXml, so these callbacks only cast and forward.
void XMLCALL OnStart(void* data, const XML_Char* name, const XML_Char** atts) {
    auto* reader = static_cast<Reader*>(data);
    reader->Start(name, atts);
}

void XMLCALL OnEnd(void* data, const XML_Char*) {
    auto* reader = static_cast<Reader*>(data);
    reader->End();
}

void XMLCALL OnText(void* data, const XML_Char* s, int len) { static_cast<Reader*>(data)->Text(s, len); }

// Lets the unique_ptr free the expat parser when it leaves scope.
struct ParserFree {
    void operator()(XML_ParserStruct* p) const { XML_ParserFree(p); }
};

}  // namespace

const char* ProfilePointKindName(ProfilePointKind kind) {
    switch (kind) {
        case ProfilePointKind::PVI: return "PVI";
        case ProfilePointKind::ParaCurve: return "ParaCurve";
        case ProfilePointKind::UnsymParaCurve: return "UnsymParaCurve";
        case ProfilePointKind::CircCurve: return "CircCurve";
    }
    // Returns "?" for a value outside the enum.
    return "?";
}

LandXmlFile ParseLandXml(std::string_view bytes, const std::string& fileName) {
    LandXmlFile file;
    file.fileName = fileName;
    // The null encoding lets the document's own declaration decide, and the separator makes expat
    // report namespace-qualified names.
    std::unique_ptr<XML_ParserStruct, ParserFree> parser(XML_ParserCreateNS(nullptr, kNamespaceSeparator));
    if (!parser) ReportError(fileName + ": out of memory for the XML reader");
    Reader reader(file, parser.get());
    XML_SetUserData(parser.get(), &reader);
    XML_SetElementHandler(parser.get(), OnStart, OnEnd);
    XML_SetCharacterDataHandler(parser.get(), OnText);
    XML_SetUnknownEncodingHandler(parser.get(), UnknownEncoding, nullptr);

    // In pieces: one call takes at most an int's worth of bytes.
    constexpr std::size_t kPiece = 1 << 20;
    std::size_t done = 0;
    for (;;) {
        // The input is parsed in pieces of 1 MiB, with the last flag set on the final piece. For
        // example, 2.5 MiB takes three calls of 1, 1 and 0.5 MiB, and empty input takes one call
        // of 0 bytes.
        const std::size_t n = std::min(kPiece, bytes.size() - done);
        const bool last = done + n == bytes.size();
        if (XML_Parse(parser.get(), bytes.data() + done, static_cast<int>(n), last ? XML_TRUE : XML_FALSE) ==
            XML_STATUS_ERROR) {
            // The Reader's own stop message takes precedence over expat's report of the aborted
            // parse.
            if (!reader.StopMessage().empty()) ReportError(reader.StopMessage());
            const XML_Error code = XML_GetErrorCode(parser.get());
            const long line = static_cast<long>(XML_GetCurrentLineNumber(parser.get()));
            // Expat counts columns from 0, while the message counts from 1.
            const long column = static_cast<long>(XML_GetCurrentColumnNumber(parser.get())) + 1;
            std::string what = XML_ErrorString(code);
            // "No elements" with open elements left means the bytes ended inside that element.
            if (code == XML_ERROR_NO_ELEMENTS && !reader.Path().empty())
                what = "the file ends inside the element <" + reader.Path().back() + ">";
            ReportError(fileName + ", line " + std::to_string(line) + ", column " + std::to_string(column) +
                        ": the XML is malformed (" + what + ")");
        }
        done += n;
        if (last) break;
    }
    return file;
}

LandXmlFile ReadLandXmlFile(const std::string& path) {
    // Binary mode passes the bytes unchanged, so expat handles the encoding.
    std::ifstream in(path, std::ios::binary);
    if (!in) ReportError("Cannot open " + path);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) ReportError("Cannot read " + path);
    return ParseLandXml(bytes.str(), path);
}

// Names are matched exactly, case included. Any unknown name returns 0.
double MetresPerLinearUnit(const std::string& unit) {
    if (unit == "meter") return 1.0;
    if (unit == "millimeter") return 0.001;
    if (unit == "centimeter") return 0.01;
    if (unit == "kilometer") return 1000.0;
    if (unit == "foot") return 0.3048;
    if (unit == "USSurveyFoot") return 1200.0 / 3937.0;
    if (unit == "inch") return 0.0254;
    if (unit == "mile") return 1609.344;
    return 0.0;
}

std::string ShortestNumber(double x) {
    std::array<char, 64> buf{};
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), x);
    return std::string(buf.data(), r.ptr);
}

// Lists a header line, a units line, then one line per alignment. Each alignment line is followed
// by indented lines for its profiles, surfaces and station equations, numbered from 1.
std::vector<std::string> ListLandXml(const LandXmlFile& file) {
    std::vector<std::string> lines;
    std::string head = file.fileName + ": LandXML";
    head += file.namespaceUri.empty() ? " without a namespace" : " in the namespace " + file.namespaceUri;
    if (!file.application.empty()) head += ", written by " + file.application;
    lines.push_back(head);
    if (!file.hasUnits) lines.push_back("Units: none (the file cannot be imported)");
    else lines.push_back("Units: linearUnit \"" + file.linearUnit + "\" (line " + std::to_string(file.unitsLine) + ")");
    if (file.alignments.empty()) lines.push_back("No alignments");
    auto optional = [](const std::optional<double>& v) { return v ? ShortestNumber(*v) : std::string("?"); };
    for (std::size_t a = 0; a < file.alignments.size(); ++a) {
        const Alignment& al = file.alignments[a];
        lines.push_back("Alignment " + std::to_string(a + 1) + " \"" + al.name + "\" (line " +
                        std::to_string(al.line) + "): start station " + optional(al.staStart) + ", length " +
                        optional(al.length));
        for (std::size_t k = 0; k < al.profiles.size(); ++k) {
            const ProfAlign& pa = al.profiles[k];
            std::string s = "  ProfAlign " + std::to_string(k + 1) + " \"" + pa.name + "\" (line " +
                            std::to_string(pa.line) + "): " + std::to_string(pa.points.size()) +
                            (pa.points.size() == 1 ? " element" : " elements");
            // These are the first and last points in file order, not the minimum and maximum as
            // for surfaces.
            if (!pa.points.empty())
                s += ", stations " + ShortestNumber(pa.points.front().station) + " to " +
                     ShortestNumber(pa.points.back().station);
            if (!pa.fault.empty()) s += "; cannot be imported: " + pa.fault;
            lines.push_back(s);
        }
        for (std::size_t k = 0; k < al.surfaces.size(); ++k) {
            const ProfSurf& ps = al.surfaces[k];
            std::string s = "  ProfSurf " + std::to_string(k + 1) + " \"" + ps.name + "\" (line " +
                            std::to_string(ps.line) + "): " + std::to_string(ps.pointCount) + " points";
            if (ps.pointCount > 0)
                s += ", stations " + ShortestNumber(ps.firstStation) + " to " + ShortestNumber(ps.lastStation);
            s += " (listed only)";
            lines.push_back(s);
        }
        for (const StationEquation& e : al.equations)
            lines.push_back("  StaEquation (line " + std::to_string(e.line) + "): internal station " +
                            optional(e.internal) + ", back " + optional(e.back) + ", ahead " + optional(e.ahead) +
                            (e.increment.empty() ? "" : ", " + e.increment) + " (never applied)");
    }
    return lines;
}

}  // namespace vorla
