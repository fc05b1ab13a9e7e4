/*
 * Fills the configuration record from the instrument settings; true only when the reader returns
 * zero.
 */
#include "cli/ctlcontext.h"

#include "settings/readinstrumentsettings.h"

namespace kr3950::cli {

bool ReadConnectedSettings(CtlContext &context) {
    InstrumentSettings settings;
    // The InstrumentSettings value is local, so only what the reader writes into context.config
    // outlives the call.
    return ReadInstrumentSettings(settings, context.config, context.library) == 0;
}

} // namespace kr3950::cli
