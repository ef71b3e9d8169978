// The checks before the run that concern the wave report's sea and swell, and the report's own
// findings on the wave characteristics it computes as the run does not.
#include "edlib/wave_report_findings.h"

#include <cmath>
#include <string>
#include <utility>

#include "edlib/consistency_warnings.h"
#include "edlib/run_choice_checks.h"
#include "edlib/run_file_checks.h"
#include "edlib/spectrum_parameter_checks.h"
#include "edlib/wave_frequency_checks.h"
#include "lowlib/load_constants.h"
#include "numeric/wave_number.h"
#include "options/sea_value_places.h"
#include "options/wave_report.h"
#include "records/data_image.h"
#include "veslib/wave_spectra.h"

namespace brevant {

namespace {

// The height and peak period of a sea or swell of spectrum TYPE as its characteristics take them,
// once its spectrum has derived them (the Pierson-Moskowitz period from the height, the height and
// period of a spectrum given by its densities from them). False where they cannot be known before
// the spectrum is built (a spectrum file that cannot be read, a period table the checks refuse):
// the report is refused for those on their own.
bool characteristic_peak(const Tpcm& t, Int type, Real& height, Real& period) {
    if (type == kPiersonMoskowitz) period = pierson_moskowitz_peak_period(height, gravity(t.NUNTS));
    if (type == kUserSpectrumFile || type == kSpectrumTable) return user_spectrum_height_and_peak(t, type, height, period);
    return true;
}

// The report takes the wave number at the peak twice: for the spectrum, at sqrt(DEPTH / G) times
// 2 pi / PERIOD, and for the characteristic slope, at sqrt(DEPTH / G) 2 pi over PERIOD. A peak
// period so short in water so deep that either frequency has no wave number would stop the program
// in the search. Values refused on their own are not this test's.
bool peak_wave_number_computable(const Tpcm& t, Real period) {
    if (!(std::isfinite(period) && period > 0.0f)) return true;
    const Real G = gravity(t.NUNTS);
    Real kh = 0.0f;
    return wave_number_computable(period, t.DEPTH, G) &&
           wave_number_search(characteristic_frequency(period, t.DEPTH, G), kh) == 0 && std::isfinite(kh);
}

// Whether the characteristic slope (H / 2) k h / DEPTH of a wave of HEIGHT at PERIOD, which the
// report writes for the sea and the swell, leaves single precision. The run forms k first and
// takes no such product: in water so deep that k h times the height overflows, the report alone
// cannot compute it.
bool slope_overflows(const Tpcm& t, Real height, Real period) {
    if (!std::isfinite(height) || !(std::isfinite(period) && period > 0.0f)) return false;
    Real kh = 0.0f;
    if (wave_number_search(characteristic_frequency(period, t.DEPTH, gravity(t.NUNTS)), kh) != 0) return false;
    return !std::isfinite(characteristic_slope_degrees(height, kh, t.DEPTH));
}

// The characteristics of the spectra pages are written with the sea or the swell on, from two
// periods on (with fewer the report has its own message).
bool characteristics_written(const Tpcm& t) {
    return (t.LRANDM != 0 || t.LSWELL != 0) && t.NWP >= 2 && t.NWP <= 100;
}

// An Ochi-Hubble sea whose largest component is not its first: the report takes that component's
// peak period, which the run does not, and names it.
bool report_takes_another_component(const Tpcm& t, const SeaPeak& sea) {
    return t.WAVTYP == kOchiHubble && sea.component != 1;
}
// The head of a finding on the period of that component: by page 12's table where it shows the
// component, else by its word.
std::string component_period(const Tpcm& t, const SeaPeak& sea) {
    if (sea.component <= seas_on_sea_page(t))
        return where("Component peak periods", 12, 7) + " hold a period of component " + std::to_string(sea.component);
    return std::string(kFatalFindingHead) + later_sea_place(t, sea.component, SeaValue::Period) + " is";
}

// The sea's characteristic wind speed 0.1412 g Tp: refused with the run's own finding where the
// report takes the period the run takes, else by the component.
void wind_speed_findings(const Tpcm& t, std::vector<RunInputFinding>& found) {
    if (t.LRANDM == 0 || !characteristics_written(t)) return;
    const SeaPeak sea = report_sea_peak(t);
    if (!report_takes_another_component(t, sea)) {
        sea_wind_speed_findings(t, found);
    } else if (std::isfinite(sea.period) && !std::isfinite(characteristic_wind_speed(gravity(t.NUNTS), sea.period))) {
        found.push_back({component_period(t, sea),
                         "     too long: the sea's characteristic wind speed (0.1412 g Tp) leaves single precision."});
    }
}

// The wave numbers of the peaks of the sea and the swell, whose period is too short for them in this
// depth (the Pierson-Moskowitz period, derived from the height, is the height's finding before the
// run), and their characteristic slopes, whose overflow is the depth's. A swell, or a swell-type
// sea, centred off the table of wave periods is refused by the report's own message before either
// is computed.
void characteristic_peak_findings(const Tpcm& t, std::vector<RunInputFinding>& found) {
    if (!characteristics_written(t) || !(std::isfinite(t.DEPTH) && t.DEPTH > 0.0f)) return;
    if (t.LRANDM != 0 && t.WAVTYP == kGaussianSwell && period_off_wave_grid(t, t.SIGPD(1))) return;
    const std::string in_this_depth = "in this water depth (page 1, item 4).";
    std::string overflowing;
    if (t.LRANDM != 0) {
        SeaPeak sea = report_sea_peak(t);
        if (characteristic_peak(t, t.WAVTYP, sea.height, sea.period)) {
            if (t.WAVTYP != kPiersonMoskowitz && !peak_wave_number_computable(t, sea.period)) {
                if (report_takes_another_component(t, sea))
                    found.push_back({component_period(t, sea), "     too short to compute " + in_this_depth});
                else
                    found.push_back({where("Peak period", 12, 7) + " is too short to compute", "     " + in_this_depth});
            } else if (slope_overflows(t, sea.height, sea.period)) {
                overflowing = "the sea's";
            }
        }
    }
    if (t.LSWELL != 0 && !period_off_wave_grid(t, t.SWELPD)) {
        Real height = t.SWELHT, period = t.SWELPD;
        if (characteristic_peak(t, t.SWLTYP, height, period)) {
            if (t.SWLTYP != kPiersonMoskowitz && !peak_wave_number_computable(t, period)) {
                found.push_back({where("Swell period", 13, 7) + " is too short to compute", "     " + in_this_depth});
            } else if (slope_overflows(t, height, period)) {
                overflowing += overflowing.empty() ? "the swell's" : " and the swell's";
            }
        }
    }
    if (!overflowing.empty())
        found.push_back({where("Water depth", 1, 4) + " is too large for the wave report:",
                         "     " + overflowing + " characteristic wave slope (Hs k / 2) leaves single precision."});
}

}  // namespace

std::vector<RunInputFinding> wave_report_findings(const Tpcm& t) {
    std::vector<RunInputFinding> found;
    if (RunInputFinding lines = wave_specification_finding(t, false); !lines.empty()) found.push_back(std::move(lines));
    // Every wave number of the report is computed at the water depth.
    if (RunInputFinding lines = draft_depth_finding(t); !lines.empty()) found.push_back(std::move(lines));
    // The periods as the spectra take them; with fewer than two the report has its own message, and
    // without a sea or swell the kinematics alone take the list (a count beyond the table held to it).
    if (t.NWP >= 2 && (t.LRANDM != 0 || t.LSWELL != 0)) {
        if (RunInputFinding lines = wave_period_table_finding(t); !lines.empty()) found.push_back(std::move(lines));
    }
    regular_wave_real_findings(t, found);
    // The report's regular waves take the height as the run does: a negative one that the run refuses
    // for this hull is refused here too, so that no report stands for a case the run will not take.
    regular_wave_height_findings(t, found);
    sea_and_swell_real_findings(t, found);
    sea_and_swell_parameter_findings(t, found);
    // The power of the spreading factor stands among the sea's characteristics where it is spread.
    if (t.LRANDM != 0 && t.LSPRED != 0 && characteristics_written(t)) spreading_power_findings(t, found);
    wind_speed_findings(t, found);
    // Every period of the list becomes a wave number on the report's first page, sea or no sea, at
    // the water depth: a depth the run refuses because its wave numbers in the current leave single
    // precision is refused here too, so that no report stands for a case the run will not take.
    period_table_wave_number_findings(t, found);
    current_wave_number_findings(t, found);
    characteristic_peak_findings(t, found);
    regular_wave_choice_findings(t, found);
    sea_and_swell_choice_findings(t, found);
    std::vector<RunFileFinding> files;
    sea_and_swell_file_findings(t, files);
    for (RunFileFinding& f : files) found.push_back(std::move(f.lines));
    return found;
}

}  // namespace brevant
