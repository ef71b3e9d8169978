// Pre-run consistency warnings: a consistent case stays quiet; each inconsistency gives its message
// once and counts it as a warning or a fatal warning.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "records/coefficient_image.h"
#include "edlib/consistency_warnings.h"
#include "records/data_image.h"
#include "edlib/members/member_table.h"
#include "numeric/wave_number.h"
#include "pre_run_case.h"
#include "test_support.h"

namespace brevant {
namespace {

using testing::ConsoleTest;

// The whole screen of the period-table finding for a case with irregular waves, from its leading
// empty line to the line naming page 11, item 2. UnevenPeriodsWithIrregularWaves compares the
// screen with it character for character, so any change of wording, indentation or empty lines in
// the finding must be made here too.
constexpr const char* kPeriodMessage =
    "\n"
    " ++> Fatal Warning: Wave period array problem. Check for:\n"
    "                  - Unequal RAO period intervals.\n"
    "                  - A nonpositive wave period.\n"
    "                  - A period array of only one value.\n"
    "\n"
    "     Either deselect random wave option, or go back to the\n"
    "     RAO period table and correct the problem.\n"
    "     Wave periods (page 11, item 2).\n";

// Each hex digit is one field. The rows below vary the fields digit by digit: 0x222 puts model 2
// in all three, and 0x611 differs from this value only in its highest digit.
constexpr Int kAllOnes = 0x111;  // model 1 in the fields of Cx, Cy and Cz

// A metric ship of displacement 1000 in water 100 deep, one irregular sea of height 4 and period
// 10 with the regular wave at height 4 / sqrt(2), evenly spaced periods, written by this program.
void consistent_case() {
    // Every base of the tables below starts here, so each row begins from zeroed images and
    // nothing set by an earlier row survives into the next.
    reset_images();
    Tpcm& t = TPCM;
    // Creator 16 is this program's single-vessel data. The rows switch it to 3 or 5 (vessel-only
    // types, for which wind, shadowing or storm duration go unchecked), to 12 (whose legacy flags
    // and spar/semi mix are checked) or to 14 (no GM checks) to show findings that depend on it.
    t.SIMTYP = 16;
    t.NUNTS = 1;
    // Findings are written to the unit named here. MessagesGoToTheEditorUnit moves it to
    // SILENT_UNIT, with LCOPY 0, and then finds the screen empty.
    t.EDUNIT = SCREEN_UNIT;
    t.IUNIT = 1;
    t.LCOPY = 1;
    // Vessel type 1 is a ship: its length and beam may differ, and SEMI_LIKE is cleared for it.
    // Types 3 and 4, the member-built hull and the disc, are set by the member and disc cases.
    t.VESTYP = 1;
    t.DWATR = 1025.0f;
    t.DISPL = 1000.0f;
    t.DRAFT = 10.0f;
    t.AWP = 1500.0f;
    // Length 100 against beam 20 is fine for a ship. A disc needs the two equal to the last bit,
    // as the nextafter row of AsymmetricDiscNamesThePairThatDiffers shows.
    t.LWL = 100.0f;
    t.BWL = 20.0f;
    t.VKG = 5.0f;
    // The roll GM is 8 - 5 = 3 and the pitch GM is 120 - 5 = 115, both positive. The rows set VKMT
    // to VKG for a GM of 0, and VKML to 4 for a GM of 4 - 5 = -1.
    t.VKMT = 8.0f;
    t.VKML = 120.0f;
    t.PGYR = 25.0f;
    t.RGYR = 7.0f;
    t.YGYR = 25.0f;
    t.XWNDAR = 300.0f;
    t.YWNDAR = 1200.0f;
    t.WNDFAC = 1.0f;
    t.XCURAR = 200.0f;
    t.YCURAR = 1000.0f;
    // The depth of 100 lies above the draft of 10. A depth equal to the draft is already fatal, so
    // the draft must stay strictly below the depth.
    t.DEPTH = 100.0f;
    // A positive storm duration. A duration of 0 gives the finding that is worded as a warning yet
    // counted as fatal.
    t.DURATN = 3.0f;
    // Irregular waves are on. This turns on the check of the period table's spacing, and the sea's
    // height and period are judged.
    t.LRANDM = 1;
    t.NPARM = 1;
    // One sea of height 4 and peak period 10. A height of 0 gives both the irregular-sea fatal
    // finding and the height-discrepancy warning, since the regular height then matches no sea.
    t.SWHT(1) = 4.0f;
    t.SIGPD(1) = 10.0f;
    // Spectrum type 2 needs the peak period. The rows show types 1 (Pierson-Moskowitz), 7 (the
    // spectrum file) and 8 (the custom table) passing with a period of 0; type 9 is Ochi-Hubble.
    t.WAVTYP = 2;
    t.WAVWID = 0.1f;  // the widths of the swell-type spectrum a new case holds
    t.SWLWID = 0.1f;
    t.WNDTYP = 1;
    // With LSLPHT 0, SLPHT is read as a height: 2.828 is 4 / sqrt(2). The rows find 2.4 within the
    // bound and 2.3 beyond it. With LSLPHT 1, SLPHT holds a slope instead.
    t.LSLPHT = 0;
    t.SLPHT = 2.828f;
    // Four periods, 5, 6, 7 and 8, one second apart. Setting T(4) to 8.5 makes the last interval
    // 1.5 and the table uneven.
    t.NWP = 4;
    t.T(1) = 5.0f;
    t.T(2) = 6.0f;
    t.T(3) = 7.0f;
    t.T(4) = 8.0f;
    // The wave drift, wind and current model words, each with model 1 in every field. The user
    // wind table below is checked only while LWBARG chooses it, as the row with 0x555 shows.
    t.LWVCOF = kAllOnes;
    t.LWBARG = kAllOnes;
    t.LCBARG = kAllOnes;
    // Every drift factor is positive. A factor is judged only when the drift model in LWVCOF reads
    // it, so the rows pair each bad factor with a model that uses it.
    t.BOWFAC = 1.0f;
    t.VWDFAC = 1.0f;
    t.STRNFC = 1.25f;
    t.WVFCX = t.WVFCY = t.WVFCM = 1.0f;
    // The user wind and current tables the models above choose: two rows a half circle apart.
    Lowcof& c = LOWCOF;
    // Two rows, at 0 and 180, rise strictly as the table checks ask. With both rows at 0, as a new
    // case holds them, turning wind on is fatal.
    c.NUWNPT = c.NUCRPT = 2;
    c.UWNANG(1) = c.UCRANG(1) = 0.0f;
    c.UWNANG(2) = c.UCRANG(2) = 180.0f;
}

// Two-vessel data: the second vessel a copy of the first.
void two_vessel_case(Int creator) {
    // The second vessel's words are copies of the first's, so any difference between the vessels
    // in a row comes only from that row's change.
    consistent_case();
    Tpcm& t = TPCM;
    // The tests pass creator 10 or 13. With 10, only the second vessel's drift model is matched
    // against its type; with 13, the first vessel's model is matched as well.
    t.SIMTYP = creator;
    t.BVSTYP = t.VESTYP;
    t.BDISPL = t.DISPL;
    t.BDRAFT = t.DRAFT;
    t.BAWP = t.AWP;
    t.BLWL = t.LWL;
    t.BBWL = t.BWL;
    t.BVKG = t.VKG;
    t.BVKMT = t.VKMT;
    t.BVKML = t.VKML;
    t.BPGYR = t.PGYR;
    t.BRGYR = t.RGYR;
    t.BYGYR = t.YGYR;
    t.BXWNDA = t.XWNDAR;
    t.BYWNDA = t.YWNDAR;
    t.BWNDCF = t.WNDFAC;
    t.BXCURA = t.XCURAR;
    t.BYCURA = t.YCURAR;
    // The second vessel's drift model word is set to kAllOnes rather than copied; it equals the
    // first vessel's anyway.
    t.BWVCOF = kAllOnes;
    t.BBOWCF = t.BVWDFC = 1.0f;
    t.BSTRNC = 1.25f;
    t.BWVFCX = t.BWVFCY = t.BWVFCM = 1.0f;
}

// The first line of each message in the order written.
std::vector<std::string> headlines(const std::string& out) {
    // Only lines that start with " ++>" are kept, so each message gives just its first line, and
    // its indented lines are dropped. Lines are compared whole, so a constant that is only a
    // prefix of a longer first line would not match.
    std::vector<std::string> r;
    std::size_t pos = 0;
    while (pos < out.size()) {
        // A last line without a newline ends at the string's end; pos then passes the size, which
        // ends the loop.
        std::size_t end = out.find('\n', pos);
        if (end == std::string::npos) end = out.size();
        const std::string line = out.substr(pos, end - pos);
        // rfind from position 0 is a prefix test: it is true only when the line starts with the
        // head.
        if (line.rfind(" ++>", 0) == 0) r.push_back(line);
        pos = end + 1;
    }
    return r;
}

// ConsoleTest captures the units. The tests read what was written through screen(), silent() and
// captured(SCREEN_UNIT).
class ConsistencyWarningsTest : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        consistent_case();
        // The user files the models of a case can choose are there: no finding names them.
        testing::put_valid_user_files();
    }
    // As a member, the scratch folder is made when the fixture is constructed, before SetUp puts
    // the user files, and it lives as long as the fixture.
    testing::ScratchDir dir_;
    void TearDown() override {
        reset_images();
        ConsoleTest::TearDown();
    }
    // The two counters VESWRN adds to: warnings and fatal warnings. It keeps what they held, so
    // each test sets them before any call whose counts it checks.
    Int WARNEM = 0;
    Int FWARN = 0;
};

