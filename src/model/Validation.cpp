/*
 * Checks a project's inputs before a run. Each check raises ReportError with a message that names
 * the input, its index (lists count from 1) and its value. ValidateProject runs the groups in a
 * fixed order. List capacities come first, so the later loops, which run up to the stored counts,
 * stay inside their lists. Each group after that covers one part of the input: runoff and
 * rainfall, cross section and clogging, profile, drainage areas, inlet types, and placed and sump
 * inlets.
 */
#include "model/Validation.h"

#include <cmath>
#include <string>
#include <utility>

#include "model/Error.h"
#include "model/Format.h"

namespace vorla {

namespace {

// Values in messages: width 10, 4 decimals, trimmed.
std::string Value(double x) { return FormatTrimmed(10, 4, x); }
// Counts and indices appear in messages in plain decimal, with no padding.
std::string Int(long n) { return std::to_string(n); }

// Thresholds below which an input makes the hydraulics meaningless.
constexpr double kMinRainfallInput = 0.0001;  // intensity (in/hr) or Tc (min)
// K1 is tested by magnitude, so a negative K1 passes and only a value near zero fails.
constexpr double kMinIdfK1 = 1e-10;
constexpr double kMinPavementCrossSlope = 0.001;
constexpr double kMinManningN = 0.01;
constexpr double kMinDesignSpread = 1.0;  // ft
constexpr double kMaxDesignInterception = 1.0;
constexpr double kMinCurveValue = 1e-05;
constexpr double kMaxRunoffC = 1.0;
constexpr double kMinInletSize = 0.01;  // ft
// A curb opening this much longer than its grate is modelled as a separate
// curb inlet upstream of the grate instead.
constexpr double kMaxCurbToGrateRatio = 1.1;
// IDs below 8 are grates and need grate sizes. ID 8 and IDs above 10 need curb opening sizes. The
// ID 10 itself is rejected.
constexpr int kCombinationBase = 10;  // combination IDs are the grate ID plus 10
constexpr int kCurbOpeningID = 8;
constexpr int kMaxTypeID = 17;

// Only a count strictly above capacity fails, so a count equal to the capacity is accepted.
void CheckCount(long count, long capacity, const char* name) {
    if (count > capacity) {
        ReportError(std::string(name) + " " + Int(count) + " exceeds the list capacity of " + Int(capacity));
    }
}

}  // namespace

std::string CloggingRangeError(ClogInput which, double value) {
    // Written so that a NaN fails as well.
    if (value >= 0 && value <= kMaxClogging) return {};
    // Each enum value sets this in the switch; the initial value only covers a value outside the
    // switch cases.
    const char* what = "grates on grade";
    switch (which) {
        case ClogInput::GrateOnGrade: what = "grates on grade"; break;
        case ClogInput::CurbOnGrade: what = "curb openings on grade"; break;
        case ClogInput::GrateSag: what = "the sump grate"; break;
        case ClogInput::CurbSag: what = "the sump curb opening"; break;
    }
    // The range in the text is written out as 0 to 0.9, which matches kMaxClogging.
    return std::string("Input clogging for ") + what + " of " + Value(value) + " is out of range 0 to 0.9";
}

// Runs first in ValidateProject because every later loop indexes the lists up to these counts.
void CheckListCapacities(const Project& p) {
    CheckCount(p.PICount, kListCapacity, "No. of PI point");
    CheckCount(p.CurveCount, kListCapacity, "No. of vertical curve");
    CheckCount(p.SuperCount, kSuperCapacity, "No. of varied cross slope point");
    CheckCount(p.DrainCount, kListCapacity, "No. of drainage area");
    CheckCount(p.TypeCount, kListCapacity, "No. of Inlet type");
    CheckCount(p.InletCount, kListCapacity, "No. of on grade inlet");
    if (p.InletCount < 0) ReportError("No. of on grade inlet " + Int(p.InletCount) + " is negative");
}

void CheckRunoffInputs(const Project& p) {
    // Per-inlet inputs exist only when every inlet location is given.
    if (p.RunoffMethod == kRunoffInputQ && p.LocationMethod != kLocationGiven) {
        ReportError("Input Q at each inlet needs all inlet locations input initially");
    }
    if (p.RunoffMethod == kRunoffRational && p.RainfallInputOption == kRainfallPerInlet && p.LocationMethod != kLocationGiven) {
        ReportError("Rainfall intensity or Tc varying for each inlet needs all inlet locations input initially");
    }

    // In the constant-rainfall cases only entry 1 is read. The per-inlet cases read entries 1 to
    // InletCount.
    if (p.RunoffMethod == kRunoffInputQ) {
        for (int i = 1; i <= p.InletCount; ++i) {
            if (p.InletRunoff[i] < 0) ReportError("Input runoff at inlet " + Int(i) + " is " + Value(p.InletRunoff[i]));
        }
    } else if (p.RunoffMethod == kRunoffRational && p.RainfallOption == kRainfallIntensity) {
        if (p.RainfallInputOption == kRainfallConstant) {
            if (p.InletIntensity[1] < kMinRainfallInput) {
                ReportError("Input rainfall intensity is " + Value(p.InletIntensity[1]));
            }
        } else if (p.RainfallInputOption == kRainfallPerInlet) {
            for (int i = 1; i <= p.InletCount; ++i) {
                if (p.InletIntensity[i] < kMinRainfallInput) {
                    ReportError("Input rainfall intensity at inlet " + Int(i) + " is " + Value(p.InletIntensity[i]));
                }
            }
        }
    } else if (p.RunoffMethod == kRunoffRational && p.RainfallOption == kRainfallTc) {
        if (p.RainfallInputOption == kRainfallConstant) {
            if (p.InletTc[1] < kMinRainfallInput) ReportError("Input time of concentration is " + Value(p.InletTc[1]));
        } else if (p.RainfallInputOption == kRainfallPerInlet) {
            for (int i = 1; i <= p.InletCount; ++i) {
                if (p.InletTc[i] < kMinRainfallInput) {
                    ReportError("Input time of concentration at inlet " + Int(i) + " is " + Value(p.InletTc[i]));
                }
            }
        }
    }

    // Both the kinematic wave method and the rational method with Tc use the I-D-F curve, so K1
    // must not vanish there.
    if (p.RunoffMethod == kRunoffKinematic || (p.RunoffMethod == kRunoffRational && p.RainfallOption == kRainfallTc)) {
        if (std::fabs(p.IdfK1) < kMinIdfK1) ReportError("I-D-F Parameters K1 can not be zero");
    }
}

void CheckCrossSection(const Project& p) {
    if (p.PavementCrossSlope < kMinPavementCrossSlope) {
        ReportError("Input pavement cross slope of " + Value(p.PavementCrossSlope) + " is too small!");
    }
    if (p.GutterCrossSlope < p.PavementCrossSlope) {
        ReportError("Input gutter cross slope of " + Value(p.GutterCrossSlope) + " is smaller than pavement slope");
    }
    if (p.GutterWidth < 0) ReportError("Input negative gutter width  " + Value(p.GutterWidth));
    if (p.ManningN < kMinManningN) ReportError("Input Manning's n of " + Value(p.ManningN) + " is too small!");
    if (p.DesignSpread < kMinDesignSpread) {
        ReportError("Input Design Spread of " + Value(p.DesignSpread) + " is too small!");
    }
    // No inlet can intercept more than all of its flow; 0 or below leaves the
    // spread as the only criterion.
    if (p.DesignInterception > kMaxDesignInterception) {
        ReportError("Input Design Interception Ratio of " + Value(p.DesignInterception) +
                    " is larger than 1.0");
    }
    // The array follows the ClogInput order, so if several fractions are out of range, the
    // grate-on-grade one is reported first.
    const std::pair<ClogInput, double> clogging[] = {{ClogInput::GrateOnGrade, p.ClogGrateOnGrade},
                                                     {ClogInput::CurbOnGrade, p.ClogCurbOnGrade},
                                                     {ClogInput::GrateSag, p.ClogGrateSag},
                                                     {ClogInput::CurbSag, p.ClogCurbSag}};
    for (const auto& [which, value] : clogging) {
        const std::string message = CloggingRangeError(which, value);
        if (!message.empty()) ReportError(message);
    }
    // This switch for a blocked combination grate accepts exactly 0 or 1, so any other integer
    // fails.
    if (p.ClogComboGrateBlocked != 0 && p.ClogComboGrateBlocked != 1) {
        ReportError("Input clogging switch of " + Int(p.ClogComboGrateBlocked) + " is not 0 or 1");
    }
}

void CheckProfile(const Project& p) {
    // Fewer than two points would make the curve count wrap below zero.
    if (p.PICount < 2) ReportError("Input at least 2 PI points");
    // The test is strict, so equal stations pass; for example, stations 0, 100, 100 are accepted.
    for (int i = 1; i <= p.PICount - 1; ++i) {
        if (p.PIStation[i + 1] < p.PIStation[i]) {
            ReportError("PI point " + Int(i) + " station not in increasing order");
        }
    }
    // Curve values are read only for the K value and curve length methods.
    if (p.ProfileMethod == kProfileKValue || p.ProfileMethod == kProfileCurveLength) {
        for (int v = 1; v <= p.CurveCount; ++v) {
            if (p.CurveValue[v] < kMinCurveValue) {
                ReportError("Curve No. " + Int(v) + " K value of " + Value(p.CurveValue[v]) + " is too small!");
            }
        }
    }
}

void CheckDrainageAreas(const Project& p) {
    // Other runoff methods, such as input Q, carry no drainage-area data to check.
    if (p.RunoffMethod != kRunoffRational && p.RunoffMethod != kRunoffKinematic) return;
    const bool kinematicWave = p.RunoffMethod == kRunoffKinematic;
    for (int j = 1; j <= p.DrainCount; ++j) {
        // The j < DrainCount guard keeps j + 1 inside the list. Here equal stations fail, unlike
        // the PI points.
        if (j < p.DrainCount && p.DrainStation[j + 1] <= p.DrainStation[j]) {
            ReportError("Drainage area division " + Int(j) + " station not in increasing order");
        }
        // A C value of exactly 1.0 passes; only values above it fail.
        if (p.PavementC[j] > kMaxRunoffC || p.AdjacentC[j] > kMaxRunoffC || p.InflowC[j] > kMaxRunoffC) {
            ReportError("Drainage area " + Int(j) + " C value larger than 1.0");
        }
        if (p.PavementWidth[j] < 0 || p.AdjacentWidth[j] < 0 || p.InflowArea[j] < 0) {
            ReportError("Drainage area " + Int(j) + " width or area less than 0");
        }
        // Slopes, flow lengths and n values are required only for the kinematic wave method.
        if (kinematicWave && p.AdjacentSlope[j] <= 0) {
            ReportError("Drainage area " + Int(j) + " slope less than or equal 0.0");
        }
        // A division without point inflow needs no point inflow Tc data.
        if (kinematicWave && p.InflowArea[j] > 0) {
            const std::string where = "Point inflow at station " + Value(p.DrainStation[j]);
            if (p.InflowSlope[j] <= 0) ReportError(where + " slope less than or equal 0.0");
            if (p.InflowLength[j] <= 0) ReportError(where + " flow length less than or equal 0.0");
            if (p.InflowN[j] < kMinManningN) ReportError(where + " Manning's n less than 0.01");
        }
        if (kinematicWave && p.AdjacentN[j] < kMinManningN) {
            ReportError("Drainage area " + Int(j) + " Manning's n less than 0.01");
        }
    }
}

void CheckInletTypes(const Project& p) {
    for (int t = 1; t <= p.TypeCount; ++t) {
        const int id = p.TypeID[t];
        // This single test rejects IDs below 1, ID 10 and IDs above 17.
        if (id < 1 || id == kCombinationBase || id > kMaxTypeID) {
            ReportError("Inlet Type No. " + Int(t) + " use illegal ID");
        }
        // For example, a type with ID 3 and a grate width of 0.005 ft fails here.
        if (id < kCurbOpeningID && (p.GrateLength[t] < kMinInletSize || p.GrateWidth[t] < kMinInletSize)) {
            ReportError("Inlet Type No." + Int(t) + " grate size less than 0.01");
        }
        if ((id == kCurbOpeningID || id > kCombinationBase) &&
            (p.CurbLength[t] < kMinInletSize || p.CurbHeight[t] < kMinInletSize)) {
            ReportError("Inlet Type No." + Int(t) + " curb openning size less than 0.01");
        }
    }
}

void CheckInlets(const Project& p) {
    // With placed inlets, entry 1 holds the type used for all of them.
    const int n = p.LocationMethod == kLocationGiven ? p.InletCount : 1;
    for (int i = 1; i <= n; ++i) {
        const int type = p.InletType[i];
        if (type < 1 || type > p.TypeCount) {
            ReportError("Inlet No." + Int(i) + " type number not between 1 and " + Int(p.TypeCount));
        }
        // Inlet stations must strictly increase, and the test is made only when locations are
        // given.
        if (p.LocationMethod == kLocationGiven && i < n && p.InletStation[i + 1] <= p.InletStation[i]) {
            ReportError("Inlet No." + Int(i) + " station not in increasing order");
        }
        // This applies to combination types only. For example, a 4 ft grate allows a curb opening
        // of up to 4.4 ft, while 4.5 ft fails.
        if (p.TypeID[type] > kCombinationBase && p.CurbLength[type] > kMaxCurbToGrateRatio * p.GrateLength[type]) {
            ReportError("Inlet No." + Int(i) + " curb opening much longer than grate opening, please " +
                        "use a curb inlet at upstream of the grate to model this case");
        }
    }
    // The sump inlet must also refer to one of the defined types.
    if (p.SumpType < 1 || p.SumpType > p.TypeCount) {
        ReportError("Sump inlet type number not between 1 and " + Int(p.TypeCount));
    }
}

// The order fixes which message a project with several faults reports.
void ValidateProject(const Project& p) {
    CheckListCapacities(p);
    CheckRunoffInputs(p);
    CheckCrossSection(p);
    CheckProfile(p);
    CheckDrainageAreas(p);
    CheckInletTypes(p);
    CheckInlets(p);
}

}  // namespace vorla
