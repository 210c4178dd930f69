/*
 * Turns one ProfAlign of a parsed LandXML file into the project's list of PI stations, elevations
 * and curve lengths over a window of stations, and writes that list into a Project. Importer::Run
 * checks the request and the profile, then passes one work list through fixed steps: convert to
 * project units, strip curves from the end points, drop PIs whose grades agree, give each
 * remaining inner PVI a short curve, reject overlapping curves, widen the window so it cuts no
 * curve, reject unsymmetrical curves inside it, and build the result with its summary. Each step
 * relies on the ones before it: overlaps are checked only after grade breaks have their curves,
 * and the window sees only the kept PIs. Any failure raises through ReportError instead of
 * returning a partial profile.
 */
#include "landxml/ProfileImport.h"

#include <algorithm>
#include <cmath>

#include "model/Error.h"
#include "model/Format.h"

namespace vorla {

namespace {

// Compared with the absolute difference of the incoming and outgoing grades (rise over run), so it
// has no unit.
constexpr double kEqualGrades = 1e-9;      // grades this close on both sides: no PI at all
// In feet; Run scales it by kLengthFactor for a metric project. It bounds the overlap
// CheckOverlaps accepts and the slack used when the profile's stations are compared with the
// alignment's.
constexpr double kOverlapFeet = 0.001;     // curves may overlap this much (exporters round)
// GradeBreakCurveLength picks one of these two by the project's unit option.
constexpr double kGradeBreakFeet = 1.0;    // the curve given to a grade break
constexpr double kGradeBreakMetres = 0.3;

// Every unit choice in this file keys off this test: any option other than kUnitsMetric counts as
// feet.
bool MetricInput(int unitOption) { return unitOption == kUnitsMetric; }

// One point of the profile on its way into the project, in project units.
struct Work {
    ProfilePointKind kind = ProfilePointKind::PVI;
    double station = 0, elevation = 0;
    // Kept equal to before + after by BuildWork and GiveCurves; DropEnds zeroes all three at the
    // ends.
    double length = 0;                 // the project's curve length (0: none)
    // These differ only for an unsymmetrical curve: lengthIn 80 and lengthOut 120 give before 80
    // and after 120 around the PI.
    double before = 0, after = 0;      // the curve's reach before and after the PI
    bool gradeBreak = false;           // no curve in the file; the project's short curve
    // Unscaled, so messages can quote the number exactly as the file writes it.
    double fileStation = 0;            // as the file writes it
    long line = 0;

    // For a point with no curve, Start and End both equal its station.
    double Start() const { return station - before; }
    double End() const { return station + after; }
    bool HasCurve() const { return before + after > 0; }
};

// Run fills work_ and the summary lists without clearing them first, so each Importer serves one
// Run.
class Importer {
public:
    Importer(const LandXmlFile& file, const ProfileImportRequest& request) : file_(file), request_(request) {}

    ImportedProfile Run() {
        // Profile and UnitFactor run before anything else so that a bad index or a missing unit
        // raises before any summary line is written.
        const ProfAlign& pa = Profile();
        const double factor = UnitFactor();
        const std::string unitName = LengthUnit(MetricInput(request_.unitOption) ? kMetric : kEnglish);
        unit_ = unitName;
        // The tolerance is kept in project units because every station it is compared with has
        // already been scaled.
        overlap_ = MetricInput(request_.unitOption) ? kOverlapFeet * kLengthFactor : kOverlapFeet;

        // A fault found while parsing stops the import before any of its points are used.
        if (!pa.fault.empty()) ReportError(pa.fault);
        if (pa.points.size() < 2)
            ReportError(Where(pa.line) + "the profile \"" + pa.name + "\" has " + std::to_string(pa.points.size()) +
                        (pa.points.size() == 1 ? " point" : " points") + "; at least 2 are needed");
        // Checked in file units here; BuildWork checks again after scaling, where two close
        // stations may become equal.
        for (std::size_t i = 1; i < pa.points.size(); ++i) {
            if (!(pa.points[i].station > pa.points[i - 1].station))
                ReportError(Where(pa.points[i].line) + "the station " + ShortestNumber(pa.points[i].station) +
                            " does not come after " + ShortestNumber(pa.points[i - 1].station) + " (line " +
                            std::to_string(pa.points[i - 1].line) + "): stations must increase");
        }

        const Alignment& al = file_.alignments[request_.alignment];
        summary_.push_back("Profile \"" + pa.name + "\" (line " + std::to_string(pa.line) + ") of alignment \"" +
                           al.name + "\" in " + file_.fileName);
        summary_.push_back("Units: stations, elevations and lengths converted from " + file_.linearUnit + " to " +
                           unitName + " (x " + ShortestNumber(factor) + ")");

        BuildWork(pa, factor);
        DropEnds();
        DropEqualGrades();
        GiveCurves();
        CheckOverlaps();
        ChooseWindow();
        CheckUnsymmetrical();
        return Build(al, factor);
    }

private:
    std::string Where(long line) const { return file_.fileName + ", line " + std::to_string(line) + ": "; }

