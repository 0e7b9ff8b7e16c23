#pragma once
// How the toolkit reads the platform it is asked for (QT_QPA_PLATFORM or -platform): a list of
// names separated by ";", tried in turn, each with options after a ":", its case ignored.

#include <string_view>

namespace quintolo {

// Whether the first platform that the toolkit tries for this setting is X.
bool TriesXFirst(std::string_view setting);

} // namespace quintolo