// Besides its findings, VESWRN clears words the case does not use: the suffix, the member-built
// flag of a ship, a second swell without a first, directions without speed, and the second and
// third external forces without AUXFRC. With nothing to report, it leaves the counters at 2 and 1.
TEST_F(ConsistencyWarningsTest, ConsistentCaseIsQuietAndNormalised) {
    Tpcm& t = TPCM;
    t.IVERS_SUFX = 3;
    t.SEMI_LIKE = 1;
    t.LSWEL2 = 1;     // no swell: no second swell either
    t.VGLDIR = 45.0f;  // no speed: no direction
    t.BVGLDR = 30.0f;
    t.AUXFRC = 0;
    t.AXFC2 = 1;
    t.AXFC3 = 1;
    WARNEM = 2;
    FWARN = 1;
    VESWRN(WARNEM, FWARN);
    EXPECT_EQ(screen(), "");
    EXPECT_EQ(WARNEM, 2);
    EXPECT_EQ(FWARN, 1);
    EXPECT_EQ(t.IVERS_SUFX, 0);
    EXPECT_EQ(t.SEMI_LIKE, 0);
    EXPECT_EQ(t.LSWEL2, 0);
    EXPECT_EQ(t.VGLDIR, 0.0f);
    EXPECT_EQ(t.BVGLDR, 0.0f);
    EXPECT_EQ(t.AXFC2, 0);
    EXPECT_EQ(t.AXFC3, 0);
}

// The third external force stays on only beside the second. With AXFC2 at 0 the third is cleared;
// with both on, both stay.
TEST_F(ConsistencyWarningsTest, ThirdExternalForceNeedsTheSecond) {
    TPCM.AUXFRC = 1;
    TPCM.AXFC2 = 0;
    TPCM.AXFC3 = 1;
    VESWRN(WARNEM, FWARN);
    EXPECT_EQ(TPCM.AXFC3, 0);
    TPCM.AXFC2 = 1;
    TPCM.AXFC3 = 1;
    VESWRN(WARNEM, FWARN);
    EXPECT_EQ(TPCM.AXFC2, 1);
    EXPECT_EQ(TPCM.AXFC3, 1);
}

TEST_F(ConsistencyWarningsTest, MemberBuiltFlagFollowsTheVesselType) {
    // Covers types 0 to 7. SEMI_LIKE is first put at 7, then recomputed from the type each time: 1
    // for types 3, 5 and 6, and 0 for the rest.
    for (Int type = 0; type <= 7; ++type) {
        TPCM.VESTYP = type;
        TPCM.SEMI_LIKE = 7;
        // Types 0 and 7 are findings of their own: the counts start afresh for each type.
        WARNEM = FWARN = 0;
        VESWRN(WARNEM, FWARN);
        EXPECT_EQ(TPCM.SEMI_LIKE, (type == 3 || type == 5 || type == 6) ? 1 : 0) << type;
    }
}

TEST_F(ConsistencyWarningsTest, UnevenPeriodsWithIrregularWaves) {
    // The intervals become 1, 1 and 1.5. The message is given once, whole, and counted only as
    // fatal.
    TPCM.T(4) = 8.5f;
    VESWRN(WARNEM, FWARN);
    EXPECT_EQ(screen(), kPeriodMessage);
    EXPECT_EQ(FWARN, 1);
    EXPECT_EQ(WARNEM, 0);
}

// The rows show the rules. Spacing is judged only with irregular waves or a swell. One period, or
// none, is a finding even without waves. The count may be at most 100.
TEST_F(ConsistencyWarningsTest, PeriodTableCases) {
    struct Case {
        const char* what;
        std::function<void()> set;
        bool reported;
    };
    const std::vector<Case> cases = {
        {"even periods", [] {}, false},
        {"uneven without waves", [] { TPCM.T(4) = 8.5f; TPCM.LRANDM = 0; }, false},
        {"uneven with swell only",
         [] {
             TPCM.T(4) = 8.5f;
             TPCM.LRANDM = 0;
             TPCM.LSWELL = 1;
             TPCM.SWELHT = 4.0f;
             TPCM.SWELPD = 10.0f;
         },
         true},
        {"one period, no waves", [] { TPCM.NWP = 1; TPCM.LRANDM = 0; }, true},
        {"no periods", [] { TPCM.NWP = 0; }, true},
        {"a negative period evenly spaced", [] {
             // Periods -2, -1, 0 and 1 are evenly spaced yet nonpositive, so they are reported.
             for (int i = 1; i <= 4; ++i) TPCM.T(i) = static_cast<Real>(i) - 3.0f;
         }, true},
        {"the first period alone is not tested", [] {
             // Periods 0, 1, 2 and 3: only T(1) is 0, and it passes, so the test for positive
             // periods starts at the second.
             for (int i = 1; i <= 4; ++i) TPCM.T(i) = static_cast<Real>(i) - 1.0f;
         }, false},
        {"a count beyond the table", [] {
             // A count of 500, past the table's 100 slots, is reported even though the first 100
             // periods are sound.
             TPCM.NWP = 500;
             for (int i = 1; i <= 100; ++i) TPCM.T(i) = static_cast<Real>(i);
         }, true},
        {"the whole table", [] {
             // A count of exactly 100 fills every slot evenly and passes.
             TPCM.NWP = 100;
             for (int i = 1; i <= 100; ++i) TPCM.T(i) = static_cast<Real>(i);
         }, false},
    };
    // Each row starts from the consistent case, with an empty screen and counts at 0. Only whether
    // the period finding appears is checked.
    for (const Case& c : cases) {
        consistent_case();
        clear_captured(SCREEN_UNIT);
        c.set();
        WARNEM = FWARN = 0;
        VESWRN(WARNEM, FWARN);
        EXPECT_EQ(screen().find("Wave period array problem") != std::string::npos, c.reported) << c.what;
    }
}

TEST_F(ConsistencyWarningsTest, StormDurationIsWordedAsAWarningButFatal) {
    // A duration of 0 is worded as a warning, yet it is counted in FWARN alone and leaves WARNEM
    // at 0.
    TPCM.DURATN = 0.0f;
    VESWRN(WARNEM, FWARN);
    EXPECT_EQ(screen(), "\n ++> Warning: Nonpositive storm duration detected.\n     Storm duration (word 450).\n");
    EXPECT_EQ(FWARN, 1);
    EXPECT_EQ(WARNEM, 0);
    // Data of a vessel-only type are not checked for it.
    clear_captured(SCREEN_UNIT);
    // Creator 5 is a vessel-only type, so the same zero duration then gives nothing.
    TPCM.SIMTYP = 5;
    VESWRN(WARNEM, FWARN);
    EXPECT_EQ(screen(), "");
}

TEST_F(ConsistencyWarningsTest, SeventhFindingPausesBeforeItIsCounted) {
    // With six warnings and one fatal warning already counted, the seventh finding asks for Return
    // before it is counted. The single answer given here is taken by that pause.
    answers("\n");
    TPCM.VFWD = 2.0f;
    TPCM.AUXVSH = 1;
    WARNEM = 6;
    FWARN = 1;
    VESWRN(WARNEM, FWARN);
    EXPECT_EQ(screen(),
              "\n"
              " ++> Warning: Nonzero forward speed with User-specified vessel RAOs.\n"
              " \n"
              " Press <RETURN> to continue: ");
    EXPECT_EQ(WARNEM, 7);
    EXPECT_EQ(FWARN, 1);
    // No answer is left, so the next read ends the program; this shows the pause read exactly one
    // line.
    EXPECT_THROW(read_keyboard_line(KBD_UNIT), ProgramEnd);  // the pause took its answer

    // Without a fatal warning counted there is no pause.
    clear_captured(SCREEN_UNIT);
    // With FWARN at 0, the eighth finding is written with no pause. The pause therefore needs a
    // fatal warning counted as well as the warning count.
    WARNEM = 7;
    FWARN = 0;
    VESWRN(WARNEM, FWARN);
    EXPECT_EQ(screen(), "\n ++> Warning: Nonzero forward speed with User-specified vessel RAOs.\n");
    EXPECT_EQ(WARNEM, 8);
}

TEST_F(ConsistencyWarningsTest, MessagesGoToTheEditorUnit) {
    TPCM.EDUNIT = SILENT_UNIT;
    TPCM.LCOPY = 0;
    // A depth of 0 gives two fatal findings: one for the depth itself, and one because the draft
    // of 10 exceeds it.
    TPCM.DEPTH = 0.0f;
    VESWRN(WARNEM, FWARN);
    EXPECT_EQ(screen(), "");
    EXPECT_EQ(silent(),
              "\n ++> Fatal Warning: The water depth is nonpositive.\n"
              "     Water depth (page 1, item 4).\n"
              "\n ++> Fatal Warning: A vessel draft exceeds water depth.\n"
              "     Draft (page 2, item 10) and water depth (page 1, item 4).\n");
    EXPECT_EQ(FWARN, 2);
}

// A row for run_cases: its change, the first line of each message it must give (in order), and the
// counts that one call makes from 0.
struct FindingCase {
    const char* what;
    std::function<void()> set;
    std::vector<std::string> lines;  // first line of each message, in order
    Int warnings;
    Int fatals;
};