    // Leading spaces from FormatStation are removed so the station reads well inside a sentence.
    std::string Sta(double x) const {
        std::string s = FormatStation(x, request_.unitOption);
        s.erase(0, s.find_first_not_of(' '));
        return s;
    }

    std::string Len(double x) const { return FormatTrimmed(14, 4, x) + " " + unit_; }

    const ProfAlign& Profile() const {
        // Both indices are checked before use, so a stale request raises instead of reading past
        // the vectors.
        if (request_.alignment >= file_.alignments.size()) ReportError(file_.fileName + " has no such alignment");
        const Alignment& al = file_.alignments[request_.alignment];
        if (request_.profile >= al.profiles.size())
            ReportError(file_.fileName + ": alignment \"" + al.name + "\" has no such profile");
        return al.profiles[request_.profile];
    }

    double UnitFactor() const {
        if (!file_.hasUnits)
            ReportError(file_.fileName +
                        " has no Units element: the unit of its stations and elevations is unknown, so it cannot be imported");
        const double metres = MetresPerLinearUnit(file_.linearUnit);
        if (metres == 0)
            ReportError(Where(file_.unitsLine) + "the linear unit \"" + file_.linearUnit +
                        "\" is none of millimeter, centimeter, meter, kilometer, foot, USSurveyFoot, inch, mile");
        // Multiplying a file number by this gives project units: metres per file unit in a metric
        // project, otherwise that divided by kLengthFactor. A file in meter read into a metric
        // project gives a factor of 1.
        return MetricInput(request_.unitOption) ? metres : metres / kLengthFactor;
    }

    void BuildWork(const ProfAlign& pa, double factor) {
        for (const ProfilePoint& pt : pa.points) {
            Work w;
            w.kind = pt.kind;
            w.station = pt.station * factor;
            w.elevation = pt.elevation * factor;
            w.fileStation = pt.station;
            w.line = pt.line;
            if (pt.kind == ProfilePointKind::UnsymParaCurve) {
                w.before = pt.lengthIn * factor;
                w.after = pt.lengthOut * factor;
            } else {
                // A symmetric curve reaches half its length each side: a ParaCurve of length 200
                // gives before = after = 100. A PVI has length 0 and so no curve.
                w.before = w.after = pt.length * factor / 2.0;
            }
            w.length = w.before + w.after;
            // Scaling can overflow a huge file value to infinity; it is caught here, before any
            // grade is computed from it.
            if (!std::isfinite(w.station) || !std::isfinite(w.elevation) || !std::isfinite(w.length))
                ReportError(Where(pt.line) + "the numbers are too large for the project's units");
            // Two stations that differ in the file may round to the same value after scaling;
            // equal stations would make Grade divide by zero.
            if (!work_.empty() && !(w.station > work_.back().station))
                ReportError(Where(pt.line) + "the station " + ShortestNumber(pt.station) +
                            " is too close to the one before it to tell them apart in the project's units");
            work_.push_back(w);
        }
    }

    // An end point has no tangent on one side, so it carries no curve.
    void DropEnds() {
        // Run has already required at least two points, so front and back are two different
        // elements. The note is keyed by station so Build reports it only when the window reaches
        // that end.
        for (Work* w : {&work_.front(), &work_.back()}) {
            if (w->HasCurve())
                notes_.push_back({w->station, "The curve length " + Len(w->length) + " on the " +
                                                  (w == &work_.front() ? "first" : "last") + " element (line " +
                                                  std::to_string(w->line) + ") dropped: an end point carries no curve"});
            w->before = w->after = w->length = 0;
        }
    }

    static double Grade(const Work& a, const Work& b) { return (b.elevation - a.elevation) / (b.station - a.station); }

