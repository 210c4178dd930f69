/*
 * Reads and writes the project text file. ReadProject takes the whole stream, checks the header
 * line, then ReadRecords walks the records in a fixed order, where option codes and counts read
 * early decide which later lines exist; an optional clogging line may follow. Reading goes into a
 * copy that replaces the caller's project only after every step succeeds. WriteProject emits the
 * same records in the same order as padded fixed-decimal fields with CR LF line ends, and adds the
 * clogging line only when clogging is used. WriteProjectFile builds the whole text in memory
 * before handing it to WriteFileAtomically.
 */
#include "model/ProjectFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <random>
#include <sstream>

#include "model/AtomicFile.h"
#include "model/Error.h"
#include "model/Format.h"
#include "model/Validation.h"

namespace vorla {

namespace {

// Field widths of the file.
constexpr int kIntWidth = 2;
// Real fields are 10 wide with 4 decimals: 12.5 is written as "   12.5000".
constexpr int kRealWidth = 10;
constexpr int kRealDecimals = 4;
// Stations keep 2 decimals, so a third decimal is rounded when the project is saved.
constexpr int kStationDecimals = 2;
// The header is compared over its first 13 characters; a version digit, if present, sits right
// after them at index 13.
constexpr std::size_t kHeaderStemLength = 13;
constexpr std::size_t kVersionCharIndex = 13;
// Every Byte value must fit the 8-bit fields it is stored in.
constexpr int kByteMax = 255;

// Every malformed or out-of-range value raises the same read error message.
[[noreturn]] void FailRead() { ReportError(kReadErrorMessage); }

// Reads the file the way the records are defined: values are whitespace
// separated tokens, a line-end skip discards the rest of a line, and values
// past the end of the file read as 0.
class RecordReader {
public:
    // The reader owns the whole file text and walks it with a single position.
    explicit RecordReader(std::string text) : text_(std::move(text)) {}

    // The rest of the current line without its line end; false at the end
    // of the file.
    bool ReadLine(std::string& line) {
        // At the end of the text the line is cleared, so the caller sees an empty string along
        // with false.
        if (pos_ >= text_.size()) {
            line.clear();
            return false;
        }
        const auto end = text_.find('\n', pos_);
        const std::size_t stop = end == std::string::npos ? text_.size() : end;
        line = text_.substr(pos_, stop - pos_);
        // A CR before the LF is dropped, so CR LF and LF files give the same line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The position moves past the newline, so the next read starts on the following line.
        pos_ = end == std::string::npos ? text_.size() : end + 1;
        return true;
    }

    // When the current line starts with `prefix`, moves past it (the line's
    // values are read next) and returns true; otherwise changes nothing.
    bool TakePrefix(const std::string& prefix) {
        // Matching starts at the current position, which is at a line start only right after
        // SkipLine or ReadLine.
        if (text_.compare(pos_, prefix.size(), prefix) != 0) return false;
        pos_ += prefix.size();
        return true;
    }

    // Unread values on the line are discarded, so extra trailing fields in a record are ignored.
    void SkipLine() {
        const auto end = text_.find('\n', pos_);
        pos_ = end == std::string::npos ? text_.size() : end + 1;
    }

    double Real() {
        const std::string token = Token();
        // An empty token occurs only at the end of the text, so a truncated file reads its missing
        // values as 0.
        if (token.empty()) return 0.0;
        double value = 0;
        // A token such as "1.5x" or "1e999" fails the read instead of being partly taken.
        if (!ParseReal(token, value)) FailRead();
        return value;
    }

    long Integer() {
        const std::string token = Token();
        // Missing integers read as 0, which Code may still reject when 0 is below its range.
        if (token.empty()) return 0;
        long value = 0;
        if (!ParseInt(token, value)) FailRead();
        return value;
    }

    // An integer stored in an 8-bit field.
    std::uint8_t Byte() { return InRange(Integer(), 0, kByteMax); }

    // An option code or a count with its allowed range.
    std::uint8_t Code(int low, int high) { return InRange(Integer(), low, high); }

private:
    static std::uint8_t InRange(long value, int low, int high) {
        // Checked before narrowing: Code(1, 3) rejects 4, and Byte rejects 300 instead of wrapping
        // it to 44.
        if (value < low || value > high) FailRead();
        return static_cast<std::uint8_t>(value);
    }

    // Newlines count as separators, so a record short of values takes its next value from the
    // following line, and the SkipLine after it then drops the rest of that line.
    static bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