// Each constant is a whole first line, as headlines returns it. run_cases compares whole lines,
// and message_lines and finding_at also look for whole lines, so rewrapping a message breaks
// these.
const char* const kFwd = " ++> Warning: Nonzero forward speed with User-specified vessel RAOs.";
const char* const kGmZero = " ++> Warning: A vessel GM is zero.";
const char* const kGmNeg = " ++> Warning: A vessel GM is negative.";
const char* const kGyr = " ++> Fatal Warning: A vessel gyradii is nonpositive.";
const char* const kWind = " ++> Warning: A wind area or coefficient is nonpositive.";
const char* const kCurrent = " ++> Warning: A current area or coefficient is nonpositive.";
const char* const kIrregular = " ++> Fatal Warning: Irregular wave specification problem. Check for:";
const char* const kHeights = " ++> Warning: discrepancy between regular and irregular wave heights.";
const char* const kSizes = " ++> Warning: A vessel beam, length, draft,";
const char* const kWaterplane = " ++> Fatal Warning: A vessel water plane area is nonpositive.";
const char* const kDraft = " ++> Fatal Warning: A vessel draft exceeds water depth.";
const char* const kDrift = " ++> Fatal Warning: A wave drift factor is nonpositive.";
const char* const kMismatch = " ++> Warning: Possible vessel type/wave drift force type mismatch.";
const char* const kAsym = " ++> Fatal Warning: Azimuthal ASSYMMETRY detected in vessel of";
const char* const kShadow = " ++> Warning: Nonpositive semisubmersible geometry & shadowing factors detected.";
const char* const kNoCrossing = " ++> Warning: No member crosses the waterline.";
const char* const kNoDisplacement = " ++> Fatal Warning: Vessel displacement (page 2, item 1) is not positive:";
const char* const kNoRollStability =
    " ++> Fatal Warning: Transverse metacentric height (page 2, item 2) is not";
const char* const kNoPitchStability =
    " ++> Fatal Warning: Longitudinal metacentric height (page 2, item 3) is not";

// BASE runs before each row, and the counters are local and start at 0, so counts never carry over
// between rows. The headlines are compared whole and in order, so an extra or a missing finding
// fails the row.
void run_cases(const std::vector<FindingCase>& cases, const std::function<void()>& base) {
    for (const FindingCase& c : cases) {
        base();
        clear_captured(SCREEN_UNIT);
        c.set();
        Int WARNEM = 0;
        Int FWARN = 0;
        VESWRN(WARNEM, FWARN);
        EXPECT_EQ(headlines(captured(SCREEN_UNIT)), c.lines) << c.what;
        EXPECT_EQ(WARNEM, c.warnings) << c.what;
        EXPECT_EQ(FWARN, c.fatals) << c.what;
    }
}

TEST_F(ConsistencyWarningsTest, SingleVesselFindings) {
    // The zero-GM row sets KMT equal to KG (5), and the negative-GM row sets KML to 4, below KG;
    // each gives a warning plus a fatal stability finding. A sea height of 0 also brings the
    // height discrepancy, since the regular height of 2.828 then matches no sea.
    const std::vector<FindingCase> cases = {
        {"speed with user RAOs", [] { TPCM.VFWD = 1.0f; TPCM.AUXVSH = 1; }, {kFwd}, 1, 0},
        {"zero GM of a ship", [] { TPCM.VKMT = TPCM.VKG; }, {kGmZero, kNoRollStability}, 1, 1},
        {"negative GM of a ship", [] { TPCM.VKML = 4.0f; }, {kGmNeg, kNoPitchStability}, 1, 1},
        {"creator 14 has no GM checks", [] { TPCM.SIMTYP = 14; TPCM.VKMT = 4.0f; TPCM.VKML = 5.0f; }, {}, 0, 0},
        {"gyradius", [] { TPCM.RGYR = 0.0f; }, {kGyr}, 0, 1},
        {"wind coefficient", [] { TPCM.LWIND = 1; TPCM.WNDFAC = 0.0f; }, {kWind}, 1, 0},
        {"wind off", [] { TPCM.WNDFAC = 0.0f; }, {}, 0, 0},
        {"wind of a vessel-only type", [] { TPCM.SIMTYP = 3; TPCM.LWIND = 1; TPCM.WNDFAC = 0.0f; }, {}, 0, 0},
        {"current area", [] { TPCM.LCURNT = 1; TPCM.YCURAR = -1.0f; }, {kCurrent}, 1, 0},
        {"sea height", [] { TPCM.SWHT(1) = 0.0f; }, {kIrregular, kHeights}, 1, 1},
        {"peak period", [] { TPCM.SIGPD(1) = 0.0f; }, {kIrregular}, 0, 1},
        {"no period needed for Pierson-Moskowitz", [] { TPCM.SIGPD(1) = 0.0f; TPCM.WAVTYP = 1; }, {}, 0, 0},
        // The spectrum file and the custom table give the period of their densities.
        {"no period needed for the spectrum file", [] { TPCM.SIGPD(1) = 0.0f; TPCM.WAVTYP = 7; }, {}, 0, 0},
        {"no period needed for the custom table",
         [] {
             // The custom table gives a density at each of the four periods, so its sea needs no
             // peak period.
             TPCM.SIGPD(1) = 0.0f;
             TPCM.WAVTYP = 8;
             for (int i = 1; i <= 4; ++i) TPCM.USRPSD(i) = 0.1f;
         },
         {}, 0, 0},
        {"swell height", [] { TPCM.LSWELL = 1; TPCM.SWELPD = 7.0f; }, {kIrregular}, 0, 1},
        {"second swell without the first is switched off", [] { TPCM.LSWEL2 = 1; }, {}, 0, 0},
        {"regular height too large", [] { TPCM.SLPHT = 2.3f; }, {kHeights}, 1, 0},
        {"regular height within 20 per cent", [] { TPCM.SLPHT = 2.4f; }, {}, 0, 0},
        {"one sea of several matches",
         [] {
             // Three seas. The first (4 and 10) still matches the regular height, so the height
             // warning, which is given only when no sea matches, stays away.
             TPCM.NPARM = 3;
             TPCM.SWHT(2) = 12.0f;
             TPCM.SIGPD(2) = 14.0f;
             TPCM.SWHT(3) = 1.0f;
             TPCM.SIGPD(3) = 6.0f;
         },
         {}, 0, 0},
        {"file spectrum is not compared", [] { TPCM.WAVTYP = 7; TPCM.SLPHT = 20.0f; }, {}, 0, 0},
        {"draft beyond depth", [] { TPCM.DEPTH = 10.0f; }, {kDraft}, 0, 1},
        {"displacement", [] { TPCM.DISPL = 0.0f; }, {kSizes, kNoDisplacement}, 1, 1},
        {"waterplane", [] { TPCM.AWP = 0.0f; }, {kWaterplane}, 0, 1},
        {"bow factor just below zero", [] { TPCM.LWVCOF = 0x222; TPCM.BOWFAC = -0.001f; }, {kDrift}, 0, 1},
        {"bow factor of zero", [] { TPCM.LWVCOF = 0x222; TPCM.BOWFAC = 0.0f; }, {kDrift}, 0, 1},
        {"stern factor of zero", [] { TPCM.LWVCOF = 0x611; TPCM.STRNFC = 0.0f; }, {kDrift}, 0, 1},
        {"stern factor not a number", [] { TPCM.LWVCOF = 0x611; TPCM.STRNFC = std::nanf(""); },
         {kDrift, " ++> Fatal Warning: Stern shape factor (page 8, item 22) is not a finite number."}, 0, 2},
        {"variable reflection factor of zero passes", [] { TPCM.LWVCOF = 0x222; TPCM.VWDFAC = 0.0f; }, {}, 0, 0},
        {"bow factor unused by the model", [] { TPCM.BOWFAC = -1.0f; }, {}, 0, 0},
        {"stern factor unused by the bow model", [] { TPCM.LWVCOF = 0x222; TPCM.STRNFC = 0.0f; }, {}, 0, 0},
        {"semi factor", [] { TPCM.LWVCOF = 0x611; TPCM.WVFCM = -1.0f; }, {kDrift}, 0, 1},
        {"damping", [] { TPCM.LHVDMP = 1; }, {" ++> Fatal Warning: Nonpositive user-specified damping coefficient."},
         0, 1},
        {"natural period",
         [] {
             // LRLPRD 1 makes the roll period the user's value, and -1 is fatal.
             TPCM.LRLPRD = 1;
             TPCM.ROLPRD = -1.0f;
         },
         {" ++> Fatal Warning: Nonpositive user-specified natural period."}, 0, 1},
        {"drift model of a semi on a ship", [] { TPCM.LWVCOF = 0x131; }, {kMismatch}, 1, 0},
        {"drift model of a ship", [] { TPCM.LWVCOF = 0x621; }, {}, 0, 0},
        {"discontinuous wind Cy", [] { LOWCOF.UWNCY(1) = 0.5f; },
         {" ++> Warning: Discontinuous user-specified wind/current coefficients about"}, 1, 0},
        {"current Cz from another model", [] { LOWCOF.UCRCZ(1) = 0.5f; TPCM.LCBARG = 0x211; }, {}, 0, 0},
        {"asymmetric disc",
         [] {
             // A disc with equal metacentres but a length of 100 and a beam of 20 is asymmetric.
             // The next row equalises the beam and passes.
             TPCM.VESTYP = 4;
             TPCM.VKML = TPCM.VKMT;
         },
         {kAsym}, 0, 1},
        {"disc", [] { TPCM.VESTYP = 4; TPCM.VKML = TPCM.VKMT; TPCM.BWL = TPCM.LWL; }, {}, 0, 0},
        {"swell locked to missing irregular waves",
         [] {
             // The swell is locked to the irregular waves, yet they are off.
             TPCM.LRANDM = 0;
             TPCM.LSWELL = 1;
             TPCM.LSWLOK = 1;
             TPCM.SWELHT = 4.0f;
             TPCM.SWELPD = 7.0f;
         },
         {" ++> Fatal Warning: Swell direction locked to irregular waves "}, 0, 1},
        {"legacy flags of another type",
         [] {
             // Creator 12 checks the legacy flags. The later row with the same flags under creator
             // 16 gives nothing.
             TPCM.SIMTYP = 12;
             TPCM.LEGPKF = 1;
             TPCM.LEGDRG = 1;
             TPCM.LCURNT = 1;
         },
         {" ++> Warning: Mixed \"legacy\" flags detected for tanker, wave-current,"}, 1, 0},
        {"legacy flags are not checked for this program's data",
         [] {
             TPCM.LEGPKF = 1;
             TPCM.LEGDRG = 1;
             TPCM.LCURNT = 1;
         },
         {}, 0, 0},
        {"spar and semi models mixed", [] { TPCM.SIMTYP = 12; TPCM.LWVCOF = 0x575; },
         {" ++> Fatal Warning: Mixing \"spar\" and \"Semi (2001) wave force models", kMismatch}, 1, 1},
    };
    run_cases(cases, consistent_case);
}