    // A PI with the same grade on both sides bends nothing: it is left out.
    void DropEqualGrades() {
        // The incoming grade is taken from the last kept point, not the original neighbour, so a
        // run of collinear PIs is dropped as a whole. For (0, 10), (100, 11), (200, 12) both
        // grades are 0.01 and the middle point goes to dropped_, its curve with it. Both ends are
        // always kept.
        std::vector<Work> kept{work_.front()};
        for (std::size_t i = 1; i + 1 < work_.size(); ++i) {
            const double in = Grade(kept.back(), work_[i]);
            const double out = Grade(work_[i], work_[i + 1]);
            if (std::fabs(in - out) <= kEqualGrades) dropped_.push_back(work_[i]);
            else kept.push_back(work_[i]);
        }
        kept.push_back(work_.back());
        work_ = std::move(kept);
    }

    // A PVI inside the profile (or a curve of length 0) is a grade break; the
    // project needs a curve at every inner PI, so it gets a short one.
    void GiveCurves() {
        // In a metric project this is 0.3, so each grade break reaches 0.15 before and after its
        // PVI. The ends, stripped by DropEnds, stay without a curve.
        const double shortCurve = GradeBreakCurveLength(request_.unitOption);
        for (std::size_t i = 1; i + 1 < work_.size(); ++i) {
            Work& w = work_[i];
            if (w.HasCurve()) continue;
            w.gradeBreak = true;
            w.length = shortCurve;
            w.before = w.after = shortCurve / 2.0;
        }
    }

    // After GiveCurves only the two ends lack a curve, so the second branch names an end point.
    std::string CurveWords(const Work& w) const {
        if (w.gradeBreak) return "the grade break at station " + Sta(w.station) + " (line " + std::to_string(w.line) + ", given a curve of " + Len(w.length) + ")";
        if (!w.HasCurve()) return "the end point at station " + Sta(w.station) + " (line " + std::to_string(w.line) + ")";
        return "the curve at station " + Sta(w.station) + " (line " + std::to_string(w.line) + ")";
    }

    void CheckOverlaps() {
        for (std::size_t i = 1; i < work_.size(); ++i) {
            const Work& a = work_[i - 1];
            const Work& b = work_[i];
            // Positive when a's curve ends past b's start. With a at 100 reaching 50 after and b
            // at 240 reaching 100 before, this is 150 - 140 = 10, which raises; curves that just
            // touch give 0 and pass. The short curves of grade breaks count too.
            const double overlap = a.End() - b.Start();
            if (overlap > overlap_) {
                ReportError(Where(b.line) + CurveWords(b) + " overlaps " + CurveWords(a) + " by " + Len(overlap));
            }
        }
    }

    // A window end inside a curve would cut it: the window grows to the
    // curve's end. A grade break's end at its own PVI cuts nothing.
    // The profile's own ends never move: a curve that reaches past one within
    // the overlap tolerance is rounding, not a cut.
    bool Cuts(const Work& w, double x) const {
        if (!w.HasCurve()) return false;
        if (x <= work_.front().station || x >= work_.back().station) return false;
        if (w.gradeBreak && x == w.station) return false;
        // Strict on both sides: a window end exactly at a curve's start or end cuts nothing. A
        // curve from 80 to 120 is cut by 100 but not by 80 or 120.
        return w.Start() < x && x < w.End();
    }

    void ChooseWindow() {
        const double lo = work_.front().station;
        const double hi = work_.back().station;
        // A missing end defaults to the profile's own end.
        from_ = request_.from.value_or(lo);
        to_ = request_.to.value_or(hi);
        // Only tested when both ends are given; a window with one defaulted end is tested after
        // clamping below.
        if (request_.from && request_.to && !(from_ < to_))
            ReportError("The window's start " + Sta(from_) + " is not before its end " + Sta(to_));
        if (!request_.from && !request_.to) summary_.push_back("Window: the whole profile");
        else summary_.push_back("Window asked for: " + Sta(from_) + " to " + Sta(to_));
        if (from_ < lo) {
            summary_.push_back("The window's start " + Sta(from_) + " lies before the profile's first station " +
                               Sta(lo) + ": moved to it");
            from_ = lo;
        }
        if (to_ > hi) {
            summary_.push_back("The window's end " + Sta(to_) + " lies past the profile's last station " + Sta(hi) +
                               ": moved to it");
            to_ = hi;
        }
        // A window wholly outside the profile ends here with from_ not before to_: asking for 500
        // to 600 on a profile from 0 to 400 clamps to 500 to 400 and raises. The message quotes
        // the window as asked.
        if (!(from_ < to_) || from_ > hi || to_ < lo)
            ReportError("The window " + Sta(request_.from.value_or(lo)) + " to " + Sta(request_.to.value_or(hi)) +
                        " holds no part of the profile, which runs from " + Sta(lo) + " to " + Sta(hi));
        // Curves may touch (or overlap within the tolerance): widening to one
        // curve's end may land inside the next, so repeat until nothing moves.
        for (bool moved = true; moved;) {
            // from_ only moves down and to_ only up, each to a curve end within the profile, so
            // the loop ends. A curve from 80 to 120 moves a start of 100 to 80; a neighbouring
            // curve overlapping within the tolerance may then cut 80 and move it again on the next
            // pass.
            moved = false;
            for (const Work& w : work_) {
                if (Cuts(w, from_)) {
                    summary_.push_back("The window's start " + Sta(from_) + " cuts " + CurveWords(w) +
                                       ": moved to the curve's start " + Sta(std::max(lo, w.Start())));
                    from_ = std::max(lo, w.Start());
                    moved = true;
                }
                if (Cuts(w, to_)) {
                    summary_.push_back("The window's end " + Sta(to_) + " cuts " + CurveWords(w) +
                                       ": moved to the curve's end " + Sta(std::min(hi, w.End())));
                    to_ = std::min(hi, w.End());
                    moved = true;
                }
            }
        }
    }

