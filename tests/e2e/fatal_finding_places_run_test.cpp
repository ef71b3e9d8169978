// Fatal findings of the checks before a run whose own text names no page and item, as the user
// meets them with the built program: the finding, then the line that says where to mend it, on the
// screen that refuses the run ("E" at the title screen), in the silent run's "Diagnostics.stxt"
// and, where the wave report takes the same finding, on the screen that refuses the report.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "e2e/reference/reference_cases.h"
#include "e2e_support.h"
#include "test_support.h"

namespace brevant::e2e {
namespace {

constexpr const char* kTitlePrompt = " Enter letter of selection: ";
constexpr const char* kPause = " \n Press <RETURN> to continue: ";
constexpr const char* kPagePrompt = " Enter number of selection (\"H\" for help): ";

// The findings on a refusing screen: what stands between the first PROMPT and the pause that
// follows it (the title's prompt for the run, the End of Session page's for the wave report).
std::string findings_after(const std::string& out, const std::string& prompt) {
    const auto from = out.find(prompt);
    if (from == std::string::npos) return "(no prompt)";
    const auto start = from + prompt.size();
    const auto to = out.find(kPause, start);
    if (to == std::string::npos) return "(no pause)";
    return out.substr(start, to - start);
}

struct Case {
    const char* what;
    reference::Hull hull;
    std::vector<std::pair<int, std::uint32_t>> words;  // words of "BREVDAT" changed after writing
    std::string findings;  // the findings exactly as the run's refusal shows them
    std::string report;    // the findings of the wave report's refusal; empty: not looked at
    bool sample = false;   // the sample ship of examples/ship in place of the reference hull
};

// The reference ship's tanh-law drift model, which suits a disc buoy, is a warning of its own.
constexpr const char* kShipWarning = "\n ++> Warning: Possible vessel type/wave drift force type mismatch.\n";
const std::string kDraftDepth =
    "\n"
    " ++> Fatal Warning: A vessel draft exceeds water depth.\n"
    "     Draft (page 2, item 10) and water depth (page 1, item 4).\n";
const std::string kPeriodTable =
    "\n"
    " ++> Fatal Warning: Wave period array problem. Check for:\n"
    "                  - Unequal RAO period intervals.\n"
    "                  - A nonpositive wave period.\n"
    "                  - A period array of only one value.\n"
    "\n"
    "     Either deselect random wave option, or go back to the\n"
    "     RAO period table and correct the problem.\n"
    "     Wave periods (page 11, item 2).\n";

// The reference ship (8 m draft in 100 m of water, periods 3 to 30 s by 0.5, a swell of 14 s) and
// semi-submersible (six members, member 1 a column from the keel at z 0 to z 40 m) with one value
// changed each.
const Case kCases[] = {
    {"ship in 7 m of water", reference::Hull::ship, {{446, real_word(7.0f)}}, kDraftDepth + kShipWarning,
     kDraftDepth},
    {"ship in water as deep as its draft", reference::Hull::ship, {{446, real_word(8.0f)}},
     kDraftDepth + kShipWarning, kDraftDepth},
    {"semi-submersible's member 1 with base and top swapped", reference::Hull::semi,
     {{3678, real_word(40.0f)}, {3828, real_word(0.0f)}},
     "\n"
     " ++> Fatal Warning: Top of member  1 is below the base!\n"
     "     Member 1, its base and top (page 5, items 10 and 12).\n",
     ""},
    // The swell's period of 14 s no longer lies on the table (3, 1.7, 3.5, ...), a finding that
    // names its items.
    {"ship with a second period of 1.7 s", reference::Hull::ship, {{319, real_word(1.7f)}},
     kShipWarning + kPeriodTable +
         "\n"
         " ++> Fatal Warning: Swell period (page 13, item 7) lies off the table of wave periods\n"
         "     (page 11, item 2), where the swell is centred.\n",
     kPeriodTable},
};

// The sea of the sample ship (4 m and 10 s, its other five seas all 0) with the count of seas
// (word 171) raised, which only another program's file sets: each sea after the first is named by
// its words, the first by page 12, and so are the Ochi-Hubble components its table shows.
std::string irregular(const std::string& places) {
    return "\n"
           " ++> Fatal Warning: Irregular wave specification problem. Check for:\n"
           "                  - A nonpositive significant wave height.\n"
           "                  - A nonpositive peak period.\n"
           "     " + places + "\n";
}

const Case kSampleCases[] = {
    {"sample with two seas", reference::Hull::ship, {{171, 2u}},
     irregular("Second sea's significant height and peak period (words 431 and 437)."),
     irregular("Second sea's significant height and peak period (words 431 and 437)."), true},
    {"sample with three seas, the third's period 0", reference::Hull::ship,
     {{171, 3u}, {431, real_word(2.0f)}, {437, real_word(8.0f)}, {432, real_word(2.0f)}},
     irregular("Third sea's peak period (word 438)."), irregular("Third sea's peak period (word 438)."), true},
    {"sample's first sea of height 0 beside a second sea's period 0", reference::Hull::ship,
     {{171, 2u}, {430, real_word(0.0f)}, {431, real_word(2.0f)}},
     irregular("Significant height (page 12, item 6) and second sea's peak period (word 437).") +
         "\n"
         " ++> Warning: discrepancy between regular and irregular wave heights.\n"
         "     To disable warning, use regular ht. = (irregular ht.)/sqrt(2).\n",
     irregular("Significant height (page 12, item 6) and second sea's peak period (word 437)."), true},
    {"sample's Ochi-Hubble sea with its second component's height 0", reference::Hull::ship,
     {{164, 9u}, {171, 2u}, {437, real_word(8.0f)}, {442, real_word(1.0f)}, {443, real_word(1.0f)}},
     irregular("Significant height (page 12, item 6)."), irregular("Significant height (page 12, item 6)."), true},
};

// A value of a sea after the first (or of an Ochi-Hubble component beyond page 12's table) named
// in a finding's own text: by its word and ordinal, as the irregular-wave finding's line names it,
// never by page 12, which shows only the first sea. The first sea's, and a component's in the
// table, keep page 12. The wave report refuses each with the same findings as the run.
std::string fatal(const std::string& text) { return "\n ++> Fatal Warning: " + text + "\n"; }

Case on_both(const char* what, std::vector<std::pair<int, std::uint32_t>> words, const std::string& findings) {
    return {what, reference::Hull::ship, std::move(words), findings, findings, true};
}

constexpr std::uint32_t kNaNWord = 0x7FC00000u;

const Case kLaterSeaCases[] = {
    on_both("second sea's peak period too short", {{171, 2u}, {431, real_word(3.0f)}, {437, real_word(1.0e-4f)}},
            fatal("Second sea's peak period (word 437) is too short to compute\n     (below 0.001 seconds).")),
    on_both("first sea's peak period too short: page 12 stays", {{436, real_word(1.0e-4f)}},
            fatal("Peak period (page 12, item 7) is too short to compute\n     (below 0.001 seconds).")),
    on_both("second sea's height too large", {{171, 2u}, {431, real_word(1.0e30f)}},
            irregular("Second sea's peak period (word 437).") +
                fatal("Second sea's significant height (word 431) is too large to compute\n     (beyond 1000).")),
    on_both("second sea's height too large in feet", {{117, 0u}, {171, 2u}, {431, real_word(1.0e30f)}},
            irregular("Second sea's peak period (word 437).") +
                fatal("Second sea's significant height (word 431) is too large to compute\n     (beyond 3280).")),
    on_both("third sea's height too large", {{171, 3u}, {432, real_word(1.0e30f)}},
            irregular("Second sea's significant height and peak period (words 431 and 437) and third sea's peak "
                      "period (word 438).") +
                fatal("Third sea's significant height (word 432) is too large to compute\n     (beyond 1000).")),
    on_both("second sea's height not a number", {{171, 2u}, {431, kNaNWord}, {437, real_word(9.0f)}},
            irregular("Second sea's significant height (word 431).") +
                fatal("Second sea's significant height (word 431) is not a finite number.")),
    on_both("second sea's period not a number", {{171, 2u}, {431, real_word(3.0f)}, {437, kNaNWord}},
            irregular("Second sea's peak period (word 437).") +
                fatal("Second sea's peak period (word 437) is not a finite number.")),
    on_both("fourth sea's period not a number, the others sound",
            {{171, 4u},
             {431, real_word(3.0f)},
             {432, real_word(3.0f)},
             {433, real_word(3.0f)},
             {437, real_word(9.0f)},
             {438, real_word(9.0f)},
             {439, kNaNWord}},
            irregular("Fourth sea's peak period (word 439).") +
                fatal("Fourth sea's peak period (word 439) is not a finite number.")),
    on_both("Ochi-Hubble component beyond its table of one",
            {{164, 9u},
             {171, 3u},
             {192, 1u},
             {431, real_word(2.0f)},
             {432, real_word(2.0f)},
             {437, real_word(8.0f)},
             {438, kNaNWord},
             {442, real_word(1.0f)}},
            irregular("Third component's peak period (word 438).") +
                fatal("Third component's peak period (word 438) is not a finite number.")),
    on_both("Ochi-Hubble component in its table: page 12 stays",
            {{164, 9u}, {171, 2u}, {431, real_word(2.0f)}, {437, kNaNWord}, {442, real_word(1.0f)}, {443, real_word(1.0f)}},
            irregular("Peak period (page 12, item 7).") + fatal("Peak period (page 12, item 7) is not a finite number.")),
};

void expect_places_to_mend(const Case& c) {
    SCOPED_TRACE(c.what);
    testing::ScratchDir dir;
    if (c.sample) {
        copy_sample();
    } else {
        reference::ShipOptions o;
        o.hull = c.hull;
        reference::write_reference_ship(o);
    }
    edit_on_disk(c.words);

    // "E" at the title: the findings, Return past them, 4 for a silent run, which the fatal
    // finding stops with its messages in "Diagnostics.stxt" and nothing unsaved.
    const ProgramResult run = run_brevant("E\n\n4\n", 120);
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(findings_after(run.out, kTitlePrompt), c.findings) << run.out;
    EXPECT_EQ(run.out.find(kRunBanner), std::string::npos) << run.out;
    EXPECT_EQ(testing::file_bytes("Diagnostics.stxt"), c.findings);
    EXPECT_NE(run.err.find(" ++> Fatal findings stop the silent run: see \"Diagnostics.stxt\"."), std::string::npos)
        << run.err;
    EXPECT_FALSE(std::filesystem::exists("BREVOUT.stxt"));

    // Item 6 of the End of Session page: the wave report refuses the case with the same findings
    // where it computes from the words they name, writes no report, and gives the page back.
    if (c.report.empty()) return;
    const ProgramResult report = run_brevant("E\n\n6\n\n2\n", 120);
    EXPECT_EQ(report.status, 0) << report.err;
    EXPECT_EQ(findings_after(report.out, kPagePrompt), c.report) << report.out;
    EXPECT_FALSE(std::filesystem::exists("WAVEOUT.stxt"));
}

TEST(FatalFindingPlaces, EachFindingIsFollowedByThePlacesToMend) {
    for (const Case& c : kCases) expect_places_to_mend(c);
}

TEST(FatalFindingPlaces, ASeaBeyondTheFirstIsNamedByItsWords) {
    for (const Case& c : kSampleCases) expect_places_to_mend(c);
}

TEST(FatalFindingPlaces, ALaterSeasValueIsNamedByItsWordInEveryFinding) {
    for (const Case& c : kLaterSeaCases) expect_places_to_mend(c);
}

// The wave report's own refusals of the sample ship (pages from "M", item 6 of the End of Session
// page): each is followed by the line naming the items to mend, the line with which the run's
// finding on the same value ends in "Diagnostics.stxt", or where that finding names them in its own
// text, the same items.
TEST(FatalFindingPlaces, TheWaveReportsOwnRefusalsNameTheirItems) {
    struct Own {
        const char* what;
        std::vector<std::pair<int, std::uint32_t>> words;
        std::string refusal;  // the report's own refusal and the line that follows it
        std::string run;      // the first line of the run's finding on the same value
    };
    const Own cases[] = {
        {"water depth 0", {{446, real_word(0.0f)}},
         " ++> Water depth must be positive for the wave report\n     Water depth (page 1, item 4).\n",
         " ++> Fatal Warning: The water depth is nonpositive."},
        {"one wave period", {{167, 1u}},
         " ++> At least two wave periods are needed for the wave spectra\n"
         "     Number of wave periods (page 11, item 1).\n",
         " ++> Fatal Warning: Wave period array problem. Check for:"},
        {"a swell of 60 s, off the periods 5 to 20 s",
         {{174, 1u}, {451, real_word(2.0f)}, {452, real_word(60.0f)}},
         " ++> Swell outside wave period range\n"
         "     Swell period (page 13, item 7) and wave periods (page 11, item 2).\n",
         " ++> Fatal Warning: Swell period (page 13, item 7) lies off the table of wave periods"},
        {"a swell-type sea of 60 s, off the periods", {{164, 0u}, {436, real_word(60.0f)}},
         " ++> Wave peak period outside wave period range\n"
         "     Peak period (page 12, item 7) and wave periods (page 11, item 2).\n",
         " ++> Fatal Warning: Peak period (page 12, item 7) lies off the table of wave periods"},
    };
    for (const Own& c : cases) {
        SCOPED_TRACE(c.what);
        testing::ScratchDir dir;
        copy_sample();
        edit_on_disk(c.words);
        const ProgramResult report = run_brevant("M\nL\n6\n\n2\n", 120);
        EXPECT_EQ(report.status, 0) << report.err;
        const std::string shown = findings_after(report.out, kPagePrompt);
        EXPECT_EQ(testing::finding_at(shown, c.refusal.substr(0, c.refusal.find('\n'))), c.refusal) << shown;
        EXPECT_EQ(testing::count_of(shown, " ++>"), 1u) << shown;
        EXPECT_FALSE(std::filesystem::exists("WAVEOUT.stxt"));

        const ProgramResult run = run_brevant("E\n\n4\n", 120);
        EXPECT_EQ(run.status, 1) << run.err;
        const std::string finding = testing::finding_at(testing::file_bytes("Diagnostics.stxt"), c.run);
        const std::string place = c.refusal.substr(c.refusal.find('\n') + 1);
        if (testing::places_in(c.run).empty()) {
            EXPECT_TRUE(finding.ends_with("\n" + place)) << finding;
        } else {
            EXPECT_EQ(testing::places_in(finding), testing::places_in(place)) << finding;
        }
    }
}

}  // namespace
}  // namespace brevant::e2e