TEST_F(ConsistencyWarningsTest, TwoVesselFindings) {
    const std::vector<FindingCase> cases = {
        {"consistent", [] {}, {}, 0, 0},
        {"second vessel's speed with user RAOs", [] { TPCM.BVFWD = 1.0f; TPCM.VFWD = 1.0f; TPCM.BAXVSH = 1; },
         {kFwd}, 1, 0},
        {"negative GM on either vessel counted once",
         [] {
             // The first vessel's roll GM is 4 - 5 = -1, and the second vessel's pitch GM is also
             // -1. A single warning covers both, and with creator 10 no stability fatal follows.
             TPCM.VKMT = 4.0f;
             TPCM.BVKML = 4.0f;
         },
         {kGmNeg}, 1, 0},
        {"second vessel's gyradius", [] { TPCM.BYGYR = -1.0f; }, {kGyr}, 0, 1},
        {"second vessel's draft", [] { TPCM.BDRAFT = 150.0f; }, {kDraft}, 0, 1},
        {"second vessel's wind area", [] { TPCM.LWIND = 1; TPCM.BYWNDA = 0.0f; }, {kWind}, 1, 0},
        {"unequal speeds", [] { TPCM.VFWD = 1.0f; }, {" ++> Warning: Unequal buoy/tug, tanker/barge speed values."}, 1,
         0},
        {"unequal directions at equal speed",
         [] {
             // The speeds are equal at 1, but the direction is 10. This gives two warnings, the
             // second because forward speed is supported only towards 0.
             TPCM.VFWD = TPCM.BVFWD = 1.0f;
             TPCM.VGLDIR = 10.0f;
         },
         {" ++> Warning: Unequal buoy/tug, tanker/barge motion direction.",
          " ++> Warning: Mardek rigorously supports only forward speed towards Golbal 0."},
         2, 0},
        {"second vessel's bow factor", [] { TPCM.BWVCOF = 0x222; TPCM.BBOWCF = -1.0f; }, {kDrift}, 0, 1},
        {"only the second vessel's drift model is tested for creator 10", [] { TPCM.LWVCOF = 0x333; }, {}, 0, 0},
        {"second vessel's drift model", [] { TPCM.BWVCOF = 0x333; }, {kMismatch}, 1, 0},
        {"asymmetric second disc", [] { TPCM.BVSTYP = 4; TPCM.BBWL = 1.0f; }, {kAsym}, 0, 1},
    };
    // The base is two-vessel data of creator 10.
    run_cases(cases, [] { two_vessel_case(10); });

    const std::vector<FindingCase> thirteen = {
        {"both vessels member-built",
         [] {
             // Creator 13 with both vessels member-built gives one fatal finding. The shadowing
             // factors are set to 1 so that no shadowing warning joins it.
             TPCM.VESTYP = 3;
             TPCM.BVSTYP = 3;
             TPCM.B_SEMI_LIKE = 1;
             TPCM.LWVCOF = TPCM.BWVCOF = 0x111;
             TPCM.XSHDOW = TPCM.YSHDOW = 1.0f;
         },
         {" ++> Fatal Warning: Only *ONE* vessel can be type \"Semisubmersible\"."}, 0, 1},
        {"first vessel's drift model tested for creator 13", [] { TPCM.LWVCOF = 0x333; }, {kMismatch}, 1, 0},
        {"shadowing factors of the member-built vessel", [] { TPCM.BVSTYP = 3; TPCM.B_SEMI_LIKE = 1; }, {kShadow}, 1,
         0},
    };
    // The same base with creator 13, which also matches the first vessel's drift model against its
    // type.
    run_cases(thirteen, [] { two_vessel_case(13); });
}

// The lines of the message that starts with FIRST in OUT, up to the empty line or the end; empty
// when no message starts so.
std::vector<std::string> message_lines(const std::string& out, const std::string& first) {
    // Looks for FIRST as a whole line between newlines, so a prefix of a longer line is not found.
    // The empty vector returned on a miss is what the disc cases expect of a symmetric vessel.
    std::vector<std::string> lines;
    std::size_t pos = out.find("\n" + first + "\n");
    if (pos == std::string::npos) return lines;
    // Steps past the newline, so the first line collected is FIRST itself.
    ++pos;
    while (pos < out.size()) {
        std::size_t end = out.find('\n', pos);
        if (end == std::string::npos) end = out.size();
        const std::string line = out.substr(pos, end - pos);
        // A message ends at its first empty line. A message with an empty line inside it, as the
        // period finding has, yields only the part before that line.
        if (line.empty()) break;
        lines.push_back(line);
        pos = end + 1;
    }
    return lines;
}

// A disc buoy must be the same seen from every side: its finding names the pair of page 2 that
// differs, each pair on a line of its own; the second vessel of two-vessel data, whose values no
// page shows, is named by its words. A symmetric disc passes, and so does a ship of any shape.
TEST_F(ConsistencyWarningsTest, AsymmetricDiscNamesThePairThatDiffers) {
    // The second line of every asymmetry finding; the lines after it name the pairs that differ.
    const std::string kHead2 = "     \"Azimuthally Symmetric\" type.";
    const std::string kWaterline = "     Waterline length and beam (page 2, items 8 and 9) differ.";
    const std::string kMetacentres = "     KMT and KML (page 2, items 2 and 3) differ.";
    struct Case {
        const char* what;
        Int creator;
        std::function<void(Tpcm&)> set;
        std::vector<std::string> extra;  // the lines after the two of the heading; none: no finding
    };
    // Each case gives its creator (16 for one vessel, 10 for two) and the lines expected after the
    // two heading lines. nextafter gives the next float above 100, so length and beam are compared
    // exactly, with no tolerance; 1.4e-45 is the smallest positive float.
    const std::vector<Case> cases = {
        {"symmetric disc", 16, [](Tpcm&) {}, {}},
        {"waterline length just above the beam", 16, [](Tpcm& t) { t.LWL = std::nextafter(t.BWL, 1e9f); },
         {kWaterline}},
        {"waterline length the smallest float", 16, [](Tpcm& t) { t.LWL = 1.4e-45f; }, {kWaterline}},
        {"beam negative", 16, [](Tpcm& t) { t.BWL = -t.LWL; }, {kWaterline}},
        {"KML below KMT", 16, [](Tpcm& t) { t.VKML = 7.5f; }, {kMetacentres}},
        {"KMT above KML", 16, [](Tpcm& t) { t.VKMT = 9.0f; }, {kMetacentres}},
        {"both pairs", 16, [](Tpcm& t) { t.BWL = 90.0f; t.VKML = 9.0f; }, {kWaterline, kMetacentres}},
        {"a ship's length and beam differ", 16, [](Tpcm& t) { t.VESTYP = 1; }, {}},
        {"symmetric second disc", 10, [](Tpcm&) {}, {}},
        {"second disc's beam", 10, [](Tpcm& t) { t.BBWL = 1.0f; },
         {"     Second vessel's waterline length and beam (words 2653 and 2654) differ."}},
        {"second disc's KML", 10, [](Tpcm& t) { t.BVKML = 9.0f; },
         {"     Second vessel's KMT and KML (words 2651 and 2652) differ."}},
        {"first disc of two vessels", 10, [](Tpcm& t) { t.LWL = 90.0f; }, {kWaterline}},
    };
    // Each case rebuilds a symmetric disc: length and beam of 100, KMT and KML of 8.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        consistent_case();
        Tpcm& t = TPCM;
        t.VESTYP = 4;
        t.LWL = t.BWL = 100.0f;
        t.VKMT = t.VKML = 8.0f;
        // two_vessel_case calls consistent_case again and so undoes the disc just set. The disc
        // words are therefore set again, for both vessels, after it.
        if (c.creator != 16) {
            two_vessel_case(c.creator);
            t.VESTYP = t.BVSTYP = 4;
            t.LWL = t.BWL = t.BLWL = t.BBWL = 100.0f;
            t.VKMT = t.VKML = t.BVKMT = t.BVKML = 8.0f;
        }
        // The change comes after the base, and the screen is cleared after the change, so only
        // VESWRN's lines are read.
        c.set(t);
        clear_captured(SCREEN_UNIT);
        Int WARNEM = 0;
        Int FWARN = 0;
        VESWRN(WARNEM, FWARN);
        const std::vector<std::string> lines = message_lines(captured(SCREEN_UNIT), kAsym);
        // With no expected lines, the asymmetry finding must be absent and no fatal warning may be
        // counted at all.
        if (c.extra.empty()) {
            EXPECT_TRUE(lines.empty()) << captured(SCREEN_UNIT);
            EXPECT_EQ(FWARN, 0) << captured(SCREEN_UNIT);
            continue;
        }
        std::vector<std::string> expected = {kAsym, kHead2};
        expected.insert(expected.end(), c.extra.begin(), c.extra.end());
        EXPECT_EQ(lines, expected) << captured(SCREEN_UNIT);
        // At least one, because a change may bring other fatal findings besides the asymmetry.
        EXPECT_GE(FWARN, 1);
    }
}

