#include "engine/FlatBridge.h"

#include "model/Error.h"

namespace vorla {

FlatSpreadResult FlatBridgeSpread(const Project&, double, double, double, double, double, double, bool) {
    ReportError("The flat bridge case is not available yet");
}

void DesignFlatBridge(Project&, Asker&) { ReportError("The flat bridge case is not available yet"); }

}  // namespace vorla
