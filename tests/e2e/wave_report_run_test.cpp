// Whole-program runs of the wave report from the End of Session page: the report file is written,
// the page comes back, and the saved case is the one the session edited, word for word.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <iomanip>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "e2e/reference/reference_cases.h"
#include "e2e_support.h"
#include "test_support.h"

namespace brevant::e2e {
namespace {

TEST(WaveReportRun, KinematicsReportLeavesTheSavedCaseAsWithoutIt) {
    std::string plain;
    {
        testing::ScratchDir dir;
        const ProgramResult r = run_brevant("C\n4\n300\nJ11\n4\n10\nL\n1\n");
        ASSERT_EQ(r.status, 0) << r.err;
        plain = file_bytes("BREVDAT");
    }
    testing::ScratchDir dir;
    const ProgramResult r = run_brevant("C\n4\n300\nJ11\n4\n10\nL\n6\n1\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(files_here(), (Files{"BREVDAT", "LOWDAT", "WAVEOUT.stxt"}));
    EXPECT_NE(r.out.find("\n >>> Outputting wave kinematics data...\n\n"), std::string::npos);
    const std::string report = file_bytes("WAVEOUT.stxt");
    EXPECT_EQ(count_of(report, "\n     5.00     127.93      14.07      25.59      12.79    0.491E-01     1.257\n"), 1u);
    EXPECT_EQ(count_of(report, "\n     8.00     327.49       5.50      40.94      20.47    0.192E-01      .785\n"), 1u);
    EXPECT_EQ(file_bytes("BREVDAT"), plain);
}

TEST(WaveReportRun, PiersonMoskowitzSwellReportKeepsTheTypedPeriod) {
    testing::ScratchDir dir;
    const ProgramResult r = run_brevant("C\n4\n300\nJ13\n1\n2\n2\n6\n12\n7\n14\nL\n6\n1\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string report = file_bytes("WAVEOUT.stxt");
    EXPECT_EQ(count_of(report, "\n     Swell Spectral Type --  Pierson-Moskowitz            \n"), 2u);
    EXPECT_EQ(count_of(report, "\n          Swell period .........................      9.57 seconds         \n"), 2u);
    const WordFile f("BREVDAT");
    EXPECT_EQ(f.integer(190), 1);     // SWLTYP
    EXPECT_EQ(f.real(451), 12.0f);    // SWELHT
    EXPECT_EQ(f.real(452), 14.0f);    // SWELPD, as typed
}

TEST(WaveReportRun, SwellOutsideThePeriodsReturnsToTheEndOfSessionPage) {
    testing::ScratchDir dir;
    // A swell of 3 ft and 4 s on the default periods 5 to 19.5: the message, a pause, the page
    // again; "1" then saves as usual. The report could not be finished: none is left.
    const ProgramResult r = run_brevant("C\n4\n300\nJ13\n1\n6\n3\n7\n4\nL\n6\n\n1\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\n ++> Swell outside wave period range\n"
                         "     Swell period (page 13, item 7) and wave periods (page 11, item 2).\n \n"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(files_here(), (Files{"BREVDAT", "LOWDAT"}));
    const WordFile f("BREVDAT");
    EXPECT_EQ(f.real(452), 4.0f);
    EXPECT_EQ(f.integer(174), 1);
}

// A report and the run's findings that item 6 must give for the sample ship's sea edited on the
// pages: the report written before from the sample as it was stays whole, no cut report takes its
// place and no temporary is left, the page comes back, and each finding is the one that a silent
// run of the same edits writes in "Diagnostics.stxt".
struct RefusedEdits {
    const char* edits;                  // answers from page 1 to the last page
    std::vector<std::string> findings;  // the first line of each finding item 6 gives, in order
};

void expect_refused_as_the_run_refuses(const RefusedEdits& c) {
    testing::ScratchDir dir;
    copy_sample();
    const ProgramResult first = run_brevant("M\nL\n6\n2\n");
    ASSERT_EQ(first.status, 0) << first.err;
    const std::string earlier = file_bytes("WAVEOUT.stxt");
    ASSERT_NE(earlier.find("Irregular Wave Group Spectral Values"), std::string::npos);

    const ProgramResult r = run_brevant(std::string("M\n") + c.edits + "L\n6\n\n2\n\n", 60);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto item6 = r.out.rfind("Enter number of selection", r.out.find(c.findings.front()));
    ASSERT_NE(item6, std::string::npos) << r.out;
    const std::string shown = r.out.substr(item6, r.out.find("Press <RETURN>", item6) - item6);
    EXPECT_EQ(shown.find(" ++> JONSWAP integral"), std::string::npos) << shown;  // the report's own word
    EXPECT_NE(r.out.find("End of Session", item6), std::string::npos);
    EXPECT_EQ(file_bytes("WAVEOUT.stxt"), earlier);
    EXPECT_FALSE(std::filesystem::exists("WAVEOUT.stxt.brvtmp"));

    // The same edits run silently: the checks before the run give the same lines.
    testing::ScratchDir silent;
    copy_sample();
    run_brevant(std::string("M\n") + c.edits + "L\n4\n", 60);
    const std::string diagnostics = file_bytes("Diagnostics.stxt");
    std::size_t previous = 0;
    for (const std::string& head : c.findings) {
        SCOPED_TRACE(head);
        const std::string at_item6 = testing::finding_at(shown, head);
        ASSERT_FALSE(at_item6.empty()) << shown;
        EXPECT_EQ(at_item6, testing::finding_at(diagnostics, head)) << diagnostics;
        const auto here = shown.find(head);
        EXPECT_GT(here, previous);  // in the run's order
        previous = here;
    }
    // No other finding than these.
    EXPECT_EQ(count_of(shown, " ++>"), c.findings.size()) << shown;
}

// The reference ship (metres or feet) in water of DEPTH with its current of KNOTS from
// CURRENT_HEADING, the sea and the swell on or off, the sea's heading SEA_HEADING and the swell's
// SWELL_HEADING:
// item 6 and the silent run take the depth alike. Refused: item 6 gives the run's finding on the
// depth, writes no report, an earlier one stays whole and the page comes back; the silent run is
// refused with that finding. Taken: item 6 writes its report, every field finite, and the run
// runs to its end, its report every field finite. (Where the depth is refused, a run without the
// check stops in the drift of the waves on " >>> IER = 2 in WAVVEC": the search in the current gives
// an infinite wave number, whose intrinsic frequency the dispersion solver cannot take.)
struct DepthInCurrent {
    reference::Units units;
    float depth;  // word 446, m or ft
    bool refused;
    float knots = 1.0f;              // word 458
    float current_heading = 180.0f;  // word 457
    bool sea = true;                 // word 172
    bool swell = true;               // word 174
    float sea_heading = 180.0f;      // word 714
    float swell_heading = 180.0f;    // word 453
};

void expect_depth_taken_as_the_run_takes_it(const DepthInCurrent& c) {
    std::ostringstream what;
    what << std::setprecision(9) << c.depth << (c.units == reference::Units::english ? " ft, " : " m, ") << c.knots
         << " knots from " << c.current_heading << (c.sea ? ", sea" : "") << (c.swell ? ", swell" : "")
         << ", the sea's heading " << c.sea_heading << ", the swell's " << c.swell_heading;
    SCOPED_TRACE(what.str());
    const std::string finding = " ++> Fatal Warning: Water depth (page 1, item 4) is too large for the wave numbers\n"
                                "     in the current (page 10, item 1) to compute.\n";
    const std::string earlier = " an earlier, whole wave report\n";
    testing::ScratchDir dir;
    reference::write_reference_ship({.units = c.units});
    edit_on_disk({{446, real_word(c.depth)},
                  {458, real_word(c.knots)},
                  {457, real_word(c.current_heading)},
                  {172, c.sea ? 1u : 0u},
                  {174, c.swell ? 1u : 0u},
                  {714, real_word(c.sea_heading)},
                  {453, real_word(c.swell_heading)}});
    put_file("WAVEOUT.stxt", earlier);
    // Item 6, Return at its pause where it refuses, then item 2 leaves the case untouched.
    const ProgramResult item6 = run_brevant(c.refused ? "M\nL\n6\n\n2\n" : "M\nL\n6\n2\n", 60);
    EXPECT_EQ(item6.status, 0) << item6.err;
    const auto page = item6.out.find("Page 17: End of Session");
    ASSERT_NE(page, std::string::npos) << item6.out;
    const std::string shown = item6.out.substr(page);
    EXPECT_FALSE(std::filesystem::exists("WAVEOUT.stxt.brvtmp"));
    if (c.refused) {
        EXPECT_NE(shown.find("\n" + finding), std::string::npos) << shown;
        EXPECT_EQ(count_of(shown, " ++>"), 1u) << shown;
        EXPECT_NE(shown.find("Page 17: End of Session", shown.find(finding)), std::string::npos) << shown;
        EXPECT_TRUE(file_bytes("WAVEOUT.stxt") == earlier) << "the earlier report was not kept whole";
    } else {
        EXPECT_EQ(shown.find(" ++>"), std::string::npos) << shown;
        const std::string report = file_bytes("WAVEOUT.stxt");
        EXPECT_NE(report.find("REGULAR WAVE KINEMATICS SUMMARY"), std::string::npos);
        EXPECT_EQ(testing::non_finite_words(report), 0);
    }

    // "E" at the title, Return past the warnings, 4: the silent run.
    const ProgramResult run = run_brevant("E\n\n4\n", 60);
    const std::string diagnostics = file_bytes("Diagnostics.stxt");
    if (c.refused) {
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(diagnostics.find("\n" + finding), std::string::npos) << diagnostics;
        EXPECT_FALSE(std::filesystem::exists("BREVOUT.stxt"));
    } else {
        EXPECT_EQ(run.status, 0) << diagnostics;
        EXPECT_EQ(diagnostics.find("Fatal"), std::string::npos) << diagnostics;
        ASSERT_TRUE(std::filesystem::exists("BREVOUT.stxt"));
        EXPECT_EQ(testing::non_finite_words(file_bytes("BREVOUT.stxt")), 0);
    }
}

// The reference ship in its current of 1 knot, its water depth one float on either side of the
// depth beyond which its shortest period (3 s) has no wave number in the current, in metres and in
// feet. Beyond it, item 6 refuses the depth with the run's own finding: no report is written, an
// earlier one stays whole, and the page comes back; the silent run is refused with that finding.
// At the float below it, item 6 writes its report, every field finite, and the run runs.
TEST(WaveReportRun, AWaterDepthTooLargeForTheWaveNumbersInTheCurrentIsRefusedAsTheRunRefusesIt) {
    const DepthInCurrent cases[] = {
        {reference::Units::metric, 3.47226892e37f, true},
        {reference::Units::metric, 3.4722687e37f, false},
        {reference::Units::english, 1.0583552e37f, true},
        {reference::Units::english, 1.05835515e37f, false},
    };
    for (const DepthInCurrent& c : cases) expect_depth_taken_as_the_run_takes_it(c);
}

// The drift of the waves takes their wave number in the current where the current along them is at
// least 0.0001 (m/s or ft/s), and the one without current below. The search of the wave number in
// the current brackets it up to w h / |U| (U along the waves): past about FLT_MAX |U| / w of depth
// that bracket leaves single precision, and past FLT_MAX / g so does g h whatever the current.
// 0.001 knot is 0.0005 m/s along the reference ship's waves: refused beyond its bracket's edge at
// 3 s (8.354e34 m) and at the edge of g h; 0.0001 knot is 0.00005 m/s, whose waves take the wave
// number without current at any depth, but 0.00017 ft/s in the same case in feet, refused beyond
// its bracket's edge (2.741e34 ft).
TEST(WaveReportRun, TheDepthIsRefusedOnlyWhereTheCurrentAlongTheWavesTakesTheirWaveNumbers) {
    const DepthInCurrent cases[] = {
        {reference::Units::metric, 3.47226892e37f, true, 0.001f},
        {reference::Units::metric, 8.35435423e34f, true, 0.001f},
        {reference::Units::metric, 8.35435324e34f, false, 0.001f},
        {reference::Units::metric, 3.47226892e37f, false, 0.0001f},
        {reference::Units::english, 3.47226892e37f, true, 0.0001f},
        {reference::Units::english, 2.7409171e34f, true, 0.0001f},
        {reference::Units::english, 2.74091685e34f, false, 0.0001f},
    };
    for (const DepthInCurrent& c : cases) expect_depth_taken_as_the_run_takes_it(c);
}

// Each wave system on asks the wave numbers in the current at its own heading: the sea at the
// sea's, the swell at the swell's, and with neither on the regular waves of the drift tables at 180.
// Two currents tell the headings apart below the edge of g h. One of 0.1 knot along the waves is
// refused beyond its bracket's edge at 3 s (8.354e36 m); across them it would be no current for
// their wave numbers. One of 3 knots against waves of 3 s blocks them (4 w |U| / g above 1): the
// search doubles its bracket twenty times before it gives the waves up, and the doubled bracket
// leaves single precision from about FLT_MAX |U| / (2^20 w), 2.39e32 m; the same current along the
// waves has a root in its first bracket and is taken there.
TEST(WaveReportRun, EachWaveSystemTakesTheCurrentAtItsOwnHeading) {
    const auto metric = reference::Units::metric;
    const DepthInCurrent cases[] = {
        // Neither sea nor swell: the regular waves from 180, the current from 180 along them or
        // from 0 against them.
        {metric, 2.39019973e32f, false, 3.0f, 180.0f, false, false},
        {metric, 2.39019973e32f, true, 3.0f, 0.0f, false, false},
        {metric, 2.39019954e32f, false, 3.0f, 0.0f, false, false},
        {metric, 8.35435431e36f, true, 0.1f, 180.0f, false, false},
        {metric, 8.35435367e36f, false, 0.1f, 180.0f, false, false},
        // A sea alone from 0, the current from 0 along it.
        {metric, 2.39019973e32f, false, 3.0f, 0.0f, true, false, 0.0f},
        // A swell alone from 180: the heading of the sea, which is off, counts for nothing.
        {metric, 2.39019973e32f, false, 3.0f, 180.0f, false, true, 0.0f},
        {metric, 8.35435431e36f, true, 0.1f, 180.0f, false, true, 90.0f},
        // A swell alone from 0 against the current from 180: refused at its own heading, where the
        // heading of no system on (180) would take the current along the waves.
        {metric, 2.39019973e32f, true, 3.0f, 180.0f, false, true, 180.0f, 0.0f},
    };
    for (const DepthInCurrent& c : cases) expect_depth_taken_as_the_run_takes_it(c);
}

// Every period of the table asks its wave number in the current, the shortest the first to fail: a
// current of 0.1 knot along the reference ship's waves is refused from 8.35435431e36 m on, where
// 3 s, its first period, has no bracket, although 3.5 s has one up to 9.7467468e36 m.
TEST(WaveReportRun, TheShortestPeriodDecidesTheDepthOfASlowCurrent) {
    const DepthInCurrent cases[] = {
        {reference::Units::metric, 8.35435431e36f, true, 0.1f},
        {reference::Units::metric, 9.0e36f, true, 0.1f},
        {reference::Units::metric, 8.35435367e36f, false, 0.1f},
    };
    for (const DepthInCurrent& c : cases) expect_depth_taken_as_the_run_takes_it(c);
}

// A case the run refuses both for its period table and for its depth in the current (periods from
// 1 s in water of 3.4e38 m): item 6 gives both of the run's findings, each as the silent run writes
// it in "Diagnostics.stxt" and in the run's order, with its own on the characteristic slope, and
// writes nothing.
TEST(WaveReportRun, ThePeriodTableAndTheDepthInTheCurrentAreRefusedInTheRunsOrder) {
    std::vector<std::pair<int, std::uint32_t>> words = {{446, real_word(3.4e38f)}};
    for (int i = 1; i <= 55; ++i) words.push_back({317 + i, real_word(1.0f + 0.5f * static_cast<float>(i - 1))});
    const std::vector<std::string> heads = {
        " ++> Fatal Warning: Table of wave periods (page 11, item 2) holds a period too short to compute",
        " ++> Fatal Warning: Water depth (page 1, item 4) is too large for the wave numbers"};
    const std::string earlier = " an earlier, whole wave report\n";

    testing::ScratchDir dir;
    reference::write_reference_ship();
    edit_on_disk(words);
    put_file("WAVEOUT.stxt", earlier);
    const ProgramResult item6 = run_brevant("M\nL\n6\n\n2\n", 60);
    ASSERT_EQ(item6.status, 0) << item6.err;
    const auto first = item6.out.find("\n ++> Fatal Warning");
    ASSERT_NE(first, std::string::npos) << item6.out;
    const std::string shown = item6.out.substr(first, item6.out.find("Press <RETURN>", first) - first);
    EXPECT_EQ(file_bytes("WAVEOUT.stxt"), earlier);
    EXPECT_FALSE(std::filesystem::exists("WAVEOUT.stxt.brvtmp"));

    const ProgramResult run = run_brevant("E\n\n4\n", 60);
    EXPECT_EQ(run.status, 1);
    const std::string diagnostics = file_bytes("Diagnostics.stxt");
    std::vector<std::string> fatal;
    for (const std::string& line : testing::lines_of(diagnostics))
        if (line.starts_with(" ++> Fatal Warning")) fatal.push_back(line);
    ASSERT_EQ(fatal.size(), heads.size()) << diagnostics;
    std::size_t previous = 0;
    for (std::size_t i = 0; i < heads.size(); ++i) {
        SCOPED_TRACE(heads[i]);
        EXPECT_TRUE(fatal[i].starts_with(heads[i])) << diagnostics;  // the run's order
        const std::string at_item6 = testing::finding_at(shown, fatal[i]);
        ASSERT_FALSE(at_item6.empty()) << shown;
        EXPECT_EQ(at_item6, testing::finding_at(diagnostics, fatal[i]));
        const auto here = shown.find("\n" + fatal[i] + "\n");
        EXPECT_GE(here, previous) << shown;  // item 6 in the run's order
        previous = here;
    }
    // The report's own finding on the depth is the only other one.
    EXPECT_EQ(count_of(shown, " ++>"), heads.size() + 1) << shown;
    EXPECT_NE(shown.find("\n ++> Fatal Warning: Water depth (page 1, item 4) is too large for the wave report:\n"),
              std::string::npos) << shown;
}

// The sample ship's sea made a General JONSWAP with gamma 3.3 and its sigmas left at 0 wrote a
// report of NaN throughout; the run refuses sigma a, and so does item 6 now.
TEST(WaveReportRun, AGeneralJonswapSeaWithItsSigmasAtZeroIsRefusedAsTheRunRefusesIt) {
    expect_refused_as_the_run_refuses(
        {"J12\n2\n6\n8\n3.3\n", {" ++> Fatal Warning: JONSWAP sigma a shape parameter (page 12, item 9) is a value"}});
}

// With gamma left at 0 as well, item 6 said that the integral did not converge; the run says that
// gamma and sigma a are values the spectrum cannot compute with.
TEST(WaveReportRun, AGeneralJonswapSeaWithGammaAtZeroNamesGammaAndSigmaA) {
    expect_refused_as_the_run_refuses(
        {"J12\n2\n6\n",
         {" ++> Fatal Warning: JONSWAP gamma parameter (page 12, item 8) is a value",
          " ++> Fatal Warning: JONSWAP sigma a shape parameter (page 12, item 9) is a value"}});
}

// A shape whose normalising integral does not converge (a gamma far below a sea's, with the widths
// of a sea) is refused with the run's finding on the integral.
TEST(WaveReportRun, AGeneralJonswapSeaWhoseIntegralDoesNotConvergeIsRefusedAsTheRunRefusesIt) {
    expect_refused_as_the_run_refuses({"J12\n2\n6\n8\n.00001\n9\n.07\n10\n.09\n",
                                       {" ++> Fatal Warning: JONSWAP gamma parameter (page 12, item 8) and the sigmas"}});
}

// A regular wave height typed beyond what the run can compute with (the sample's regular wave is
// on every row of the kinematics) wrote a report of NaN and Infinity; item 6 gives the run's finding.
TEST(WaveReportRun, ARegularWaveHeightTheRunRefusesIsRefusedAsTheRunRefusesIt) {
    expect_refused_as_the_run_refuses(
        {"J11\n4\n3e38\n", {" ++> Fatal Warning: Regular wave height or slope (page 11, item 4) is too large to compute"}});
}

// A sea of the swell type whose bandwidth is typed 0 divides by it in its spectrum. Where no check
// before the run refuses it by name, item 6 computes the report, finds fields of NaN or Infinity in
// it and writes nothing: the earlier report stays whole, the screen gives the count and the page of
// the first, and the End of Session page comes back, where item 1 saves the edits.
TEST(WaveReportRun, AReportThatWouldHoldNaNIsNotWrittenAndTheSessionGoesOn) {
    testing::ScratchDir dir;
    copy_sample();
    ASSERT_EQ(run_brevant("M\nL\n6\n2\n").status, 0);
    const std::string earlier = file_bytes("WAVEOUT.stxt");
    // Page 12, item 2, choice 1: the swell-type spectrum; item 8: its bandwidth.
    const ProgramResult r = run_brevant("M\nJ12\n2\n1\n8\n0\nL\n6\n\n1\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto item6 = r.out.rfind("Enter number of selection", r.out.rfind("Press <RETURN> to continue"));
    ASSERT_NE(item6, std::string::npos) << r.out;
    const std::string shown = r.out.substr(item6);
    EXPECT_EQ(file_bytes("WAVEOUT.stxt"), earlier);
    EXPECT_FALSE(std::filesystem::exists("WAVEOUT.stxt.brvtmp"));
    EXPECT_NE(shown.find("****  Page 17: End of Session  ****"), std::string::npos) << shown;
    // Once the checks before the run refuse such a bandwidth, item 6 gives their finding instead.
    if (shown.find(" ++> Fatal Warning: ") == std::string::npos) {
        const std::regex guard(
            "\n \\+\\+> ([0-9]+) report fields are NaN or Infinity \\(the first in section Irregular Wave Spectral Values\\):\n"
            "     the case holds values the wave report cannot use; \"WAVEOUT\\.stxt\" is not written\\.\n \n Press <RETURN>");
        std::smatch found;
        ASSERT_TRUE(std::regex_search(shown, found, guard)) << shown;
        EXPECT_GT(std::stoll(found[1]), 0);
        EXPECT_NE(shown.find(" >>> Outputting wave kinematics data...\n"), std::string::npos) << shown;
    }
    const WordFile f("BREVDAT");
    EXPECT_EQ(f.integer(164), 0);    // WAVTYP
    EXPECT_EQ(f.real(488), 0.0f);    // WAVWID
}

// The same sea with widths that the run takes: the report is written, every number finite.
TEST(WaveReportRun, AGeneralJonswapSeaTheRunTakesIsReported) {
    testing::ScratchDir dir;
    copy_sample();
    const ProgramResult r = run_brevant("M\nJ12\n2\n6\n8\n3.3\n9\n.07\n10\n.09\nL\n6\n2\n\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.find("Fatal Warning"), std::string::npos) << r.out;
    const std::string report = file_bytes("WAVEOUT.stxt");
    EXPECT_EQ(count_of(report, "\n     Wave Spectral Type -- General JONSWAP"), 2u);
    EXPECT_EQ(testing::non_finite_words(report), 0);
}

// A sea of the user's spectrum file whose frequencies do not cover the periods asks whether to
// extrapolate. "A" there abandons the report and gives the End of Session page back with the edits
// (it used to end the program with them unsaved); Return extrapolates and writes the report.
TEST(WaveReportRun, AbortAtTheQuestionOfAUserSpectrumGivesThePageBackWithTheEdits) {
    struct Case {
        const char* answer;  // at the question
        bool written;        // the report is written
    };
    for (const Case& c : {Case{"A", false}, Case{"", true}}) {
        SCOPED_TRACE(c.answer);
        testing::ScratchDir dir;
        copy_sample();
        put_file("WAVSPEC.txt", "3\n0.5 1\n0.7 2\n0.9 1\n");
        // Page 12, item 2, choice 8: the sea of "WAVSPEC.txt"; then item 1 saves the edit.
        const ProgramResult r = run_brevant(std::string("M\nJ12\n2\n8\nL\n6\n") + c.answer + "\n1\n");
        ASSERT_EQ(r.status, 0) << r.err;
        const auto question = r.out.find(" ++> Warning: Frequency outside user-supplied wave spectrum");
        ASSERT_NE(question, std::string::npos) << r.out;
        EXPECT_NE(r.out.find("****  Page 17: End of Session  ****", question), std::string::npos);
        EXPECT_EQ(std::filesystem::exists("WAVEOUT.stxt"), c.written);
        EXPECT_FALSE(std::filesystem::exists("WAVEOUT.stxt.brvtmp"));
        if (c.written) {
            EXPECT_EQ(testing::non_finite_words(file_bytes("WAVEOUT.stxt")), 0);
        }
        EXPECT_EQ(WordFile("BREVDAT").integer(164), 7);  // the edit was kept and saved
    }
}

}  // namespace
}  // namespace brevant::e2e