// A member-built hull of one member, a column through the waterline.
void member_case() {
    // A column on the vertical coordinate, from 0 to 20, with the draft of 10 in between, so it
    // crosses the waterline. The rows move its top to 8 (the member is then wholly submerged) or
    // its base to 12 (the member is then dry).
    consistent_case();
    Tpcm& t = TPCM;
    t.VESTYP = 3;
    t.LWVCOF = kAllOnes;
    t.XSHDOW = t.YSHDOW = 1.0f;
    t.NCYL = 1;
    t.RCYLB(3, 1) = 0.0f;
    t.RCYLT(3, 1) = 20.0f;
    t.DIAMS(1, 1) = t.DIAMS(2, 1) = 4.0f;
    t.DIAMS(3, 1) = 20.0f;
    t.BOTTYP(1) = END_FREE;
    // The bottom end is free and the top pierces. The surface-correction row frees the top as
    // well.
    t.TOPTYP(1) = END_PIERCING;
}

// Fills every member slot with a copy of member 1 (the table holding kMemberCapacity members).
void members_like_the_first(Tpcm& t) {
    // Fills all slots; the rows expect "member 50" for the last one. Every copy takes all three
    // coordinates of base, top and size and both end types, so only the last member, changed
    // afterwards, can give a finding.
    t.NCYL = kMemberCapacity;
    for (Int m = 2; m <= kMemberCapacity; ++m) {
        for (int j = 1; j <= 3; ++j) {
            t.RCYLB(j, m) = t.RCYLB(j, 1);
            t.RCYLT(j, m) = t.RCYLT(j, 1);
            t.DIAMS(j, m) = t.DIAMS(j, 1);
        }
        t.BOTTYP(m) = t.BOTTYP(1);
        t.TOPTYP(m) = t.TOPTYP(1);
    }
}

// Switches a load on and gives its user coefficient table a row at each of the ANGLES.
void user_table_at(Int& load_switch, Int& rows, FArray<Real, 21>& angle, std::initializer_list<Real> angles) {
    // Turns the load on and writes one angle per row, starting at slot 1. The row count is the
    // list's length; slots past the list keep their earlier values.
    load_switch = 1;
    rows = static_cast<Int>(angles.size());
    int row = 0;
    for (const Real a : angles) angle(++row) = a;
}

void wind_table_at(std::initializer_list<Real> angles) {
    user_table_at(TPCM.LWIND, LOWCOF.NUWNPT, LOWCOF.UWNANG, angles);
}

void current_table_at(std::initializer_list<Real> angles) {
    user_table_at(TPCM.LCURNT, LOWCOF.NUCRPT, LOWCOF.UCRANG, angles);
}

// Values a run cannot compute with: each is fatal, named by its page and item; a value that is not
// a number fails the older checks as well.
TEST_F(ConsistencyWarningsTest, ValuesTheRunCannotComputeWith) {
    // The lambdas below capture these two values by copy.
    const Real nan = std::nanf("");
    const Real inf = std::numeric_limits<Real>::infinity();
    // A user table is checked when its load is on and the model word chooses it, or, for wind,
    // when BRVFLG has bit 16 set even with wind off. With LWBARG at 0x555 the table is not read.
    const char* const kWindTable = " ++> Fatal Warning: The user wind coefficient table (load-model page 6, item 5)";
    const char* const kCurrentTable =
        " ++> Fatal Warning: The user current coefficient table (load-model page 6, item 15)";
    const char* const kPeriods = " ++> Fatal Warning: Wave period array problem. Check for:";
    // Wind is fatal at 661.5 and passes at 661. Forward speed is fatal at 1500 and passes at 1499;
    // 4000 ft/s is about 1219 m/s, below that bound, so the unit flag sets the scale. A current of
    // -2916 is fatal, so its magnitude counts. T(5) and BRVHDG(4), past their counts, are not
    // read. Falling angles pass; a turn or a repeated angle fails.
    const std::vector<FindingCase> cases = {
        {"wind speed not a number, wind off", [=] { TPCM.WNDSPD = nan; },
         {" ++> Fatal Warning: Wind speed (page 9, item 1) is not a finite number."}, 0, 1},
        {"infinite depth", [=] { TPCM.DEPTH = inf; },
         {" ++> Fatal Warning: Water depth (page 1, item 4) is not a finite number."}, 0, 1},
        {"depth not a number", [=] { TPCM.DEPTH = nan; },
         {" ++> Fatal Warning: The water depth is nonpositive.", kDraft,
          " ++> Fatal Warning: Water depth (page 1, item 4) is not a finite number."}, 0, 3},
        {"a period not a number", [=] { TPCM.T(3) = nan; },
         {kPeriods, " ++> Fatal Warning: Table of wave periods (page 11, item 2) is not a finite number."}, 0, 2},
        {"a slot beyond the period count is not read", [=] { TPCM.T(5) = nan; }, {}, 0, 0},
        {"an angle of the angle array", [=] { TPCM.LANGARR = 1; TPCM.NUMBRV = 3; TPCM.BRVHDG(3) = inf; },
         {" ++> Fatal Warning: Angular array (page 15, item 19) is not a finite number."}, 0, 1},
        {"the angle array unused is part of the case", [=] { TPCM.LANGARR = 0; TPCM.NUMBRV = 3; TPCM.BRVHDG(3) = inf; },
         {" ++> Fatal Warning: Angular array (page 15, item 19) is not a finite number."}, 0, 1},
        {"a slot beyond the count of angles is not read", [=] { TPCM.NUMBRV = 3; TPCM.BRVHDG(4) = inf; }, {}, 0, 0},
        {"wind at the speed of sound", [] { TPCM.WNDSPD = 661.5f; },
         {" ++> Fatal Warning: Wind speed (page 9, item 1) reaches the speed of sound"}, 0, 1},
        {"wind just below it", [] { TPCM.LWIND = 1; TPCM.WNDSPD = 661.0f; }, {}, 0, 0},
        {"current at the speed of sound in water", [] { TPCM.CURSPD = -2916.0f; },
         {" ++> Fatal Warning: Current speed (page 10, item 1) reaches the speed of sound"}, 0, 1},
        {"forward speed at the speed of sound, m/s", [] { TPCM.VFWD = 1500.0f; },
         {" ++> Fatal Warning: Forward speed (page 3, item 9) reaches the speed of sound"}, 0, 1},
        {"forward speed just below it", [] { TPCM.VFWD = 1499.0f; }, {}, 0, 0},
        {"forward speed of ft/s in English units", [] { TPCM.NUNTS = 0; TPCM.VFWD = 4000.0f; }, {}, 0, 0},
        {"wind area whose load squared overflows", [] { TPCM.LWIND = 1; TPCM.WNDSPD = 30.0f; TPCM.XWNDAR = 1e30f; },
         {" ++> Fatal Warning: Wind drag areas (page 8, items 2 and 5) give loads"}, 0, 1},
        {"the same area without wind", [] { TPCM.WNDSPD = 30.0f; TPCM.XWNDAR = 1e30f; }, {}, 0, 0},
        {"current area whose moment squared overflows", [] { testing::current_on_beam_area(1e20f); },
         {" ++> Fatal Warning: Current drag areas (page 8, items 12 and 15) give loads"}, 0, 1},
        {"a large current area that fits", [] { testing::current_on_beam_area(1e15f); }, {}, 0, 0},
        {"unit flag of no unit system", [] { TPCM.NUNTS = 2; },
         {" ++> Fatal Warning: Unit system flag 2 (page 1) is"}, 0, 1},
        {"a new case's wind table: both rows at 0", [] { TPCM.LWIND = 1; LOWCOF.UWNANG(2) = 0.0f; }, {kWindTable}, 0, 1},
        {"a wind table of one row", [] { TPCM.LWIND = 1; LOWCOF.NUWNPT = 1; }, {kWindTable}, 0, 1},
        {"a wind table of more rows than slots", [] { TPCM.LWIND = 1; LOWCOF.NUWNPT = 22; }, {kWindTable}, 0, 1},
        {"angles falling from 180 to 0 run", [] { wind_table_at({180.0f, 90.0f, 0.0f}); }, {}, 0, 0},
        {"angles that turn", [] { wind_table_at({0.0f, 180.0f, 90.0f}); }, {kWindTable}, 0, 1},
        {"falling angles that turn at the last row", [] { current_table_at({180.0f, 90.0f, 120.0f}); },
         {kCurrentTable}, 0, 1},
        {"falling angles with a repeated angle", [] { current_table_at({180.0f, 90.0f, 90.0f}); },
         {kCurrentTable}, 0, 1},
        {"a current coefficient not a number", [=] { TPCM.LCURNT = 1; LOWCOF.UCRCFS(2, 3) = nan; },
         {kCurrentTable}, 0, 1},
        {"a current angle not a number", [=] { TPCM.LCURNT = 1; LOWCOF.UCRANG(1) = nan; }, {kCurrentTable}, 0, 1},
        {"wind off, its coefficient table in the report", [] { TPCM.BRVFLG = 1 << 16; LOWCOF.UWNANG(2) = 0.0f; },
         {kWindTable}, 0, 1},
        {"wind off, table unused", [] { LOWCOF.UWNANG(2) = 0.0f; }, {}, 0, 0},
        {"wind on another model", [] { TPCM.LWIND = 1; TPCM.LWBARG = 0x555; LOWCOF.UWNANG(2) = 0.0f; }, {}, 0, 0},
    };
    run_cases(cases, consistent_case);
}

