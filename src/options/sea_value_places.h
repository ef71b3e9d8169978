// Where the significant heights and peak periods of the irregular seas are entered: page 12 shows
// the first sea's (items 6 and 7) and the Ochi-Hubble components of its tables; any other stands
// only in the data file, as another program wrote it, and is named by its word.
#pragma once

#include <string>
#include <string_view>

#include "sysutl/ftypes.h"

namespace brevant {

struct Tpcm;

enum class SeaValue { Height, Period };

// How many seas of T page 12 shows: the first, or for an Ochi-Hubble sea as many components as its
// count, which the page makes 2 where it finds none and shows four of at most.
Int seas_on_sea_page(const Tpcm& t);

// The word of the data file that holds sea I's height (429 + I) or peak period (435 + I), I from 1 to 6.
Int sea_value_word(Int i, SeaValue value);

// Whose value sea I's is, beyond page 12, in lower case: "second sea's ", "fifth component's ".
std::string later_sea_owner(const Tpcm& t, Int i);

// Sea I's VALUE, of a sea after those page 12 shows, by its word: "Second sea's peak period (word 437)".
std::string later_sea_place(const Tpcm& t, Int i, SeaValue value);

// Sea I's VALUE as a finding names it: PAGE_NAME and its item of page 12, "Peak period (page 12,
// item 7)", for a sea the page shows; else by its word, "Second sea's peak period (word 437)".
std::string sea_value_place(const Tpcm& t, Int i, SeaValue value, std::string_view page_name);

}  // namespace brevant