    // Strict, so a PI at either window end is not written twice: Build adds the window's ends
    // itself, with curve length 0.
    bool Inside(const Work& w) const { return from_ < w.station && w.station < to_; }

    void CheckUnsymmetrical() {
        for (const Work& w : work_) {
            // Grade breaks are exempt because their short curve is symmetric; only a real
            // unsymmetrical curve whose PI lies strictly inside the window is refused.
            if (w.kind == ProfilePointKind::UnsymParaCurve && !w.gradeBreak && w.HasCurve() && Inside(w))
                ReportError(Where(w.line) + "the unsymmetrical curve at station " + ShortestNumber(w.fileStation) +
                            " lies inside the window; such curves cannot be imported: choose a window that leaves it out");
        }
    }

    // The profile's elevation at x, which lies on a tangent (no curve holds
    // it after the window was widened): the line through the PIs around it.
    double TangentElevation(double x) const {
        for (std::size_t i = 0; i + 1 < work_.size(); ++i) {
            const Work& a = work_[i];
            const Work& b = work_[i + 1];
            // Between two PIs the grade line is used: a at (100, 10), b at (200, 12) and x = 150
            // give 10 + 0.02 × 50 = 11.
            if (x == a.station) return a.elevation;
            if (x == b.station) return b.elevation;
            if (a.station < x && x < b.station) return a.elevation + Grade(a, b) * (x - a.station);
        }
        // The window lies within the profile; this is only a guard.
        const Work& end = x < work_.front().station ? work_.front() : work_.back();
        return end.elevation;
    }

    ImportedProfile Build(const Alignment& al, double factor) {
        ImportedProfile out;
        auto add = [&out](double station, double elevation, double length) {
            out.station.push_back(station);
            out.elevation.push_back(elevation);
            out.curveLength.push_back(length);
        };
        // The window's ends become the first and last PI with no curve; ChooseWindow left them on
        // tangents, so the grade line gives their elevation.
        add(from_, TangentElevation(from_), 0);
        std::vector<std::string> converted, breaks;
        for (const Work& w : work_) {
            if (!Inside(w)) continue;
            add(w.station, w.elevation, w.length);
            if (w.gradeBreak)
                breaks.push_back("Grade break at station " + Sta(w.station) + " (line " + std::to_string(w.line) +
                                 "): no curve in the file; given a curve of " + Len(w.length));
            else if (w.kind == ProfilePointKind::CircCurve)
                converted.push_back("Circular curve at station " + Sta(w.station) + " (line " + std::to_string(w.line) +
                                    "): imported as the parabola of the same length, " + Len(w.length));
        }
        add(to_, TangentElevation(to_), 0);

        // The count includes both window ends.
        const std::size_t count = out.station.size();
        if (count > static_cast<std::size_t>(kListCapacity))
            ReportError("The window holds " + std::to_string(count) + " PIs, more than the " +
                        std::to_string(kListCapacity) + " a project holds: choose a shorter window");

        std::vector<std::string> lines = summary_;
        lines.push_back("PIs: " + std::to_string(count) + ", stations " + Sta(from_) + " to " + Sta(to_));
        lines.push_back("Circular curves converted to parabolas: " + std::to_string(converted.size()));
        lines.insert(lines.end(), converted.begin(), converted.end());
        lines.push_back("Grade breaks: " + std::to_string(breaks.size()));
        lines.insert(lines.end(), breaks.begin(), breaks.end());
        // Only drops at stations within the window, its ends included, are reported.
        std::vector<std::string> droppedLines;
        for (const Work& w : dropped_)
            if (from_ <= w.station && w.station <= to_)
                droppedLines.push_back("PI at station " + Sta(w.station) + " (line " + std::to_string(w.line) +
                                       ") dropped: the grades on both sides agree");
        for (const auto& [station, text] : notes_)
            if (from_ <= station && station <= to_) droppedLines.push_back(text);
        lines.push_back("Dropped: " + std::to_string(droppedLines.size()));
        lines.insert(lines.end(), droppedLines.begin(), droppedLines.end());
        lines.push_back("Station equations: " + std::to_string(al.equations.size()) +
                        (al.equations.empty() ? "" : " (listed only: stations are the file's internal stations)"));
        // Equation stations are scaled like the profile's; a missing or unreadable value prints as
        // a question mark.
        auto sta = [&](const std::optional<double>& v) { return v ? Sta(*v * factor) : std::string("?"); };
        for (const StationEquation& e : al.equations)
            lines.push_back("Station equation (line " + std::to_string(e.line) + "): internal station " + sta(e.internal) +
                            ", back " + sta(e.back) + ", ahead " + sta(e.ahead) +
                            (e.increment.empty() ? "" : ", " + e.increment) + "; not applied");
        if (al.staStart && al.length) {
            const double start = *al.staStart * factor;
            const double end = (*al.staStart + *al.length) * factor;
            const double lo = work_.front().station, hi = work_.back().station;
            // A mismatch within the overlap tolerance is taken as rounding; a larger one becomes a
            // summary line, not an error.
            if (lo < start - overlap_ || hi > end + overlap_)
                lines.push_back("The profile runs from " + Sta(lo) + " to " + Sta(hi) + ", the alignment from " +
                                Sta(start) + " to " + Sta(end));
        }
        out.summary = std::move(lines);
        return out;
    }

