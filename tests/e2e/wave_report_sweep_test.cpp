// The sweep of the wave words (tests/wave_sweep_cells.h) through the wave report, End of Session
// item 6, in the process: each cell is either refused by name (a finding of the checks before the
// run, or one of the report's own messages) or writes a report with no NaN or Infinity field; a
// report held back by its guard on such fields is no refusal by name. A cell the checks before the
// run refuse is refused by item 6 too, unless every finding of the checks is about what the report
// does not compute with. A row per word (or value of the spectrum file), its eight values on the
// metric and the English reference ship.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "edlib/editor_driver.h"
#include "sysutl/program_end.h"
#include "sysutl/units.h"
#include "test_support.h"
#include "wave_sweep_cells.h"

namespace brevant {
namespace {

// The lines " ++> Fatal Warning: ..." of a screen, each without its head.
std::vector<std::string> fatal_findings(const std::string& screen) {
    const std::string head = " ++> Fatal Warning: ";
    std::vector<std::string> found;
    std::istringstream lines(screen);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with(head)) found.push_back(line.substr(head.size()));
    return found;
}

// A session that meets the end of its answers says so on standard error: kept from the test's output.
class QuietStandardError {
public:
    QuietStandardError() : kept_(std::cerr.rdbuf(said_.rdbuf())) {}
    ~QuietStandardError() { std::cerr.rdbuf(kept_); }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    std::ostringstream said_;
    std::streambuf* kept_;
};

// The findings of the checks before the run on the case in the current folder, executed as a user
// does it ("E", Return past the warnings, 4): none when the run would start (it is not run here).
std::vector<std::string> checks_before_the_run() {
    reset_program_state();
    for (Int unit : {SCREEN_UNIT, SILENT_UNIT, PRINTER_UNIT, Int{0}}) capture_unit(unit);
    bind_keyboard("E\n\n4\n");
    const QuietStandardError quiet;
    bool started = false;
    try {
        BREVED();
        started = true;
    } catch (const ProgramEnd&) {
    }
    const std::string screen = captured(SCREEN_UNIT);
    reset_program_state();
    return started ? std::vector<std::string>{} : fatal_findings(screen);
}

// What item 6 made of the case in the current folder, chosen as a user does it ("M", "L", 6, and
// Return at its pause or at a question of the spectra).
struct ItemSix {
    std::string shown;            // the screen from the End of Session page on
    bool written = false;         // "WAVEOUT.stxt" stands
    long long non_finite = 0;     // its NaN and Infinity fields
};

ItemSix item_six() {
    reset_program_state();
    for (Int unit : {SCREEN_UNIT, SILENT_UNIT, PRINTER_UNIT, Int{0}}) capture_unit(unit);
    bind_keyboard("M\nL\n6\n\n");
    const QuietStandardError quiet;
    try {
        BREVED();
    } catch (const ProgramEnd&) {
    }
    const std::string screen = captured(SCREEN_UNIT);
    reset_program_state();
    ItemSix o;
    const auto page = screen.find("Page 17: End of Session");
    o.shown = page == std::string::npos ? screen : screen.substr(page);
    o.written = std::filesystem::exists("WAVEOUT.stxt");
    if (o.written) o.non_finite = testing::non_finite_words(testing::file_bytes("WAVEOUT.stxt"));
    return o;
}

// The report's own refusals, each naming what it cannot take.
const std::vector<std::string>& own_refusals() {
    static const std::vector<std::string> own = {
        " ++> Water depth must be positive for the wave report",
        " ++> Wave periods must be positive for the wave report",
        " ++> At least two wave periods are needed for the wave spectra",
        " ++> Wave peak period outside wave period range",
        " ++> Swell outside wave period range",
        " ++> Number of Ochi-Hubble wave components (page 12, item 5) must be 1 to 4",
        " ++> JONSWAP integral of the sea (page 12, items 8 to 10) does not converge",
        " ++> JONSWAP integral of the swell (page 13, items 8 to 10) does not converge",
    };
    return own;
}

bool refused_by_name(const std::string& shown) {
    if (shown.find("\n ++> Fatal Warning: ") != std::string::npos) return true;
    for (const std::string& message : own_refusals())
        if (shown.find("\n" + message + "\n") != std::string::npos) return true;
    return false;
}

// Findings of the checks before the run about words the report does not compute with, in the rows
// of those words: item 6 writes the report of such a cell where it computes it finite.
struct NotTheReports {
    const char* row;      // a part of the row's name
    const char* finding;  // the start of the finding, after " ++> Fatal Warning: "
};
const NotTheReports kNotTheReports[] = {
    // The report gives the first direction of the sea alone.
    {"page 12 item 4 Ochi-Hubble heading 2", "Angular array (page 15, item 19) is not a finite number."},
    // A long-crested sea: the report shows no spreading and computes none.
    {"page 12 item 21 spreading power, long-crested", "Power of cosine in spreading factor (page 12, item 21)"},
    // The report gives the swell's own direction, locked or not.
    {"page 13 item 3 swell lock", "Swell heading lock (page 13, item 3)"},
    // The second swell is no part of the report.
    {"second swell", ""},
};

bool about_what_the_report_does_not_compute(const std::string& row, const std::string& finding) {
    for (const NotTheReports& n : kNotTheReports)
        if (row.find(n.row) != std::string::npos && finding.starts_with(n.finding)) return true;
    return false;
}

class WaveReportSweep : public ::testing::TestWithParam<std::string> {};

TEST_P(WaveReportSweep, EachValueIsRefusedByNameOrReportedFinite) {
    testing::ScratchDir dir;
    for (const testing::WaveSweepCell& cell : testing::wave_sweep_cells()) {
        if (cell.group != GetParam()) continue;
        SCOPED_TRACE(cell.what);
        testing::clear_wave_sweep_folder(dir.path());
        testing::put_wave_sweep_case(cell);
        const std::vector<std::string> checks = checks_before_the_run();
        testing::clear_wave_sweep_folder(dir.path());
        testing::put_wave_sweep_case(cell);
        const ItemSix o = item_six();
        EXPECT_EQ(o.shown.find(" report fields are NaN or Infinity"), std::string::npos) << o.shown;
        if (o.written) {
            EXPECT_EQ(o.non_finite, 0);
            EXPECT_FALSE(refused_by_name(o.shown)) << o.shown;
            for (const std::string& finding : checks)
                EXPECT_TRUE(about_what_the_report_does_not_compute(cell.group, finding))
                    << "the checks refuse the case, item 6 reports it: " << finding;
        } else {
            EXPECT_TRUE(refused_by_name(o.shown)) << o.shown;
        }
    }
}

// The reference ship of each row as it stands gives its report, every field finite, with no
// finding: the sweep's refusals are the swept word's.
TEST(WaveReportSweepCases, EachRowsCaseIsReported) {
    testing::ScratchDir dir;
    for (const auto& w : testing::wave_sweep::words()) {
        for (testing::SweepUnits u : {testing::SweepUnits::metric, testing::SweepUnits::english}) {
            const testing::WaveSweepCell cell = testing::wave_sweep_row_case_cell(w, u);
            SCOPED_TRACE(cell.what);
            testing::clear_wave_sweep_folder(dir.path());
            testing::put_wave_sweep_case(cell);
            const ItemSix o = item_six();
            EXPECT_TRUE(o.written) << o.shown;
            EXPECT_EQ(o.non_finite, 0);
            EXPECT_EQ(o.shown.find(" ++> "), std::string::npos) << o.shown;
        }
    }
}

std::string row_name(const ::testing::TestParamInfo<std::string>& info) { return testing::wave_sweep_test_name(info.param); }

INSTANTIATE_TEST_SUITE_P(Rows, WaveReportSweep, ::testing::ValuesIn(testing::wave_sweep_groups()), row_name);

}  // namespace
}  // namespace brevant