    // Leading separators are skipped first; the token then runs up to the next separator or the
    // end of the text.
    std::string Token() {
        while (pos_ < text_.size() && IsSeparator(text_[pos_])) ++pos_;
        const std::size_t start = pos_;
        while (pos_ < text_.size() && !IsSeparator(text_[pos_])) ++pos_;
        return text_.substr(start, pos_ - start);
    }

    std::string text_;
    std::size_t pos_ = 0;
};

// The record order and each condition here must match WriteProject line for line, or every later
// value shifts.
void ReadRecords(RecordReader& r, int version, Project& p) {
    // The description is the whole line after the header, blanks included.
    r.ReadLine(p.ProjectDescription);

    p.LocationMethod = r.Code(1, 3);
    r.SkipLine();

    p.RunoffMethod = r.Code(1, 3);
    p.ProfileMethod = r.Code(1, 3);
    // Version 1 files have no cross slope code, so they always read as constant.
    p.CrossSlopeOption = version == 1 ? 0 : r.Code(0, 1);
    r.SkipLine();

    const bool rm2 = p.RunoffMethod == kRunoffRational;
    if (rm2) {
        p.RainfallOption = r.Code(1, 2);
        r.SkipLine();
        p.RainfallInputOption = r.Code(1, 2);
        r.SkipLine();
    }

    // Input-Q projects carry the unit line only in version 3 files, and the other methods from
    // version 2 on; without that line the project is in English units.
    const bool unitLine = p.RunoffMethod == kRunoffInputQ ? version == 3 : version >= 2;
    p.UnitOption = 0;
    if (unitLine) {
        p.UnitOption = r.Code(0, 2);
        r.SkipLine();
    }

    // At most one rainfall line is read: a constant intensity, a constant Tc with the I-D-F
    // coefficients, or the coefficients alone.
    if (rm2 && p.RainfallOption == kRainfallIntensity && p.RainfallInputOption == kRainfallConstant) {
        p.InletIntensity[1] = r.Real();
        r.SkipLine();
    } else if (rm2 && p.RainfallOption == kRainfallTc && p.RainfallInputOption == kRainfallConstant) {
        p.InletTc[1] = r.Real();
        p.IdfK1 = r.Real();
        p.IdfK2 = r.Real();
        p.IdfK3 = r.Real();
        r.SkipLine();
    } else if ((rm2 && p.RainfallOption == kRainfallTc) || p.RunoffMethod == kRunoffKinematic) {
        p.IdfK1 = r.Real();
        p.IdfK2 = r.Real();
        p.IdfK3 = r.Real();
        r.SkipLine();
    }

    const bool drainage = p.RunoffMethod == kRunoffRational || p.RunoffMethod == kRunoffKinematic;
    // All counts are read before the lists they size.
    p.PICount = r.Code(0, kListCapacity);
    r.SkipLine();
    if (drainage) {
        p.DrainCount = r.Code(0, kListCapacity);
        r.SkipLine();
    }
    if (p.LocationMethod == kLocationGiven) {
        // InletCount is a 32-bit field, so it is read as an integer and range-checked by hand.
        const long count = r.Integer();
        if (count < 0 || count > kListCapacity) FailRead();
        p.InletCount = static_cast<std::int32_t>(count);
        r.SkipLine();
    }
    p.TypeCount = r.Code(0, kListCapacity);
    r.SkipLine();

    p.PavementCrossSlope = r.Real();
    p.GutterCrossSlope = r.Real();
    p.GutterWidth = r.Real();
    p.ManningN = r.Real();
    p.DesignSpread = r.Real();
    p.DesignInterception = r.Real();
    r.SkipLine();

    // Each profile line holds station and elevation, then a point ID for fitted profiles or a
    // curve value for interior points; the end points carry neither.
    for (int i = 1; i <= p.PICount; ++i) {
        p.PIStation[i] = r.Real();
        p.PIElevation[i] = r.Real();
        if (p.ProfileMethod == kProfileFitted) {
            p.PointID[i] = r.Byte();
        } else if (i > 1 && i < p.PICount) {
            p.CurveValue[i - 1] = r.Real();
        }
        r.SkipLine();
    }
    p.CurveCount = p.PICount < 2 ? 0 : static_cast<std::uint8_t>(p.PICount - 2);

    // A count and its stations are present only with a varied cross slope.
    if (p.CrossSlopeOption != kCrossSlopeConstant) {
        p.SuperCount = r.Code(0, kSuperCapacity);
        r.SkipLine();
        for (int k = 1; k <= p.SuperCount; ++k) {
            p.SuperStation[k] = r.Real();
            p.SuperSlope[k] = r.Real();
            r.SkipLine();
        }
    }

    if (drainage) {
        for (int j = 1; j <= p.DrainCount; ++j) {
            p.DrainStation[j] = r.Real();
            p.PavementWidth[j] = r.Real();
            p.PavementC[j] = r.Real();
            p.AdjacentWidth[j] = r.Real();
            p.AdjacentC[j] = r.Real();
            p.InflowArea[j] = r.Real();
            p.InflowC[j] = r.Real();
            r.SkipLine();
        }
    }
    // Kinematic time-of-concentration rows come as a second block of DrainCount lines after the
    // area rows.
    if (p.RunoffMethod == kRunoffKinematic) {
        for (int j = 1; j <= p.DrainCount; ++j) {
            p.AdjacentSlope[j] = r.Real();
            p.AdjacentN[j] = r.Real();
            p.InflowLength[j] = r.Real();
            p.InflowSlope[j] = r.Real();
            p.InflowN[j] = r.Real();
            r.SkipLine();
        }
    }

    // Each catalogue row holds an ID and four dimensions.
    for (int t = 1; t <= p.TypeCount; ++t) {
        p.TypeID[t] = r.Byte();
        p.GrateLength[t] = r.Real();
        p.GrateWidth[t] = r.Real();
        p.CurbLength[t] = r.Real();
        p.CurbHeight[t] = r.Real();
        r.SkipLine();
    }

    if (p.LocationMethod == kLocationComputer || p.LocationMethod == kLocationOneByOne) {
        // Without given locations, one on-grade inlet type is kept in entry 1, and the sump type
        // follows on its own line.
        p.InletType[1] = r.Byte();
        r.SkipLine();
        p.SumpType = r.Byte();
        r.SkipLine();
    } else if (p.LocationMethod == kLocationGiven) {
        // Given inlets each hold station and type, plus runoff, intensity or Tc depending on the
        // options.
        for (int i = 1; i <= p.InletCount; ++i) {
            p.InletStation[i] = r.Real();
            p.InletType[i] = r.Byte();
            if (p.RunoffMethod == kRunoffInputQ) {
                p.InletRunoff[i] = r.Real();
            } else if (rm2 && p.RainfallInputOption == kRainfallPerInlet) {
                if (p.RainfallOption == kRainfallIntensity) {
                    p.InletIntensity[i] = r.Real();
                } else {
                    p.InletTc[i] = r.Real();
                }
            }
            r.SkipLine();
        }
        // The sump line closes the given-inlet block; SumpQ is present only when runoff is entered
        // directly.
        p.SumpType = r.Byte();
        if (p.RunoffMethod == kRunoffInputQ) p.SumpQ = r.Real();
        r.SkipLine();
    }
}

// The clogging allowance: on the one line that directly follows the last
// record, after the word CLOGGING in column 1, read by the rules of every
// other record. Without that line the project has no clogging.
void ReadClogging(RecordReader& r, Project& p) {
    // The copy starts from the caller's project, so clearing first keeps old clogging values out
    // of a file that has no clogging line.
    ClearClogging(p);
    // The keyword must open the line at the reader's current position, that is, the line right
    // after the last record.
    if (!r.TakePrefix(kCloggingKeyword)) return;
    p.ClogGrateOnGrade = r.Real();
    p.ClogCurbOnGrade = r.Real();
    p.ClogGrateSag = r.Real();
    p.ClogCurbSag = r.Real();
    // An integer field: validation refuses a value other than 0 or 1.
    const long blocked = r.Integer();
    // A long may be wider than the 32-bit field, so out-of-range values fail instead of being
    // truncated.
    if (blocked < std::numeric_limits<std::int32_t>::min() || blocked > std::numeric_limits<std::int32_t>::max())
        FailRead();
    p.ClogComboGrateBlocked = static_cast<std::int32_t>(blocked);
}

// The whole text; a stream that fails while reading (a folder, a device
// error) is a read failure.
std::string ReadAll(std::istream& in) {
    std::string text;
    try {
        // Reads every byte up to the end of the stream.
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::exception&) {
        // Any exception thrown while reading becomes the same read error.
        FailRead();
    }
    // bad() marks a failed read; reaching the end of the stream alone does not.
    if (in.bad()) FailRead();
    return text;
}

// Pads on the left to the field width; a wider value is written in full.
std::string Field(const std::string& text, int width) {
    const auto size = static_cast<int>(text.size());
    // The reader splits on blanks, so a value wider than its field still reads back.
    if (size >= width) return text;
    return std::string(static_cast<std::size_t>(width - size), ' ') + text;
}

// 3 is written as " 3"; wider numbers are written in full.
std::string IntField(long n) { return Field(std::to_string(n), kIntWidth); }
std::string RealField(double x) { return Field(FormatFixed(x, kRealDecimals), kRealWidth); }
std::string StationField(double x) { return Field(FormatFixed(x, kStationDecimals), kRealWidth); }

class LineWriter {
public:
    explicit LineWriter(std::ostream& out) : out_(out) {}

