#pragma once

#include <functional>
#include <string_view>

#include "rows/OfferData.h"
#include "stores/InstrumentsTable.h"
#include "stores/SystemProperties.h"

// The replies of the RTMP dialect. Malformed XML yields the elements that stand before the fault.

namespace quillmark {

/// The "Prop" elements. Their entities are not resolved.
SystemPropertiesData parseSystemPropertiesXml(std::string_view text);

/// The "Pair" elements, as instruments and as prices.
/// @{
void parseInstrumentsXml(std::string_view text, InstrumentsTable& instruments);
void parseOffersXml(std::string_view text, std::function<void(OfferData&&)> sink);
/// @}

}  // namespace quillmark
