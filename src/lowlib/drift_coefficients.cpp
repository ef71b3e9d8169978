// The drift coefficient by type: the series set-up (current, flux direction, component factors),
// the per-frequency wave number, enhancement and finite-depth factor, and the type's own factor.
#include "lowlib/drift_coefficients.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "lowlib/cylinder_drift.h"
#include "lowlib/row_series_reuse.h"
#include "lowlib/tanker_drift.h"
#include "lowlib/tanker_headings.h"
#include "lowlib/user_drift_table.h"
#include "lowlib/waves_in_current.h"
#include "numeric/table_search.h"
#include "numeric/wave_number.h"
#include "records/data_image.h"
#include "records/equilibrium_record.h"
#include "records/response_record.h"
#include "records/wave_record.h"
#include "sysutl/error_exits.h"
#include "sysutl/pauses.h"
#include "sysutl/program_end.h"
#include "sysutl/two_pi.h"
#include "sysutl/units.h"

namespace brevant {

DrftcKept DRFTC_KEPT{};

void reset_drftc() { DRFTC_KEPT = DrftcKept{}; }

namespace {

constexpr Int KBD = 5;

// The user's frequency factor of a component: surge, sway, and yaw for any other.
Real user_factor(Int LCOMP) {
    if (LCOMP == 1) return TPCM.WVFCX;
    if (LCOMP == 2) return TPCM.WVFCY;
    return TPCM.WVFCM;
}

// Steps of the first call of a series that do not depend on the frequency: the type's frequency
// scale, the reference reflection, the wave direction and the current components.
void set_up_series(Int LCOMP, Int DOUSER, Int DRFTYP, Real RELANG) {
    DrftcKept& k = DRFTC_KEPT;
    const Real G = WAVCOM.G;
    k.MODFLX = ((DOUSER == 1 && TPCM.CURCOR == 1 && TPCM.VESTYP == 1) || DRFTYP == 6) ? 1 : 0;
    k.FRQSCL = DRFTYP == 3 ? kTwoPi / std::sqrt(TPCM.LWL / G) : TPCM.WPITCH;
    k.WKVAL = 0.67139286f / TPCM.DRAFT;
    OPACITY(k.RELHALF, k.WKVAL, RELANG, TPCM.LWL, TPCM.BWL, TPCM.DRAFT, EQUILB.BOWARM, EQUILB.STRNRM, EQUILB.BOWANG,
            EQUILB.STRNAN, LCOMP);
    k.WDCNST = std::sqrt(TPCM.DEPTH / G);
    k.SINREL = std::sin(RELANG);
    k.COSREL = std::cos(RELANG);
    k.RELHDG = RELANG + 3.1415927f;
    k.SRWVHD = std::sin(k.RELHDG);
    k.CRWVHD = std::cos(k.RELHDG);
    if (TPCM.LCURNT != 0) {
        k.TMPCSP = TPCM.NUNTS == 1 ? TPCM.CURSPD * 0.5142f : TPCM.CURSPD * 1.687f;
        k.TMPHDG = TPCM.CURHDG / 57.295776f - EQUILB.VESANG;
        k.COSCURVES = std::cos(k.TMPHDG);
        k.SINCURVES = std::sin(k.TMPHDG);
        k.CURCMP = (DOUSER != 0 && TPCM.CURCOR != 1) ? 0.0f : k.TMPCSP * std::cos(k.RELHDG - k.TMPHDG);
        k.XCURNTDNQ = TPCM.XCURNTDN * 2.288f;
        k.XCURNTUPQ = TPCM.XCURNTUP * 0.12f;
        k.CRXCMP2 = k.TMPCSP * k.COSCURVES;
        k.CRYCMP2 = k.TMPCSP * k.SINCURVES;
        k.CRXCMPDN = (k.XCURNTDNQ * std::fabs(k.SINCURVES) + TPCM.MUNKFAC1) * k.CRXCMP2;
        k.CRYCMPDN = -TPCM.YCURNTDN * k.CRYCMP2;
        k.CRXCMPUP = (k.XCURNTUPQ * std::fabs(k.SINCURVES) + TPCM.MUNKFAC1) * k.CRXCMP2;
        k.CRYCMPUP = 0.0f;
    } else {
        k.CURCMP = 0.0f;
        k.CRXCMP1 = 0.0f;
        k.CRYCMP1 = 0.0f;
        k.CRXCMP2 = 0.0f;
        k.CRYCMP2 = 0.0f;
        k.TMPCSP = 0.0f;
    }
}

// The flux direction behind the hull for sway and yaw (region 2): the local current there is
// the down-wave or up-wave pair, depending on the side the flux leaves; the wave number component
// along the vessel is held and the transverse one solves the dispersion behind the current step.
void region2_flux(Int LCOMP) {
    DrftcKept& k = DRFTC_KEPT;
    if (!((LCOMP == 2 || LCOMP == 3) && k.MODFLX)) return;
    const Real G = WAVCOM.G;
    if (std::fabs(k.SINFLX2) > 0.0001f) {
        if (k.CRYCMP2 * k.SINFLX2 > 0.0f) {
            k.CRXCMP1 = k.CRXCMPDN;
            k.CRYCMP1 = k.CRYCMPDN;
        } else {
            k.CRXCMP1 = k.CRXCMPUP;
            k.CRYCMP1 = k.CRYCMPUP;
        }
    } else {
        k.CRXCMP1 = k.CRXCMP2;
        k.CRYCMP1 = 0.0f;
    }
    const Real q = 1.0f + 0.5f * ((k.CRXCMP2 - k.CRXCMP1) * k.CRWVHD + k.CRYCMP2 * k.SRWVHD) / k.GRPSPQ;
    k.REGN2FAC = q * q;
    const Real WVK1Q = k.KCOMOV * k.REGN2FAC;
    const Real WVK1X = k.CRWVHD * k.KCOMOV;
    LOCALQ.ALPHAX = WVK1X / WVK1Q;
    LOCALQ.BETAX = k.CRYCMP1 * std::sqrt(WVK1Q / G);
    Real YY = 0.0f;
    if (std::fabs(LOCALQ.ALPHAX) < 1.0f) {
        const Real s = k.SINFLX2 >= 0.0f ? 1.0f : -1.0f;
        const Real YC = -s * std::sqrt(1.0f - LOCALQ.ALPHAX * LOCALQ.ALPHAX);
        if (LOCALQ.BETAX == 0.0f) {
            YY = YC;
        } else {
            const Real GUESSH = 2.0f * YC;
            GETVKY(YY, GUESSH, TPCM.EDUNIT, KBD);
        }
    }
    const Real WVK1Y = WVK1Q * YY;
    const Real WVK1 = std::sqrt(WVK1X * WVK1X + WVK1Y * WVK1Y);
    // No wave number behind the step (the transverse search found no root and the wave runs
    // straight across): the group velocity has no direction, and the flux keeps the one in front.
    if (!(WVK1 > 0.0f)) return;
    const Real GRPSP1 = 0.5f * std::sqrt(G / WVK1);
    const Real VG1X = GRPSP1 * WVK1X / WVK1 + k.CRXCMP1;
    const Real VG1Y = GRPSP1 * WVK1Y / WVK1;
    k.FLXANG1 = std::atan2(-VG1Y, -VG1X);
    k.SINFLX1 = std::sin(k.FLXANG1);
    k.COSFLX1 = std::cos(k.FLXANG1);
}

// Component and heading factors of the series, from the flux direction of its first frequency.
void component_factors(Int LCOMP, Int DOUSER, Int DRFTYP) {
    DrftcKept& k = DRFTC_KEPT;
    const Equilb& e = EQUILB;
    switch (LCOMP) {
        case 1:
            k.SMNGFC = -k.COSFLX1;
            break;
        case 2:
            k.SINCUB = k.SINFLX1 * k.SINFLX1 * k.SINFLX1;
            k.SMNGFC = -k.SINFLX1;
            if (DRFTYP == 2) {
                k.FYENDK = ANGFC(2, k.FLXANG1, e.BOWANG, e.BLRAT0, e.COTBOW);
                k.FYBFAC = e.LEFRAT * k.SINCUB;
            }
            if (DRFTYP == 6) k.FYBFAC = e.LEFRT2;
            break;
        case 3:
            k.SMNGFC = 0.0f;
            if (DRFTYP == 6) k.CUBFC2 = (e.BOWARM - e.STRNRM) * e.LEFRT2;
            break;
        default: {
            write_record(TPCM.EDUNIT, " >>> LCOMP error in DRIFTF; contact Velmora.");
            PRSRET(TPCM.EDUNIT, KBD, TPCM.LBACK);
            stop_program(1);
        }
    }
    k.ANGFCQ = 1.0f;
    if (DOUSER != 0) return;
    if (DRFTYP == 2) {
        if (LCOMP == 1) k.ANGFCQ = ANGFC(1, k.FLXANG1, e.BOWANG, e.BLRAT0, e.COTBOW);
        if (LCOMP == 3) k.ANGFCQ = e.MOMCOF * ANGFC(3, k.FLXANG1, e.BOWANG, e.BLRAT0, e.COTBOW);
    } else if (DRFTYP == 6 && LCOMP == 1) {
        // The surge sector filter reads the flux direction in front of the hull.
        k.ANGFCQ = ANGFC2(1, k.FLXANG2, e.BOWANG, e.STRNAN, e.BOWARM, e.STRNRM, e.BLRAT0, e.COTBOW, e.COTSTN);
    }
}

void not_implemented() {
    const Int unit = TPCM.EDUNIT;
    write_record(unit, "");
    write_record(unit, " ++> Warning: Drift forces for this vessel type are not implemented.");
    write_record(unit, "");
    TPCM.LBACK = 0;
    ABORT0(unit, KBD, TPCM.LBACK);
    if (TPCM.LBACK == -1) stop_program(1);
}

}  // namespace

// The relative-motion factor of the cylinder models: RLRAOH2 of the wave system read at the wave
// number WAVK over the grid's wave numbers, held at the end values outside the grid.
Real relative_motion(Real WAVK, Int IWAVID) {
    const Int NWP = std::clamp<Int>(TPCM.NWP, 1, 100);
    const Real* WVK = WAVCOM.WVK.data();
    const Real* R = &PASCOM.RLRAOH2(1, IWAVID);
    if (NWP < 2) return R[0];
    Int IER = 0;
    Int MIN = 1;
    BSRCH(WVK, WAVK, IER, MIN, NWP);
    const bool ascending = WVK[0] <= WVK[NWP - 1];
    if (IER == 1) return ascending ? R[0] : R[NWP - 1];
    if (IER == 2) return ascending ? R[NWP - 1] : R[0];
    Real RAOFAC2 = 0.0f;
    INTERP(WVK, R, WAVK, RAOFAC2, MIN);
    return RAOFAC2;
}

// CLDBY is the caller's name only: the drag routines pass theirs, and the result does not depend
// on who asks (whatever other summaries say about a caller named "GRPSPD").
Real DRFTC(Int LCOMP, Int IW, Int DOUSER, Int DRFTYP, std::string_view USERDAT, Real RELANG, Logical& FRSTIM,
           std::string_view /*CLDBY*/, Int IWAVID) {
    DrftcKept& k = DRFTC_KEPT;
    const Real G = WAVCOM.G;
    const Real DEPTH = TPCM.DEPTH;
    const Real WIW = WAVCOM.W(IW);

    if (FRSTIM) set_up_series(LCOMP, DOUSER, DRFTYP, RELANG);

    // Wave number, intrinsic frequency, group speed, enhancement and (with current) flux direction.
    bool flux_from_current = false;
    if (TPCM.LCURNT != 0) {
        if (std::fabs(k.CURCMP) >= 0.0001f) {
            Real KH = 0.0f;
            WAVCURVEC(WIW * k.WDCNST, k.CURCMP / std::sqrt(G * DEPTH), KH);
            // No wave of this frequency travels against this current.
            if (!(KH > 0.0f)) return 0.0f;
            k.KCOMOV = KH / DEPTH;
        } else {
            k.KCOMOV = WAVCOM.WVK(IW);
        }
        k.WCOMOV = WIW - k.CURCMP * k.KCOMOV;
        k.GRPSPQ = GRPVEL(k.KCOMOV, k.WCOMOV, DEPTH, G);
        if (DOUSER != 0 && TPCM.CURCOR != 1) {
            k.WTMP = WIW;
            k.CRNHNC = 1.0f;
        } else {
            k.WTMP = k.WCOMOV;
            k.CRNHNC = 1.0f + 2.0f * k.CURCMP / k.GRPSPQ;
            if (TPCM.LEGDFC == 0) {
                k.CRNHNC = k.CRNHNC + k.TMPCSP * k.TMPCSP / (k.GRPSPQ * k.GRPSPQ);
                const Real d = k.GRPSPQ * std::sqrt(k.CRNHNC);
                k.SINFLX2 = -(k.GRPSPQ * k.SRWVHD + k.CRYCMP2) / d;
                k.COSFLX2 = -(k.GRPSPQ * k.CRWVHD + k.CRXCMP2) / d;
                k.FLXANG2 = std::atan2(k.SINFLX2, k.COSFLX2);
                k.SINFLX1 = k.SINFLX2;
                k.COSFLX1 = k.COSFLX2;
                k.FLXANG1 = k.FLXANG2;
                region2_flux(LCOMP);
                flux_from_current = true;
            }
        }
    } else {
        k.WCOMOV = WIW;
        k.WTMP = WIW;
        k.KCOMOV = WAVCOM.WVK(IW);
        k.CRNHNC = 1.0f;
        k.GRPSPQ = GRPVEL(k.KCOMOV, k.WCOMOV, DEPTH, G);
    }

    if (FRSTIM) {
        if (!flux_from_current) {
            k.SINFLX1 = k.SINFLX2 = std::sin(RELANG);
            k.COSFLX1 = k.COSFLX2 = std::cos(RELANG);
            k.FLXANG1 = k.FLXANG2 = RELANG;
        }
        component_factors(LCOMP, DOUSER, DRFTYP);
        FRSTIM = 0;
    }

    const Equilb& e = EQUILB;
    Real V = 0.0f;
    if (DOUSER != 0) {
        if (TPCM.CURCOR == 0) k.WTMP = WIW;
        k.SWATFC = 1.0f;
        V = user_factor(LCOMP) * DRFTCB(k.WTMP, LCOMP, k.FLXANG1, TPCM.EDUNIT, KBD, USERDAT);
    } else {
        k.SWATFC = 2.0f * std::sqrt(k.KCOMOV / G) * k.GRPSPQ;
        switch (DRFTYP) {
            case 3: {
                const Real X = k.WTMP / k.FRQSCL;
                V = user_factor(LCOMP) * k.SMNGFC *
                    SEMDFT(LCOMP, X, TPCM.XSHDOW, TPCM.YSHDOW, TPCM.LWL, TPCM.BWL, k.FLXANG1, TPCM.EDUNIT, KBD);
                break;
            }
            case 2:
            case 6: {
                Real RELMRAT = 1.0f;
                if (DRFTYP == 6) {
                    Real RELMFC = 0.0f;
                    OPACITY(RELMFC, k.KCOMOV, RELANG, TPCM.LWL, TPCM.BWL, TPCM.DRAFT, e.BOWARM, e.STRNRM, e.BOWANG,
                            e.STRNAN, LCOMP);
                    RELMRAT = RELMFC / k.RELHALF;
                }
                const Real X = k.WTMP / k.FRQSCL;
                auto D = [&](Int n, Real f) { return DRFTCA(n, X, f, DRFTYP, RELMRAT); };
                const Real s_abs = k.SINFLX1 * std::fabs(k.SINFLX1);
                if (LCOMP == 1) {
                    V = D(1, TPCM.WVFCX);
                } else if (LCOMP == 2 && DRFTYP == 2) {
                    V = k.FYENDK * D(1, TPCM.WVFCX) - k.FYBFAC * D(2, TPCM.WVFCY);
                } else if (LCOMP == 2) {
                    k.FYENDK = ANGFC2(2, k.FLXANG1, e.BOWANG, e.STRNAN, e.BOWARM, e.STRNRM, e.BLRAT0, e.COTBOW,
                                      e.COTSTN);
                    V = (k.FYENDK - k.FYBFAC * s_abs) * D(2, TPCM.WVFCY);
                } else if (LCOMP == 3 && DRFTYP == 2) {
                    V = D(3, TPCM.WVFCM);
                } else if (LCOMP == 3) {
                    const Real FZENDK =
                        ANGFC2(3, k.FLXANG1, e.BOWANG, e.STRNAN, e.BOWARM, e.STRNRM, e.BLRAT0, e.COTBOW, e.COTSTN);
                    V = FZENDK * D(3, TPCM.WVFCM) - k.CUBFC2 * s_abs * D(2, TPCM.WVFCY);
                }
                break;
            }
            case 4: {
                if (LCOMP == 3) break;
                const Real X = k.WTMP * k.WDCNST;
                Real WAVK = 0.0f;
                WAVVEC(X, WAVK, TPCM.EDUNIT);
                WAVK = WAVK / DEPTH;
                V = user_factor(LCOMP) * 0.33333f * k.SMNGFC * (1.0f + std::tanh(0.5f * WAVK * TPCM.LWL - 3.5f));
                break;
            }
            case 5:
            case 7: {
                if (LCOMP != 1 && LCOMP != 2) break;
                // The series solve a wave number again from the frequency: see intrinsic_frequency.
                const Real WSER = TPCM.LCURNT != 0 && k.WTMP == k.WCOMOV
                                      ? intrinsic_frequency(WIW, k.CURCMP, k.KCOMOV, DEPTH, G)
                                      : k.WTMP;
                const Real X = WSER * k.WDCNST;
                const bool semi = TPCM.SEMI_LIKE != 0;
                const Real TMPVAR = LCOMP == 1 ? TPCM.WVFCX : TPCM.WVFCY;
                const Real XLFAC = LCOMP == 1 ? (semi ? PASCOM.MENWLX : TPCM.BWL) : (semi ? PASCOM.MENWLY : TPCM.LWL);
                Real WAVK = 0.0f;
                const Real TMPFAC =
                    TMPVAR * CYLDFT(X, 0.5f * XLFAC, TPCM.DRAFT, DEPTH, WAVK, IW, TPCM.NWP, TPCM.EDUNIT, KBD);
                const Real RAOFAC2 = relative_motion(WAVK, IWAVID);
                const Real RAOFAC = TPCM.LEG_CYL_DFC != 0 ? RAOFAC2 : std::sqrt(RAOFAC2);
                // The user's factor enters twice, once more inside TMPFAC: the reports are made so.
                V = TMPVAR * k.SMNGFC * TMPFAC * RAOFAC;
                break;
            }
            default:
                not_implemented();
                V = 0.0f;
        }
    }
    return V * k.ANGFCQ * k.CRNHNC * k.SWATFC;
}

namespace {

// The records a series reads besides its arguments and the run's tables, and leaves behind.
struct SeriesState {
    DrftcKept kept;
    LocalQ localq;
    LocalCs localcs;
};

SeriesState series_state() { return {DRFTC_KEPT, LOCALQ, LOCALCS}; }

bool same_bits(const SeriesState& a, const SeriesState& b) {
    return std::memcmp(&a.kept, &b.kept, sizeof a.kept) == 0 &&
           std::memcmp(&a.localq, &b.localq, sizeof a.localq) == 0 &&
           std::memcmp(&a.localcs, &b.localcs, sizeof a.localcs) == 0;
}

bool same_real(Real a, Real b) { return std::memcmp(&a, &b, sizeof a) == 0; }

struct KeptSeries {
    unsigned long long epoch = 0;
    Int LCOMP = 0, DRFTYP = 0, IWAVID = 0, NWP = 0;
    Real RELANG = 0.0f;
    SeriesState before{}, after{};
    std::array<Real, 100> C{};
};

// A page runs three components for the drift and three for the drag: six series a row.
std::array<KeptSeries, 8> KEPT_SERIES{};
std::size_t next_kept_series = 0;

}  // namespace

void drift_coefficient_series(Int LCOMP, Int DOUSER, Int DRFTYP, std::string_view USERDAT, Real RELANG,
                              std::string_view CLDBY, Int IWAVID, Int NWP, Real* C) {
    NWP = std::clamp<Int>(NWP, 0, 100);
    const unsigned long long epoch = DOUSER == 0 ? row_series_epoch() : 0;
    const SeriesState before = epoch != 0 ? series_state() : SeriesState{};
    if (epoch != 0) {
        for (const KeptSeries& k : KEPT_SERIES) {
            if (k.epoch != epoch || k.LCOMP != LCOMP || k.DRFTYP != DRFTYP || k.IWAVID != IWAVID || k.NWP != NWP ||
                !same_real(k.RELANG, RELANG) || !same_bits(k.before, before))
                continue;
            std::copy_n(k.C.begin(), NWP, C);
            DRFTC_KEPT = k.after.kept;
            LOCALQ = k.after.localq;
            LOCALCS = k.after.localcs;
            count_row_series_reuse();
            return;
        }
    }
    const unsigned long long talk = console_activity();
    Logical FRSTIM = 1;
    for (Int IW = 1; IW <= NWP; ++IW) C[IW - 1] = DRFTC(LCOMP, IW, DOUSER, DRFTYP, USERDAT, RELANG, FRSTIM, CLDBY, IWAVID);
    if (epoch == 0 || console_activity() != talk) return;
    KeptSeries& k = KEPT_SERIES[next_kept_series];
    next_kept_series = (next_kept_series + 1) % KEPT_SERIES.size();
    k.epoch = epoch;
    k.LCOMP = LCOMP;
    k.DRFTYP = DRFTYP;
    k.IWAVID = IWAVID;
    k.NWP = NWP;
    k.RELANG = RELANG;
    k.before = before;
    k.after = series_state();
    std::copy_n(C, NWP, k.C.begin());
}

}  // namespace brevant