    // One record: the fields separated by one blank, CR LF at the end.
    LineWriter& operator<<(const std::string& field) {
        // Fields are separated by a single blank, with none before the first field.
        if (!first_) out_ << ' ';
        out_ << field;
        first_ = false;
        return *this;
    }

    void End() {
        // Resets first_, so the next field starts a new record without a leading blank.
        out_ << "\r\n";
        first_ = true;
    }

private:
    std::ostream& out_;
    bool first_ = true;
};

// A line break inside the description would shift every later record.
std::string OneLine(const std::string& text) {
    // Line ends become blanks, so the description stays on the one line that ReadLine takes.
    std::string result = text;
    for (char& c : result) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    return result;
}

}  // namespace

int ProjectFileVersion(const std::string& header) {
    // Headers longer than 14 characters are version 3; exactly 14 with a digit at index 13 take
    // that digit ("…1" is 1); any other header is version 2.
    if (header.size() > kVersionCharIndex + 1) return 3;
    if (header.size() == kVersionCharIndex + 1) {
        const char c = header[kVersionCharIndex];
        if (c >= '0' && c <= '9') return c - '0';
    }
    return 2;
}

void ReadProject(std::istream& in, Project& p, const std::string& fileName) {
    RecordReader reader(ReadAll(in));
    std::string header;
    // An empty file, a header that does not start with the stem, or one shorter than the stem is
    // rejected as an illegal file.
    if (!reader.ReadLine(header) || header.compare(0, kHeaderStemLength, kProjectHeaderStem) != 0 ||
        header.size() < kHeaderStemLength) {
        // The message names the file that was given.
        ReportError(fileName + kIllegalFileSuffix);
    }
    // Read into a copy so that a failure leaves the caller's project whole.
    auto read = std::make_unique<Project>(p);
    // The version only decides which optional lines exist, so one reader serves every version.
    ReadRecords(reader, ProjectFileVersion(header), *read);
    ReadClogging(reader, *read);
    // Sump dimensions are copied from the loaded catalogue before the result is committed.
    DeriveInputs(*read);
    // The single assignment commits the read; any earlier failure has already left through an
    // exception.
    p = *read;
}

void ReadProjectFile(const std::string& path, Project& p) {
    // Binary mode passes CR bytes through, and the reader strips them itself.
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened raises the read error, not the illegal-file message.
    if (!in) FailRead();
    ReadProject(in, p, path);
}

void WriteProject(std::ostream& out, const Project& p) {
    // Called before the header is written.
    CheckListCapacities(p);
    LineWriter w(out);
    w << kProjectHeader;
    w.End();
    w << OneLine(p.ProjectDescription);
    w.End();
    // The location code is written without padding, unlike the other codes.
    w << std::to_string(p.LocationMethod);
    w.End();
    // The cross slope code is always written, although ReadRecords skips it for version 1 files.
    w << IntField(p.RunoffMethod) << IntField(p.ProfileMethod) << IntField(p.CrossSlopeOption);
    w.End();

    const bool rm2 = p.RunoffMethod == kRunoffRational;
    if (rm2) {
        w << IntField(p.RainfallOption);
        w.End();
        w << IntField(p.RainfallInputOption);
        w.End();
    }
    // The unit line is always written; ReadRecords expects it according to the version read from
    // the header.
    w << IntField(p.UnitOption);
    w.End();

    // These three branches mirror the rainfall lines of ReadRecords.
    if (rm2 && p.RainfallOption == kRainfallIntensity && p.RainfallInputOption == kRainfallConstant) {
        w << RealField(p.InletIntensity[1]);
        w.End();
    } else if (rm2 && p.RainfallOption == kRainfallTc && p.RainfallInputOption == kRainfallConstant) {
        w << RealField(p.InletTc[1]) << RealField(p.IdfK1) << RealField(p.IdfK2) << RealField(p.IdfK3);
        w.End();
    } else if ((rm2 && p.RainfallOption == kRainfallTc) || p.RunoffMethod == kRunoffKinematic) {
        w << RealField(p.IdfK1) << RealField(p.IdfK2) << RealField(p.IdfK3);
        w.End();
    }

    const bool drainage = p.RunoffMethod == kRunoffRational || p.RunoffMethod == kRunoffKinematic;
    w << IntField(p.PICount);
    w.End();
    if (drainage) {
        w << IntField(p.DrainCount);
        w.End();
    }
    if (p.LocationMethod == kLocationGiven) {
        w << IntField(p.InletCount);
        w.End();
    }
    w << IntField(p.TypeCount);
    w.End();

    w << RealField(p.PavementCrossSlope) << RealField(p.GutterCrossSlope) << RealField(p.GutterWidth)
      << RealField(p.ManningN) << RealField(p.DesignSpread) << RealField(p.DesignInterception);
    w.End();

    for (int i = 1; i <= p.PICount; ++i) {
        // Stations use 2 decimals and elevations 4.
        w << StationField(p.PIStation[i]) << RealField(p.PIElevation[i]);
        if (p.ProfileMethod == kProfileFitted) {
            w << IntField(p.PointID[i]);
        } else if (i > 1 && i < p.PICount) {
            w << RealField(p.CurveValue[i - 1]);
        }
        w.End();
    }

    if (p.CrossSlopeOption != kCrossSlopeConstant) {
        w << IntField(p.SuperCount);
        w.End();
        for (int k = 1; k <= p.SuperCount; ++k) {
            w << StationField(p.SuperStation[k]) << RealField(p.SuperSlope[k]);
            w.End();
        }
    }

    if (drainage) {
        for (int j = 1; j <= p.DrainCount; ++j) {
            w << StationField(p.DrainStation[j]) << RealField(p.PavementWidth[j]) << RealField(p.PavementC[j])
              << RealField(p.AdjacentWidth[j]) << RealField(p.AdjacentC[j]) << RealField(p.InflowArea[j])
              << RealField(p.InflowC[j]);
            w.End();
        }
    }
    if (p.RunoffMethod == kRunoffKinematic) {
        for (int j = 1; j <= p.DrainCount; ++j) {
            w << RealField(p.AdjacentSlope[j]) << RealField(p.AdjacentN[j]) << RealField(p.InflowLength[j])
              << RealField(p.InflowSlope[j]) << RealField(p.InflowN[j]);
            w.End();
        }
    }

    for (int t = 1; t <= p.TypeCount; ++t) {
        w << IntField(p.TypeID[t]) << RealField(p.GrateLength[t]) << RealField(p.GrateWidth[t])
          << RealField(p.CurbLength[t]) << RealField(p.CurbHeight[t]);
        w.End();
    }

    if (p.LocationMethod == kLocationComputer || p.LocationMethod == kLocationOneByOne) {
        w << IntField(p.InletType[1]);
        w.End();
        w << IntField(p.SumpType);
        w.End();
    } else if (p.LocationMethod == kLocationGiven) {
        for (int i = 1; i <= p.InletCount; ++i) {
            w << StationField(p.InletStation[i]) << IntField(p.InletType[i]);
            if (p.RunoffMethod == kRunoffInputQ) {
                w << RealField(p.InletRunoff[i]);
            } else if (rm2 && p.RainfallInputOption == kRainfallPerInlet) {
                // Only one per-inlet value is written, chosen by the rainfall option, just as the
                // reader chooses it.
                w << RealField(p.RainfallOption == kRainfallIntensity ? p.InletIntensity[i] : p.InletTc[i]);
            }
            w.End();
        }
        w << IntField(p.SumpType);
        if (p.RunoffMethod == kRunoffInputQ) w << RealField(p.SumpQ);
        w.End();
    }

    // Only a project that uses clogging carries the line.
    if (HasClogging(p)) {
        // The keyword is the first field, so it lands in column 1 where TakePrefix looks for it;
        // the numbers follow after single blanks.
        w << kCloggingKeyword << RealField(p.ClogGrateOnGrade) << RealField(p.ClogCurbOnGrade)
          << RealField(p.ClogGrateSag) << RealField(p.ClogCurbSag) << IntField(p.ClogComboGrateBlocked);
        w.End();
    }
}

void WriteProjectFile(const std::string& path, const Project& p) {
    // Build the whole text first: a project that cannot be written leaves
    // nothing behind.
    std::ostringstream text;
    // Writing into memory first keeps a failure inside WriteProject from reaching the file.
    WriteProject(text, p);
    // Only complete text is passed on to be written.
    WriteFileAtomically(path, text.str());
}

}  // namespace vorla
