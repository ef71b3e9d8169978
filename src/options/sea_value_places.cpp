// Where the significant heights and peak periods of the irregular seas are entered.
#include "options/sea_value_places.h"

#include <algorithm>

#include "records/data_image.h"
#include "veslib/wave_spectra.h"

namespace brevant {

// The page's component tables have a row for each component the spectrum can hold.
Int seas_on_sea_page(const Tpcm& t) {
    if (t.WAVTYP != kOchiHubble) return 1;
    return t.N_OCHI_COMP <= 0 ? 2 : std::min(t.N_OCHI_COMP, kOchiHubbleComponents);
}

Int sea_value_word(Int i, SeaValue value) { return (value == SeaValue::Height ? 429 : 435) + i; }

std::string later_sea_owner(const Tpcm& t, Int i) {
    static constexpr std::string_view ordinal[] = {"", "first", "second", "third", "fourth", "fifth", "sixth"};
    return std::string(ordinal[std::clamp<Int>(i, 0, 6)]) + (t.WAVTYP == kOchiHubble ? " component's " : " sea's ");
}

std::string later_sea_place(const Tpcm& t, Int i, SeaValue value) {
    std::string place = later_sea_owner(t, i) + (value == SeaValue::Height ? "significant height" : "peak period") +
                        " (word " + std::to_string(sea_value_word(i, value)) + ")";
    place[0] = static_cast<char>(place[0] - 'a' + 'A');
    return place;
}

std::string sea_value_place(const Tpcm& t, Int i, SeaValue value, std::string_view page_name) {
    if (i > seas_on_sea_page(t)) return later_sea_place(t, i, value);
    return std::string(page_name) + " (page 12, item " + (value == SeaValue::Height ? "6" : "7") + ")";
}

}  // namespace brevant