TEST_F(ConsistencyWarningsTest, PeriodCountBeyondTheTableIsGivenWithTheCount) {
    // 101 is the first count past the table; 2147483647 is the largest 32-bit signed value.
    for (const Int count : {101, 2147483647}) {
        consistent_case();
        clear_captured(SCREEN_UNIT);
        TPCM.NWP = count;
        WARNEM = FWARN = 0;
        VESWRN(WARNEM, FWARN);
        // The count is right-aligned in 11 columns: 101 gets 8 spaces before it, and the ten
        // digits of 2147483647 get 1. This form replaces the usual list of causes.
        const std::string expected = "\n"
                                     " ++> Fatal Warning: Wave period array problem. Check for:\n"
                                     "                  - A count of" +
                                     std::string(11 - std::to_string(count).size(), ' ') + std::to_string(count) +
                                     " periods; at most 100.\n"
                                     "\n"
                                     "     Go back to the RAO period table and correct the number of periods.\n"
                                     "     Number of wave periods (page 11, item 1).\n";
        EXPECT_EQ(screen(), expected) << count;
        EXPECT_EQ(FWARN, 1);
    }
}

TEST_F(ConsistencyWarningsTest, MemberBuiltHull) {
    // With no members and no waterplane, nothing is reported: neither the crossing warning nor the
    // waterplane fatal. A fatal member finding counts once as a warning and once as fatal.
    const std::vector<FindingCase> cases = {
        {"a column through the waterline", [] {}, {}, 0, 0},
        {"no member through the waterline", [] { TPCM.RCYLT(3, 1) = 8.0f; TPCM.DIAMS(3, 1) = 8.0f; },
         {kNoCrossing}, 1, 0},
        {"no member and no waterplane", [] { TPCM.NCYL = 0; TPCM.AWP = 0.0f; }, {}, 0, 0},
        {"a dry member",
         [] {
             // The base at 12 lies above the draft of 10, so the member is dry, and since it is
             // the only member, none crosses the waterline.
             TPCM.RCYLB(3, 1) = 12.0f;
             TPCM.DIAMS(3, 1) = 8.0f;
         },
         {" ++> Warning: Member number  1 is completely dry!", kNoCrossing}, 2, 0},
        {"a fatal member finding counts in both",
         [] {
             // A base of 20 above a top of 0.
             TPCM.RCYLB(3, 1) = 20.0f;
             TPCM.RCYLT(3, 1) = 0.0f;
         },
         {" ++> Fatal Warning: Top of member  1 is below the base!"}, 1, 1},
        {"50 members, only the last with its top below its base",
         [] {
             // Members 2..50 copies of the column through the waterline, then the last reversed.
             members_like_the_first(TPCM);
             // Only the last member is reversed, so the finding names member 50 and no other.
             TPCM.RCYLB(3, kMemberCapacity) = 20.0f;
             TPCM.RCYLT(3, kMemberCapacity) = 0.0f;
         },
         {" ++> Fatal Warning: Top of member 50 is below the base!"}, 1, 1},
        {"shadowing factors", [] { TPCM.YSHDOW = 0.0f; }, {kShadow}, 1, 0},
        {"shadowing factors are not checked for vessel-only types", [] { TPCM.SIMTYP = 3; TPCM.YSHDOW = 0.0f; }, {},
         0, 0},
    };
    run_cases(cases, member_case);
}

TEST_F(ConsistencyWarningsTest, RegularWaveGivenBySlope) {
    // The regular height 0.707 * 4, about 4 / sqrt(2), is turned in place by CNHTSP into its slope
    // at period 10, depth 100 and gravity 9.8. Stored with LSLPHT 1, that slope matches the sea's.
    Real slope = 0.707f * 4.0f;
    CNHTSP(slope, 10.0f, 100.0f, 9.8f, SCREEN_UNIT);
    TPCM.LSLPHT = 1;
    TPCM.SLPHT = slope;
    VESWRN(WARNEM, FWARN);
    EXPECT_EQ(screen(), "");
    EXPECT_EQ(WARNEM, 0);

    // Twice the slope no longer matches, which gives one height warning.
    TPCM.SLPHT = 2.0f * slope;
    VESWRN(WARNEM, FWARN);
    EXPECT_EQ(headlines(screen()), std::vector<std::string>{kHeights});
    EXPECT_EQ(WARNEM, 1);

    // English units take the other gravity: the metric slope no longer matches.
    clear_captured(SCREEN_UNIT);
    TPCM.SLPHT = slope;
    // NUNTS 0 selects English units, whose gravity gives another slope for the same sea.
    TPCM.NUNTS = 0;
    VESWRN(WARNEM, FWARN);
    EXPECT_EQ(headlines(screen()), std::vector<std::string>{kHeights});

    // A sea without a period has no slope; the program goes on.
    clear_captured(SCREEN_UNIT);
    TPCM.NUNTS = 1;
    // A period of 0 gives no slope. The sea gives its fatal finding and the height warning, and
    // the call returns normally.
    TPCM.SIGPD(1) = 0.0f;
    EXPECT_NO_THROW(VESWRN(WARNEM, FWARN));
    EXPECT_EQ(headlines(screen()), (std::vector<std::string>{kIrregular, kHeights}));

    // Only the square of the frequency enters the slope: a negative period is reported as such,
    // yet its slope is that of its magnitude and matches.
    clear_captured(SCREEN_UNIT);
    // The square of 2π / -10 equals that of 2π / 10, so the slope matches and only the period is
    // reported.
    TPCM.SIGPD(1) = -10.0f;
    VESWRN(WARNEM, FWARN);
    EXPECT_EQ(headlines(screen()), std::vector<std::string>{kIrregular});

    // A period so short that the frequency overflows has no slope either; it is too short to
    // compute with.
    clear_captured(SCREEN_UNIT);
    // 2π / 1e-30 is about 6.3e30, and its square, about 3.9e61, lies beyond the float range.
    TPCM.SIGPD(1) = 1.0e-30f;
    EXPECT_NO_THROW(VESWRN(WARNEM, FWARN));
    EXPECT_EQ(headlines(screen()),
              (std::vector<std::string>{kHeights, " ++> Fatal Warning: Peak period (page 12, item 7) is too short to compute"}));
}

// An Ochi-Hubble sea of SEAS height and period pairs (word 171) and COMPONENTS (word 192).
Tpcm& ochi_hubble_seas(Tpcm& t, Int seas, Int components) {
    // Sets only the type and the two counts. It returns T so that a row can chain one more word
    // onto the call.
    t.WAVTYP = 9;
    t.NPARM = seas;
    t.N_OCHI_COMP = components;
    return t;
}

// An Ochi-Hubble sea of two components, both in page 12's table, the second sound (2 m, 8 s), and
// the lambdas of both 1: the first component is the one a row makes wrong.
Tpcm& first_component_alone_wrong(Tpcm& t) {
    // Sea 1 keeps the consistent case's 4 and 10 until the row changes one of them.
    ochi_hubble_seas(t, 2, 2);
    t.SWHT(2) = 2.0f;
    t.SIGPD(2) = 8.0f;
    t.OCHI_LAMBDA(1) = t.OCHI_LAMBDA(2) = 1.0f;
    return t;
}

// A swell of 2 m and 12 s and a second swell (words 194, 491 and 492) of neither height nor period.
Tpcm& two_swells(Tpcm& t) {
    // The second swell's height and period stay 0 from the consistent case. A row sets one of them
    // so that only the other is wrong.
    t.LSWELL = t.LSWEL2 = 1;
    t.SWELHT = 2.0f;
    t.SWELPD = 12.0f;
    return t;
}

// The fatal findings of the screen OUT, each as the block of its lines: those that start " ++> Fatal
// Warning" and the storm duration's, which is worded as a warning yet counted as fatal.
std::vector<std::string> fatal_blocks(const std::string& out) {
    // finding_at gives the block that starts at each matched line. The storm duration line is
    // matched whole, because it starts with " ++> Warning" like ordinary warnings.
    std::vector<std::string> blocks;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with(" ++> Fatal Warning") || line == " ++> Warning: Nonpositive storm duration detected.")
            blocks.push_back(testing::finding_at(out, line));
    return blocks;
}

