// The output report of a design run: an echo of every input, then the
// computation results, as fixed-width text lines for a monospaced font.
#pragma once

#include <string>
#include <vector>

#include "model/Project.h"
#include "report/CloggingEffect.h"

namespace vorla {

// The line that separates two report pages; the printer splits pages here.
inline constexpr const char* kPageBreakLine =
    "---------------------------------Page Break---------------------------------------------";
inline constexpr const char* kReportTitle =
    "VORLA - NUVA Toskerel Program Version 2 Build 1.2.6, April 2015";

// The whole report of the run the model holds, one text per line (a blank
// line is an empty text). `timeStamp` follows "Time Stamp:" as given. With
// `clogging` (a computer-selected run with clogging and its clean design)
// the report ends with the "Clogging Effect:" block.
// Only ReportLineCount and ReportPageCount of the model are changed.
std::vector<std::string> WriteReport(Project& p, const std::string& timeStamp,
                                     const CloggingEffect* clogging = nullptr);

// The report's inlet table as fields: the column captions (each column's
// caption lines joined by a space, its unit in parentheses), then "Type ID"
// and "Note"; one row per line of the table in the report's order, each field
// the report's text of its column trimmed (empty where it prints blanks), the
// inlet's type code, and "Flat" for a flat-controlled row. The sump row holds
// its station, empty fields, the sump inlet's type code and "sump".
struct InletTable {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
};
InletTable InletTableOf(Project& p);

// The local date and time as the report prints it ("YYYY-MM-DD hh:mm:ss").
std::string CurrentTimeStamp();

// "Flat" for a flat-controlled inlet row, else four blanks.
std::string FlatMark(int flag);

// The printing order of the inlet rows: stored indices in increasing station
// order, every inlet exactly once, never the start marker.
std::vector<int> InletRowOrder(const Project& p);
// How many of the rows of InletRowOrder come before the sump row (profile
// cases 0 and 3); -1 when the profile case has no sump.
int SumpRowPosition(const Project& p, const std::vector<int>& order);

}  // namespace vorla