    // References: the file and request given to the constructor must outlive the Importer.
    const LandXmlFile& file_;
    const ProfileImportRequest& request_;
    std::string unit_;
    double overlap_ = 0;
    std::vector<Work> work_, dropped_;
    std::vector<std::pair<double, std::string>> notes_;  // station and line of each dropped length
    std::vector<std::string> summary_;
    // Set by ChooseWindow, in project units, and read by CheckUnsymmetrical and Build.
    double from_ = 0, to_ = 0;
};

}  // namespace

double GradeBreakCurveLength(int unitOption) { return MetricInput(unitOption) ? kGradeBreakMetres : kGradeBreakFeet; }

ImportedProfile ImportProfile(const LandXmlFile& file, const ProfileImportRequest& request) {
    return Importer(file, request).Run();
}

void ApplyImportedProfile(Project& p, const ImportedProfile& profile) {
    const std::size_t n = profile.station.size();
    // Checked before anything in p changes, so a rejected profile leaves the project as it was.
    if (n < 2 || n > static_cast<std::size_t>(kListCapacity)) ReportError("The imported profile has no room in the project");
    p.ProfileMethod = kProfileCurveLength;
    p.PICount = static_cast<std::uint8_t>(n);
    // Every slot is cleared so no PI or curve of an earlier profile survives past the new count.
    p.PIStation.fill(0);
    p.PIElevation.fill(0);
    p.CurveValue.fill(0);
    p.PointID.fill(0);
    for (std::size_t i = 0; i < n; ++i) {
        // The project's lists start at slot 1: profile index i goes to slot i + 1.
        p.PIStation[i + 1] = profile.station[i];
        p.PIElevation[i + 1] = profile.elevation[i];
    }
    // Curve v is the curve at PI v + 1.
    for (std::size_t v = 1; v + 1 < n; ++v) p.CurveValue[v] = profile.curveLength[v];
    // Called last, once every input above is in place.
    DeriveInputs(p);
}

std::size_t FindAlignment(const LandXmlFile& file, const std::string& name) {
    // Linear search: the first name that matches wins, so a later alignment with the same name
    // cannot be chosen by name.
    for (std::size_t a = 0; a < file.alignments.size(); ++a)
        if (file.alignments[a].name == name) return a;
    ReportError(file.fileName + " has no alignment named \"" + name + "\"");
}

std::size_t FindProfile(const LandXmlFile& file, std::size_t alignment, const std::string& name) {
    // at() throws std::out_of_range for a bad index instead of reaching ReportError.
    const Alignment& al = file.alignments.at(alignment);
    for (std::size_t k = 0; k < al.profiles.size(); ++k)
        if (al.profiles[k].name == name) return k;
    ReportError(file.fileName + ": alignment \"" + al.name + "\" has no ProfAlign named \"" + name + "\"");
}

}  // namespace vorla