// Every fatal finding of the checks before a run, and of the member checks they run, says where to
// mend it: a page and its item or items, or the word of the data file of a value no page of this
// program shows (the second vessel of two-vessel data, the second swell, the storm duration, the
// swell lock that page 13 offers only with irregular waves on). Where the finding's own text names
// none, one line follows its lines and names only the values the check found wrong. Each row gives
// the finding's first line and the exact line that follows it; besides, every fatal finding the
// row gives at all, its own or one that comes with it, must name a page and item, a word, or a line
// of a file, and there must be as many of them as fatal findings counted. The member checks' third
// fatal finding, " ++> Fatal Warning: SOMETHING is seriously amiss with Member ", cannot be
// provoked: the waterline test gives only the codes 0, 1, -1 and 99, and -1 is the top below the
// base.
TEST_F(ConsistencyWarningsTest, EveryFatalFindingSaysWhereToMendIt) {
    // Member numbers take two columns, so member 1 has two spaces before it, and member 50 one.
    const std::string kTop1 = " ++> Fatal Warning: Top of member  1 is below the base!";
    const std::string kDepth = " ++> Fatal Warning: The water depth is nonpositive.";
    const std::string kDamping = " ++> Fatal Warning: Nonpositive user-specified damping coefficient.";
    const std::string kNatural = " ++> Fatal Warning: Nonpositive user-specified natural period.";
    const std::string kMixed = " ++> Fatal Warning: Mixing \"spar\" and \"Semi (2001) wave force models";
    const std::string kLocked = " ++> Fatal Warning: Swell direction locked to irregular waves ";
    const std::string kStorm = " ++> Warning: Nonpositive storm duration detected.";
    const std::string kPeriods = " ++> Fatal Warning: Wave period array problem. Check for:";
    const std::string kOneSemi = " ++> Fatal Warning: Only *ONE* vessel can be type \"Semisubmersible\".";
    const std::string kSurface = " ++> Fatal Warning: No surface proximity correction for member  1;";
    const std::string kDraftLine = "     Draft (page 2, item 10) and water depth (page 1, item 4).";
    // The bases run before each row's change: one ship, two vessels of creator 10, or the member
    // column.
    const auto ship = [] { consistent_case(); };
    const auto two = [] { two_vessel_case(10); };
    const auto members = [] { member_case(); };
    struct Row {
        const char* what;
        std::function<void()> base;
        std::function<void(Tpcm&)> set;
        std::string head;   // the finding's first line
        std::string where;  // the last line of the finding, which names where to mend it
    };
    const std::vector<Row> rows = {
        // Page 3.
        {"roll gyradius of 0", ship, [](Tpcm& t) { t.RGYR = 0.0f; }, kGyr, "     Roll gyradius (page 3, item 2)."},
        {"pitch and yaw gyradii negative", ship, [](Tpcm& t) { t.PGYR = -1.0f; t.YGYR = -25.0f; }, kGyr,
         "     Pitch and yaw gyradii (page 3, items 1 and 3)."},
        {"second vessel's yaw gyradius", two, [](Tpcm& t) { t.BYGYR = -1.0f; }, kGyr,
         "     Second vessel's yaw gyradius (word 2650)."},
        {"second vessel's roll gyradius", two, [](Tpcm& t) { t.BRGYR = 0.0f; }, kGyr,
         "     Second vessel's roll gyradius (word 2649)."},
        {"a gyradius of each vessel", two, [](Tpcm& t) { t.RGYR = 0.0f; t.BPGYR = 0.0f; }, kGyr,
         "     Roll gyradius (page 3, item 2) and second vessel's pitch gyradius (word 2648)."},
        // Page 2 against page 1.
        {"depth below the draft", ship, [](Tpcm& t) { t.DEPTH = 7.0f; }, kDraft, kDraftLine},
        {"depth equal to the draft", ship, [](Tpcm& t) { t.DEPTH = t.DRAFT; }, kDraft, kDraftLine},
        {"depth of 0", ship, [](Tpcm& t) { t.DEPTH = 0.0f; }, kDepth, "     Water depth (page 1, item 4)."},
        {"depth of 0 against the draft", ship, [](Tpcm& t) { t.DEPTH = 0.0f; }, kDraft, kDraftLine},
        {"depth not a number", ship, [](Tpcm& t) { t.DEPTH = std::nanf(""); }, kDepth,
         "     Water depth (page 1, item 4)."},
        {"second vessel's draft", two, [](Tpcm& t) { t.BDRAFT = 150.0f; }, kDraft,
         "     Second vessel's draft (word 2646) and water depth (page 1, item 4)."},
        {"both drafts", two, [](Tpcm& t) { t.DEPTH = 10.0f; }, kDraft,
         "     Draft (page 2, item 10), second vessel's draft (word 2646) and water depth (page 1, item 4)."},
        {"water plane area of 0", ship, [](Tpcm& t) { t.AWP = 0.0f; }, kWaterplane,
         "     Water plane area (page 2, item 7)."},
        {"first vessel's water plane area of two-vessel data", two, [](Tpcm& t) { t.AWP = 0.0f; }, kWaterplane,
         "     Water plane area (page 2, item 7)."},
        {"second vessel's water plane area", two, [](Tpcm& t) { t.BAWP = -1.0f; }, kWaterplane,
         "     Second vessel's water plane area (word 2647)."},
        {"asymmetric disc", ship, [](Tpcm& t) { t.VESTYP = 4; t.VKML = t.VKMT; }, kAsym,
         "     Waterline length and beam (page 2, items 8 and 9) differ."},
        {"asymmetric second disc", two, [](Tpcm& t) { t.BVSTYP = 4; t.BVKML = 9.0f; t.BBWL = t.BLWL; }, kAsym,
         "     Second vessel's KMT and KML (words 2651 and 2652) differ."},
        {"both vessels member-built", [] { two_vessel_case(13); },
         [](Tpcm& t) {
             // Both vessels are type 3, with the second's member-built flag set; shadowing factors
             // of 1 keep the shadowing warning away.
             t.VESTYP = t.BVSTYP = 3;
             t.B_SEMI_LIKE = 1;
             t.XSHDOW = t.YSHDOW = 1.0f;
         },
         kOneSemi, "     Vessel type (page 2, item 11) and second vessel's member-built flag (word 2025)."},
        // Page 4.
        {"heave damping of 0", ship, [](Tpcm& t) { t.LHVDMP = 1; }, kDamping, "     Heave damping (page 4, item 2)."},
        {"pitch and roll damping negative, heave damping computed", ship,
         [](Tpcm& t) {
             // Pitch and roll damping are given by the user as -5. Heave damping stays computed,
             // so it is not named.
             t.LPTDMP = t.LRLDMP = 1;
             t.PTDAMP = t.RLDAMP = -5.0f;
         },
         kDamping, "     Pitch and roll damping (page 4, items 4 and 6)."},
        {"roll period negative", ship, [](Tpcm& t) { t.LRLPRD = 1; t.ROLPRD = -1.0f; }, kNatural,
         "     Roll period (page 4, item 12)."},
        {"heave and pitch periods of 0, roll period given", ship,
         [](Tpcm& t) {
             // Heave and pitch periods are user-given but 0. The roll period of 20 is also given,
             // and it passes, so it is not named.
             t.LHVPRD = t.LPTPRD = t.LRLPRD = 1;
             t.ROLPRD = 20.0f;
         },
         kNatural, "     Heave and pitch periods (page 4, items 8 and 10)."},
        // Page 6.
        {"spar and Semi (2001) models in all three fields", ship, [](Tpcm& t) { t.SIMTYP = 12; t.LWVCOF = 0x575; },
         kMixed, "     Head-on, beam-on and moment wave force models (page 6, items 22, 23 and 24)."},
        {"spar and Semi (2001) models in two fields", ship, [](Tpcm& t) { t.SIMTYP = 12; t.LWVCOF = 0x175; },
         kMixed, "     Head-on and beam-on wave force models (page 6, items 22 and 23)."},
        // Page 8.
        {"bow factor just below 0", ship, [](Tpcm& t) { t.LWVCOF = 0x222; t.BOWFAC = -0.001f; }, kDrift,
         "     Bow shape factor (page 8, item 21)."},
        {"stern factor of 0 and moment factor negative", ship,
         [](Tpcm& t) {
             // Model 0x611 reads both the stern factor and the moment factor, so one line names
             // both.
             t.LWVCOF = 0x611;
             t.STRNFC = 0.0f;
             t.WVFCM = -1.0f;
         },
         kDrift, "     Stern shape and moment reflection factors (page 8, items 22 and 25)."},
        {"reflection factors of the tanker model", ship,
         [](Tpcm& t) {
             // The tanker model reads the head-on, beam-on and variable factors, and all three are
             // -1.
             t.LWVCOF = 0x666;
             t.WVFCX = t.WVFCY = t.VWDFAC = -1.0f;
         },
         kDrift,
         "     Head-on reflection, beam-on reflection and variable reflection factors (page 8, items 23, 24 and 26)."},
        // Each factor alone, so that no flag reads its neighbour's value unseen.
        {"head-on factor alone, tanker model", ship, [](Tpcm& t) { t.LWVCOF = 0x666; t.WVFCX = -1.0f; }, kDrift,
         "     Head-on reflection factor (page 8, item 23)."},
        {"beam-on factor alone, tanker model", ship, [](Tpcm& t) { t.LWVCOF = 0x666; t.WVFCY = -1.0f; }, kDrift,
         "     Beam-on reflection factor (page 8, item 24)."},
        {"moment factor alone, tanker model", ship, [](Tpcm& t) { t.LWVCOF = 0x666; t.WVFCM = -1.0f; }, kDrift,
         "     Moment reflection factor (page 8, item 25)."},
        {"variable factor alone, bow model", ship, [](Tpcm& t) { t.LWVCOF = 0x222; t.VWDFAC = -1.0f; }, kDrift,
         "     Variable reflection factor (page 8, item 26)."},
        {"second vessel's head-on factor alone", two, [](Tpcm& t) { t.BWVCOF = 0x666; t.BWVFCX = -1.0f; }, kDrift,
         "     Second vessel's head-on reflection factor (word 2638)."},
        {"second vessel's moment factor alone", two, [](Tpcm& t) { t.BWVCOF = 0x666; t.BWVFCM = -1.0f; }, kDrift,
         "     Second vessel's moment reflection factor (word 2639)."},
        {"second vessel's variable factor alone, bow model", two,
         [](Tpcm& t) { t.BWVCOF = 0x222; t.BVWDFC = -1.0f; }, kDrift,
         "     Second vessel's variable reflection factor (word 2601)."},
        {"second vessel's bow factor", two, [](Tpcm& t) { t.BWVCOF = 0x222; t.BBOWCF = -1.0f; }, kDrift,
         "     Second vessel's bow shape factor (word 2595)."},
        {"second vessel's bow factor under the tanker model", two,
         [](Tpcm& t) { t.BWVCOF = 0x666; t.BBOWCF = -1.0f; }, kDrift,
         "     Second vessel's bow shape factor (word 2595)."},
        {"factors of both vessels", two,
         [](Tpcm& t) {
             // The first vessel uses the bow model with a bow factor of 0; the second uses the
             // tanker model with stern and beam-on factors of -1. One line names both vessels, the
             // first vessel's place first.
             t.LWVCOF = 0x222;
             t.BOWFAC = 0.0f;
             t.BWVCOF = 0x666;
             t.BSTRNC = t.BWVFCY = -1.0f;
         },
         kDrift,
         "     Bow shape factor (page 8, item 21) and second vessel's stern shape and beam-on reflection factors (words "
         "2602 and 2598)."},
        // Pages 11 to 13 and the words no page shows.
        {"storm duration of 0", ship, [](Tpcm& t) { t.DURATN = 0.0f; }, kStorm, "     Storm duration (word 450)."},
        {"sea height of 0", ship, [](Tpcm& t) { t.SWHT(1) = 0.0f; }, kIrregular,
         "     Significant height (page 12, item 6)."},
        // The seas after the first stand only in the data file; page 12 shows the first sea, and the
        // components of an Ochi-Hubble sea as many as its count (2 where it has none, 4 at most).
        {"second sea's peak period and the swell's period", ship,
         [](Tpcm& t) {
             // A second sea with period -6, and a swell of height 2 whose period stays 0.
             t.NPARM = 2;
             t.SWHT(2) = 2.0f;
             t.SIGPD(2) = -6.0f;
             t.LSWELL = 1;
             t.SWELHT = 2.0f;
         },
         kIrregular, "     Second sea's peak period (word 437) and swell period (page 13, item 7)."},
        {"second sea with neither height nor period", ship, [](Tpcm& t) { t.NPARM = 2; }, kIrregular,
         "     Second sea's significant height and peak period (words 431 and 437)."},
        {"third sea's period alone", ship,
         [](Tpcm& t) {
             // Seas 2 and 3 have height 2; sea 2 has period 8, and sea 3's period stays 0, so only
             // word 438 is named.
             t.NPARM = 3;
             t.SWHT(2) = t.SWHT(3) = 2.0f;
             t.SIGPD(2) = 8.0f;
         },
         kIrregular, "     Third sea's peak period (word 438)."},
        {"first sea's height and second sea's period", ship,
         [](Tpcm& t) {
             // Sea 1 has height 0; sea 2 has height 2 and a period that stays 0.
             t.NPARM = 2;
             t.SWHT(1) = 0.0f;
             t.SWHT(2) = 2.0f;
         },
         kIrregular, "     Significant height (page 12, item 6) and second sea's peak period (word 437)."},
        {"second and sixth seas", ship,
         [](Tpcm& t) {
             // Seas 3 to 5 are sound. Sea 2 has a period but a height of 0; sea 6 has a height but
             // a period of 0.
             t.NPARM = 6;
             for (int i = 3; i <= 5; ++i) {
                 t.SWHT(i) = 2.0f;
                 t.SIGPD(i) = 8.0f;
             }
             t.SIGPD(2) = 8.0f;
             t.SWHT(6) = 2.0f;
         },
         kIrregular,
         "     Second sea's significant height (word 431) and sixth sea's peak period (word 441)."},
        {"Pierson-Moskowitz second sea, whose period comes from its height", ship,
         [](Tpcm& t) {
             // Pierson-Moskowitz takes the period from the height, so the second sea's missing
             // period is not named.
             t.WAVTYP = 1;
             t.NPARM = 2;
         },
         kIrregular, "     Second sea's significant height (word 431)."},
        // The first component alone wrong, the second sound: the components of the table are
        // judged together, not by the last of them.
        {"Ochi-Hubble first component's height of 0 alone", ship,
         [](Tpcm& t) { first_component_alone_wrong(t).SWHT(1) = 0.0f; }, kIrregular,
         "     Significant height (page 12, item 6)."},
        {"Ochi-Hubble first component's period of 0 alone", ship,
         [](Tpcm& t) { first_component_alone_wrong(t).SIGPD(1) = 0.0f; }, kIrregular,
         "     Peak period (page 12, item 7)."},
        {"Ochi-Hubble second component's height, in its table", ship,
         [](Tpcm& t) { ochi_hubble_seas(t, 2, 2).SIGPD(2) = 8.0f; }, kIrregular,
         "     Significant height (page 12, item 6)."},
        {"Ochi-Hubble of no components: the page shows two", ship,
         [](Tpcm& t) { ochi_hubble_seas(t, 2, 0).SWHT(2) = 2.0f; }, kIrregular, "     Peak period (page 12, item 7)."},
        {"Ochi-Hubble of one component, the second beyond its table", ship,
         [](Tpcm& t) { ochi_hubble_seas(t, 2, 1).SIGPD(2) = 8.0f; }, kIrregular,
         "     Second component's significant height (word 431)."},
        {"Ochi-Hubble's fifth height, beyond the four of its table", ship,
         [](Tpcm& t) {
             // Five seas and a count of seven components. Seas 2 and 3 have height 2, seas 4 and 5
             // height 0, all with period 8. The fourth, within page 12's four, is named by item 6
             // together with the first; the fifth, beyond them, is named by its word.
             ochi_hubble_seas(t, 5, 7);
             for (int i = 2; i <= 5; ++i) {
                 t.SWHT(i) = i < 4 ? 2.0f : 0.0f;
                 t.SIGPD(i) = 8.0f;
             }
         },
         kIrregular, "     Significant height (page 12, item 6) and fifth component's significant height (word 434)."},
        {"swell height and period", ship,
         [](Tpcm& t) {
             // Both the swell's height and its period are -1, so one line names items 6 and 7.
             t.LSWELL = 1;
             t.SWELHT = t.SWELPD = -1.0f;
         },
         kIrregular, "     Swell height and period (page 13, items 6 and 7)."},
        {"second swell's height", ship, [](Tpcm& t) { two_swells(t).SWELPD2 = 8.0f; }, kIrregular,
         "     Second swell's height (word 491)."},
        {"second swell's period", ship, [](Tpcm& t) { two_swells(t).SWELHT2 = 1.0f; }, kIrregular,
         "     Second swell's period (word 492)."},
        {"swell locked to no sea", ship,
         [](Tpcm& t) {
             // Irregular waves are off while the swell is locked to them.
             t.LRANDM = 0;
             t.LSWELL = t.LSWLOK = 1;
             t.SWELHT = 4.0f;
             t.SWELPD = 7.0f;
         },
         kLocked, "     Irregular waves (page 12, item 1) and swell heading lock (word 181)."},
        {"unequal period intervals", ship, [](Tpcm& t) { t.T(4) = 8.5f; }, kPeriods,
         "     Wave periods (page 11, item 2)."},
        {"a period of 0 evenly spaced", ship, [](Tpcm& t) { for (int i = 1; i <= 4; ++i) t.T(i) = static_cast<Real>(i) - 2.0f; },
         kPeriods, "     Wave periods (page 11, item 2)."},
        {"one period", ship, [](Tpcm& t) { t.NWP = 1; }, kPeriods, "     Number of wave periods (page 11, item 1)."},
        {"a count beyond the table", ship, [](Tpcm& t) { t.NWP = 101; }, kPeriods,
         "     Number of wave periods (page 11, item 1)."},
        // The member checks (page 5).
        {"member's top below its base", members,
         [](Tpcm& t) {
             // The base at 20 lies above the top at 0.
             t.RCYLB(3, 1) = 20.0f;
             t.RCYLT(3, 1) = 0.0f;
         },
         kTop1, "     Member 1, its base and top (page 5, items 10 and 12)."},
        {"the 50th member's top below its base", members,
         [](Tpcm& t) {
             members_like_the_first(t);
             // Base 15 above top 5, on the last of the filled slots.
             t.RCYLB(3, kMemberCapacity) = 15.0f;
             t.RCYLT(3, kMemberCapacity) = 5.0f;
         },
         " ++> Fatal Warning: Top of member 50 is below the base!",
         "     Member 50, its base and top (page 5, items 10 and 12)."},
        {"surface correction of a horizontal member with no bracket", members,
         [](Tpcm& t) {
             // So deep that the centre draft parameter overflows: the map search has no bracket.
             t.DRAFT = 3.0e38f;
             // The member is made horizontal at the height of 0, with a free top, an elliptic
             // section and surface mass, so that the surface correction applies to it.
             t.RCYLB(3, 1) = t.RCYLT(3, 1) = 0.0f;
             t.RCYLT(1, 1) = 20.0f;
             t.DIAMS(1, 1) = t.DIAMS(2, 1) = 1.0f;
             t.XAREA(1) = 0.7853982f;
             t.TOPTYP(1) = END_FREE;
             t.NCYLTP(1) = SECTION_ELLIPTIC;
             t.MASCMP(1) = MASS_SURFACE;
         },
         kSurface, "     Member 1 (page 5, items 4, 5, 10 and 12) and the draft (page 2, item 10)."},
    };
    // A place is "page N, item N" or "items N", "(word N" or "(words N", or "line N". Every fatal
    // block must contain one.
    const std::regex place(R"(page \d+, items? \d+|\(words? \d+|line \d+)");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        row.base();
        row.set(TPCM);
        clear_captured(SCREEN_UNIT);
        // Forty answers cover the pauses; any left over are not read.
        answers(std::string(40, '\n'));  // the pauses of the pager and of the surface correction
        Int warnings = 0;
        Int fatals = 0;
        VESWRN(warnings, fatals);
        const std::string out = screen();
        const std::string block = testing::finding_at(out, row.head);
        // ASSERT returns from the whole test, so a missing finding also skips the rows after it.
        ASSERT_FALSE(block.empty()) << out;
        // The finding's own lines stand as they were, and the line that names the places is its last.
        const std::string last = block.substr(block.rfind('\n', block.size() - 2) + 1);
        EXPECT_EQ(last, row.where + "\n") << out;
        const std::vector<std::string> blocks = fatal_blocks(out);
        // The count of fatal blocks must equal FWARN, so each fatal finding counted appears on the
        // screen, the storm duration's included.
        EXPECT_EQ(static_cast<Int>(blocks.size()), fatals) << out;
        for (const std::string& b : blocks) EXPECT_TRUE(std::regex_search(b, place)) << b;
    }
}

}  // namespace
}  // namespace brevant
