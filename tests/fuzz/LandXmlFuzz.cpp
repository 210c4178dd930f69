// Any input either reads as a LandXML file or raises vorla::Error. Of a file
// that reads, every profile is imported (whole, and over a window between its
// points, into an English and a metric project): each import ends in a
// profile or the program's own error, and an imported profile has 2 to 100
// points at finite, strictly increasing stations that the profile analysis
// takes or refuses with its own message.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Profile.h"
#include "landxml/LandXml.h"
#include "landxml/ProfileImport.h"
#include "model/Error.h"
#include "model/Project.h"

namespace {

void Check(const vorla::ImportedProfile& r) {
    const std::size_t n = r.station.size();
    if (n < 2 || n > static_cast<std::size_t>(vorla::kListCapacity)) std::abort();
    if (r.elevation.size() != n || r.curveLength.size() != n) std::abort();
    for (std::size_t i = 0; i < n; ++i) {
        if (!std::isfinite(r.station[i]) || !std::isfinite(r.elevation[i]) || !std::isfinite(r.curveLength[i]))
            std::abort();
        if (i > 0 && !(r.station[i] > r.station[i - 1])) std::abort();
    }
    if (r.curveLength.front() != 0 || r.curveLength.back() != 0) std::abort();
}

void TryImport(const vorla::LandXmlFile& file, vorla::ProfileImportRequest request) {
    try {
        const vorla::ImportedProfile r = vorla::ImportProfile(file, request);
        Check(r);
        auto p = std::make_unique<vorla::Project>();
        p->UnitOption = static_cast<std::uint8_t>(request.unitOption);
        vorla::ApplyImportedProfile(*p, r);
        vorla::ConvertForRun(*p);
        vorla::AnalyzeProfile(*p);
        (void)vorla::ElevationAt(*p, r.station[r.station.size() / 2]);
    } catch (const vorla::Error&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vorla::LandXmlFile file;
    try {
        file = vorla::ParseLandXml(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.xml");
    } catch (const vorla::Error&) {
        return 0;
    }
    (void)vorla::ListLandXml(file);
    // A few profiles are enough: the work per input stays small.
    int budget = 8;
    for (std::size_t a = 0; a < file.alignments.size() && budget > 0; ++a) {
        const auto& profiles = file.alignments[a].profiles;
        for (std::size_t k = 0; k < profiles.size() && budget > 0; ++k, --budget) {
            for (int unitOption : {vorla::kUnitsEnglish, vorla::kUnitsMetric}) {
                vorla::ProfileImportRequest request;
                request.alignment = a;
                request.profile = k;
                request.unitOption = unitOption;
                TryImport(file, request);
                const auto& points = profiles[k].points;
                if (points.size() >= 3) {
                    // Between the points, in the file's numbers as if they were project units.
                    request.from = (points[0].station + points[1].station) / 2;
                    request.to = (points[points.size() - 2].station + points.back().station) / 2;
                    TryImport(file, request);
                }
            }
        }
    }
    return 0;
}
