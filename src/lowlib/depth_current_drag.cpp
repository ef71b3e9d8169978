// Drag kernels of a member in a depth-varying current, and its drift coefficient along the flux.
#include "lowlib/depth_current_drag.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <bit>
#include <cmath>
#include <cstdint>

#include "lowlib/current_profile.h"
#include "lowlib/cylinder_drift.h"
#include "lowlib/drift_coefficients.h"
#include "lowlib/error_functions.h"
#include "lowlib/member_drag_functions.h"
#include "lowlib/user_drift_table.h"
#include "lowlib/waves_in_current.h"
#include "numeric/algebra.h"
#include "numeric/table_search.h"
#include "records/data_image.h"
#include "records/response_record.h"
#include "records/wave_record.h"

namespace brevant {

namespace {

constexpr Int KBD = 5;

// Knots to the run's length unit per second.
Real knots_to_local() { return TPCM.NUNTS == 1 ? 0.5142f : 1.687f; }

}  // namespace

// Takes the terms one level shares among the RAO products once: E = e^(K Z) shrinks as Z goes
// below 0 (K 0.1 at Z -10 gives 0.368), and P adds the travel K XCOL to the given phase PQ.
LevelMotion level_motion(Real K, Real XCOL, Real Z, Real PQ) {
    LevelMotion m;
    m.E = std::exp(K * Z);
    m.P = PQ + K * XCOL;
    m.SINP = std::sin(m.P);
    m.COSP = std::cos(m.P);
    return m;
}

Real rel_rao_of(const LevelMotion& M, Real RAOIN) { return RAOIN * M.SINP + M.E; }

// Squared magnitude of the two levels' cross term, each level with its own RAO and phase. With R1
// = R2 and equal phases, cos(P1 - P2) is 1 and sin(P1 - P2) is 0, so it reduces term by term to
// RAOFUN.
Real raofun_of(const LevelMotion& M1, Real R1, const LevelMotion& M2, Real R2) {
    const Real E1 = M1.E;
    const Real E2 = M2.E;
    const Real P1 = M1.P;
    const Real P2 = M2.P;
    const Real TMPR = E1 * E2 + E1 * R2 * M2.SINP + E2 * R1 * M1.SINP + R1 * R2 * std::cos(P1 - P2);
    const Real TMPI = R1 * R2 * std::sin(P1 - P2) + E1 * R2 * M2.COSP - E2 * R1 * M1.COSP;
    return TMPR * TMPR + TMPI * TMPI;
}

Real REL_RAO(Real K, Real Z, Real XCOL, Real RAOIN, Real PHASEIN) {
    return rel_rao_of(level_motion(K, XCOL, Z, PHASEIN), RAOIN);
}

// Same as RAOFUN, but each level may carry its own RAO and phase.
Real RAOFUN_Z(Real K, Real XCOL, Real Z1, Real Z2, Real R1, Real PQ1, Real R2, Real PQ2) {
    return raofun_of(level_motion(K, XCOL, Z1, PQ1), R1, level_motion(K, XCOL, Z2, PQ2), R2);
}

Real RAOFUN(Real K, Real XCOL, Real Z1, Real Z2, Real RAOIN, Real PHASEIN) {
    const Real E1 = std::exp(K * Z1);
    const Real E2 = std::exp(K * Z2);
    const Real P = K * XCOL + PHASEIN;
    const Real TMPR = E1 * E2 + (E1 + E2) * RAOIN * std::sin(P) + RAOIN * RAOIN;
    const Real TMPI = (E1 - E2) * RAOIN * std::cos(P);
    return TMPR * TMPR + TMPI * TMPI;
}

// C is sqrt(2 pi) in single precision. Beyond |M| = 8, RH_ERF is not called. The fixed values are
// the general formulas below with T taken as C signed by M and T2 as 0. For example, IP0 = M (M T
// - C |M|) is 0 for either sign of M.
void ISUB_N_GET(Real& I0, Real& I1, Real& I2, Real& IP0, Real M, Int NXP) {
    constexpr Real C = 2.5066283f;
    if (std::fabs(M) > 8.0f) {
        const Real CS = std::copysign(C, M);
        IP0 = 0.0f;
        I0 = CS;
        I2 = 3.0f * CS;
        I1 = 2.0f * M * CS;
        return;
    }
    const Real Y = M / 1.4142135f;
    const Real T = C * RH_ERF(Y, NXP);
    const Real T2 = 2.0f * std::exp(-(Y * Y));
    IP0 = M * (M * T + T2 - C * std::fabs(M));
    I0 = IP0 + T;
    I2 = 3.0f * T + IP0;
    I1 = 2.0f * T2 + 2.0f * M * T;
}

// Steps down from 0 by repeated subtraction, so rounding builds up along the levels.
// scaled_draft_levels multiplies instead, and its deepest levels may differ in the last bits.
// Example: DRAFT 10 with 5 levels gives DZ 2.5 and levels 0, -2.5, -5, -7.5, -10. The assert keeps
// NDEPTHQ - 1 from being 0.
DraftLevels stepped_draft_levels(Real DRAFT, Int NDEPTHQ) {
    assert(NDEPTHQ >= 2 && NDEPTHQ <= kMostDraftLevels);
    DraftLevels L;
    L.count = NDEPTHQ;
    L.DZ = DRAFT / static_cast<Real>(NDEPTHQ - 1);
    Real Z = 0.0f;
    for (Int N = 1; N <= NDEPTHQ; ++N) {
        L.z[static_cast<std::size_t>(N - 1)] = Z;
        Z = Z - L.DZ;
    }
    return L;
}

DraftLevels scaled_draft_levels(Real DRAFT, Int NDEPTHQ) {
    assert(NDEPTHQ >= 2 && NDEPTHQ <= kMostDraftLevels);
    DraftLevels L;
    L.count = NDEPTHQ;
    L.DZ = DRAFT / static_cast<Real>(NDEPTHQ - 1);
    for (Int i = 1; i <= NDEPTHQ; ++i) L.z[static_cast<std::size_t>(i - 1)] = -(static_cast<Real>(i - 1) * L.DZ);
    return L;
}

// With fewer than two points, or Z above the first profile depth or NaN (the negated >= catches
// NaN), the look-up is returned as constructed and BSRCH is not called. The count is held to
// kMaxProfilePoints.
ProfileLookUp profile_look_up(Real Z, const Real* DPTHIPF, Int NCURNTPF) {
    const Int N = std::min<Int>(NCURNTPF, kMaxProfilePoints);
    ProfileLookUp at;
    if (N < 2 || !(Z >= DPTHIPF[0])) return at;
    at.MIN = 1;
    BSRCH(DPTHIPF, Z, at.IER, at.MIN, N);
    return at;
}

// Returns the first MIN whose bracketing pair of profile depths are equal, over all levels Z in
// order, or 0 when no level falls in such a pair.
Int profile_interval_of_no_width(const Real* DPTHIPF, Int NCURNTPF, const std::vector<Real>& Z) {
    for (const Real depth : Z) {
        const ProfileLookUp at = profile_look_up(depth, DPTHIPF, NCURNTPF);
        if (at.MIN != 0 && DPTHIPF[at.MIN - 1] == DPTHIPF[at.MIN]) return at.MIN;
    }
    return 0;
}

// Z is measured positive downward (draft_levels passes -Z). Above the first profile point, speed
// and heading run linearly from the surface values to that point. Example: CURSPD 2, VELIPF[0] 1,
// DPTHIPF[0] 10 and Z 5 give SPEED 2 + (1 - 2) 5 / 10 = 1.5. A first point at depth 0 leaves the
// surface values in use. The result is the part along the wave heading; headings are in degrees.
Real GET_VCX_LOC(Real Z, Real CURSPD, Real CURHDG, Real WAVHDG, const Real* DPTHIPF, const Real* VELIPF,
                 const Real* CURHDGPF, Int NCURNTPF) {
    const Int N = std::min<Int>(NCURNTPF, kMaxProfilePoints);
    Real SPEED = CURSPD;
    Real HDG = CURHDG;
    if (N <= 0) {
        // No profile point: the surface values hold at every depth.
    } else if (Z >= DPTHIPF[0]) {
        const ProfileLookUp at = profile_look_up(Z, DPTHIPF, N);
        if (at.MIN == 0) {
            // One point: nothing to interpolate between, its values hold below it.
            SPEED = VELIPF[0];
            HDG = CURHDGPF[0];
        } else {
            INTERP(DPTHIPF, VELIPF, Z, SPEED, at.MIN);
            INTERP(DPTHIPF, CURHDGPF, Z, HDG, at.MIN);
            // A negative speed that INTERP gives where BSRCH reports IER 2 is held at 0.
            if (at.IER == 2 && SPEED < 0.0f) SPEED = 0.0f;
        }
    } else if (DPTHIPF[0] != 0.0f) {
        SPEED = CURSPD + (VELIPF[0] - CURSPD) * Z / DPTHIPF[0];
        HDG = CURHDG + (CURHDGPF[0] - CURHDG) * Z / DPTHIPF[0];
    }
    return SPEED * std::cos((HDG - WAVHDG) / 57.295776f);
}

// A look-up marked WHOLE needs a finite speed; any other look-up refuses only NaN, so an infinite
// speed passes. The first look-up that fails is returned with its interval. When every look-up
// passes, the result is the fault as default-constructed.
ProfileCurrentFault profile_current_beyond_range(const Real* DPTHIPF, const Real* VELIPF, const Real* CURHDGPF,
                                                 Int NCURNTPF, Real CURSPD, Real CURHDG, Real KNOTS,
                                                 const std::vector<DragLookUp>& LOOK_UPS) {
    for (const DragLookUp& at : LOOK_UPS) {
        const Real V =
            KNOTS * GET_VCX_LOC(at.Z, CURSPD, CURHDG, at.WAVHDG, DPTHIPF, VELIPF, CURHDGPF, NCURNTPF);
        if (at.WHOLE ? std::isfinite(V) : !std::isnan(V)) continue;
        ProfileCurrentFault found;
        found.NONE = false;
        found.MIN = profile_look_up(at.Z, DPTHIPF, NCURNTPF).MIN;
        return found;
    }
    return {};
}

// The cycle mean is even in a (t -> t + pi), so the magnitude decides the regime: a current
// against the waves gives a negative ratio and still reverses the flow once |a| > 1.
Real FCF_SUB_EXACT(Real AA) {
    // The two branches meet at A = 1: the first gives 0.5. In the second, R is 0, 1/R is infinite
    // and atan gives pi/2, so (pi/2 + 2 pi/2)/pi - 1 = 0.5. For large A, R, asin and atan approach
    // A, 1/A and 1/A, and the value tends to 4A/pi - 1.
    const Real A = std::fabs(AA);
    if (A <= 1.0f) return 0.5f * A * A;
    const Real R = std::sqrt(A * A - 1.0f);
    return ((3.0f * R + std::asin(1.0f / A)) + (1.0f + A * A) * std::atan(1.0f / R)) / 3.1415927f - 1.0f;
}

Real F_SUB_Z(Real R, Real PHI1, Real Q) {
    // The exact sum is at least (R - e^Q)^2, which is not negative; fabs stops rounding just below
    // 0 from giving NaN at the root.
    return std::sqrt(std::fabs(R * R + 2.0f * std::exp(Q) * R * std::sin(PHI1) + std::exp(2.0f * Q)));
}

namespace {

// What SUB_SURF_DRAG_Z computes at each level before the amplitude ratio comes in: the relative
// motion's magnitude F_SUB_Z and the current V along the waves. The amplitude integrals evaluate the
// drag at many ratios with the same levels and take them once.
struct LevelTerms {
    Int NDEPTHQ = 2;
    Real DZ = 0.0f;
    std::array<Real, kMostDraftLevels> F{}, V{};
};

// NDEPTHQ is clamped in the caller's variable, so the caller sees the count actually used. LEN is
// the lever from EFF_ROT_CTR to the level, adding the angular RAO's sway to the horizontal RAO. F
// is filled only where V is nonzero, the only levels drag_over_draft reads it at.
LevelTerms draft_levels(Complex HOR_WAV_RAO, Complex ANG_WAV_RAO, Real PHSHFT_W, Real EFF_ROT_CTR, Real WAVHDG_LOC,
                        Real WAVK, Int& NDEPTHQ) {
    if (NDEPTHQ > kMostDraftLevels) NDEPTHQ = kMostDraftLevels;
    assert(NDEPTHQ >= 2);
    LevelTerms L;
    L.NDEPTHQ = NDEPTHQ;
    const Real DRAFT = TPCM.DRAFT;
    const DraftLevels levels = stepped_draft_levels(DRAFT, NDEPTHQ);
    L.DZ = levels.DZ;
    const Real KNOTS = knots_to_local();
    for (Int N = 1; N <= L.NDEPTHQ; ++N) {
        const std::size_t n = static_cast<std::size_t>(N - 1);
        const Real Z = levels.z[n];
        const Real LEN = DRAFT + Z - EFF_ROT_CTR;
        const Complex C = HOR_WAV_RAO + Complex(LEN, 0.0f) * ANG_WAV_RAO;
        const Real R = std::abs(C);
        const Real PHI = PHASE(C) / 57.2957764f + PHSHFT_W;
        const Real Q = WAVK * Z;
        L.V[n] = KNOTS * GET_VCX_LOC(-Z, TPCM.CURSPD, TPCM.CURHDG, WAVHDG_LOC, CURPROF.DPTHIPF.data(),
                                     CURPROF.VELIPF.data(), CURPROF.CURHDGPF.data(), CURPROF.NCURNTPF);
        // PHASE gives degrees; it is turned to radians before the wave phase shift is added.
        if (L.V[n] != 0.0f) L.F[n] = F_SUB_Z(R, PHI, Q);
    }
    return L;
}

// The Simpson sum over the levels at the amplitude ratio X.
Real drag_over_draft(const LevelTerms& L, Real X, Real SIG0WV, Real WPK_NB) {
    Real SUM = 0.0f;
    for (Int N = 1; N <= L.NDEPTHQ; ++N) {
        const std::size_t n = static_cast<std::size_t>(N - 1);
        const Real V = L.V[n];
        Real VALUE = 0.0f;
        if (V != 0.0f) {
            // ALPHA is the wave-motion amplitude over the current. V |V| keeps the current's sign
            // in the drag.
            const Real C = X * L.F[n] * SIG0WV * WPK_NB;
            const Real ALPHA = C / V;
            if (std::isfinite(ALPHA * ALPHA)) {
                VALUE = FCF_SUB_EXACT(ALPHA) * V * std::fabs(V);
            } else {
                // A current so slight against the wave motion that the ratio's square leaves
                // single precision: the cycle mean there is 4 |ALPHA| / pi - 1 to its last place,
                // and the drag its limit 4 |C| V / pi - V |V|, which tends to 0 with the current.
                VALUE = 1.2732395f * std::fabs(C) * V - V * std::fabs(V);
            }
        }
        SUM = SUM + simpson_node_weight(N, L.NDEPTHQ) * VALUE;
    }
    return L.DZ / 3.0f * SUM;
}

}  // namespace

Real SUB_SURF_DRAG_Z(Real X, Complex HOR_WAV_RAO, Complex ANG_WAV_RAO, Real PHSHFT_W, Real EFF_ROT_CTR,
                     Real WAVHDG_LOC, Real SIG0WV, Real WPK_NB, Real WAVK, Int& NDEPTHQ) {
    const LevelTerms L = draft_levels(HOR_WAV_RAO, ANG_WAV_RAO, PHSHFT_W, EFF_ROT_CTR, WAVHDG_LOC, WAVK, NDEPTHQ);
    return drag_over_draft(L, X, SIG0WV, WPK_NB);
}

namespace {

// D/3 sum over x = (i-1) D, D = 5.5/NXP, of w e^(-x^2/2) x WEIGHT(x) SUB_SURF_DRAG_Z(x); the levels
// of SUB_SURF_DRAG_Z do not depend on x and are taken once.
template <typename Weight>
Real amplitude_sum(Complex HOR_WAV_RAO, Complex ANG_WAV_RAO, Real PHSHFT_W, Real EFF_ROT_CTR, Int NXP,
                   Real WAVHDG_LOC, Real SIG0WV, Real WPK_NB, Real WAVK, Int& NDEPTHQ, const Weight& WEIGHT) {
    // Nodes run from 0 in steps D = 5.5 / NXP; NXP 11 gives D 0.5 and X from 0 to 5. The factor x
    // e^(-x^2/2) is the Rayleigh density in x.
    assert(NXP >= 3 && NXP % 2 == 1);
    const Real D = 5.5f / static_cast<Real>(NXP);
    const LevelTerms L = draft_levels(HOR_WAV_RAO, ANG_WAV_RAO, PHSHFT_W, EFF_ROT_CTR, WAVHDG_LOC, WAVK, NDEPTHQ);
    Real SUM = 0.0f;
    for (Int I = 1; I <= NXP; ++I) {
        const Real X = static_cast<Real>(I - 1) * D;
        const Real S = drag_over_draft(L, X, SIG0WV, WPK_NB);
        SUM = SUM + simpson_node_weight(I, NXP) * (std::exp(-0.5f * X * X) * X * WEIGHT(X) * S);
    }
    return D / 3.0f * SUM;
}

}  // namespace

Real FCF_SUB_Z(Complex HOR_WAV_RAO, Complex ANG_WAV_RAO, Real PHSHFT_W, Real EFF_ROT_CTR, Int NXP, Real WAVHDG_LOC,
               Real SIG0WV, Real WPK_NB, Real WAVK, Int& NDEPTHQ) {
    return amplitude_sum(HOR_WAV_RAO, ANG_WAV_RAO, PHSHFT_W, EFF_ROT_CTR, NXP, WAVHDG_LOC, SIG0WV, WPK_NB, WAVK, NDEPTHQ,
                         [](Real) { return 1.0f; });
}

Real GISUB_Z(Complex HOR_WAV_RAO, Complex ANG_WAV_RAO, Real PHSHFT_W, Real EFF_ROT_CTR, Int NXP, Real WAVHDG_LOC,
             Real SIG0WV, Real WPK_NB, Real WAVK, Int& NDEPTHQ) {
    return amplitude_sum(HOR_WAV_RAO, ANG_WAV_RAO, PHSHFT_W, EFF_ROT_CTR, NXP, WAVHDG_LOC, SIG0WV, WPK_NB, WAVK, NDEPTHQ,
                         [](Real X) { return X * X / 2.0f - 1.0f; });
}

namespace {

// Kept CYLDFT results, a few per frequency index (the same index comes back with the headings and
// wave systems of the series in turn).
struct KeptCyldft {
    // Keyed by the bit patterns of the four float inputs, so 0 and -0 are different keys. NWP and
    // the units are not part of the key.
    std::uint32_t key[4] = {};
    Real COEF = 0.0f, WAVK = 0.0f;
    bool used = false;
};
constexpr int kKeptPerFrequency = 8;
struct CyldftKeep {
    bool on = true;
    unsigned long long hits = 0;
    // Indexed straight by IW from 1 to 100; row 0 is never used. next turns round each row, so a
    // ninth key for one IW overwrites the oldest slot.
    KeptCyldft slot[101][kKeptPerFrequency]{};
    int next[101]{};
};
CyldftKeep& cyldft_keep() {
    static CyldftKeep k;
    return k;
}

Real kept_CYLDFT(Real WSCAL, Real RD, Real ZD, Real DEPTH, Real& WAVK, Int IW, Int NWP, Int IOSCRN, Int IOKBD) {
    CyldftKeep& k = cyldft_keep();
    // A call is passed straight to CYLDFT when reuse is off or IW is outside the rows.
    if (!k.on || IW < 1 || IW > 100) return CYLDFT(WSCAL, RD, ZD, DEPTH, WAVK, IW, NWP, IOSCRN, IOKBD);
    const std::uint32_t key[4] = {std::bit_cast<std::uint32_t>(WSCAL), std::bit_cast<std::uint32_t>(RD),
                                  std::bit_cast<std::uint32_t>(ZD), std::bit_cast<std::uint32_t>(DEPTH)};
    for (const KeptCyldft& s : k.slot[IW]) {
        if (s.used && s.key[0] == key[0] && s.key[1] == key[1] && s.key[2] == key[2] && s.key[3] == key[3]) {
            ++k.hits;
            WAVK = s.WAVK;
            return s.COEF;
        }
    }
    const unsigned long long reports = cyldft_report_count();
    const Real COEF = CYLDFT(WSCAL, RD, ZD, DEPTH, WAVK, IW, NWP, IOSCRN, IOKBD);
    // A call that reported a fault on the console is not kept: a repeat reports it again.
    if (cyldft_report_count() != reports) return COEF;
    KeptCyldft& s = k.slot[IW][k.next[IW]];
    k.next[IW] = (k.next[IW] + 1) % kKeptPerFrequency;
    for (int j = 0; j < 4; ++j) s.key[j] = key[j];
    s.COEF = COEF;
    s.WAVK = WAVK;
    s.used = true;
    return COEF;
}

}  // namespace

// Every slot is emptied whether reuse is turned on or off. The hit count and the ring positions
// stay as they were.
void set_member_drift_reuse(bool on) {
    CyldftKeep& k = cyldft_keep();
    k.on = on;
    for (auto& row : k.slot) {
        for (KeptCyldft& s : row) s.used = false;
    }
}

bool member_drift_reuse_on() { return cyldft_keep().on; }

unsigned long long member_drift_reuse_count() { return cyldft_keep().hits; }

// Counts a reuse the caller made itself, without a look-up.
void count_member_drift_reuse() { ++cyldft_keep().hits; }

// UX and UY are the current's parts along and across the waves, in the run's length unit per
// second. The still-water wave number WVK(IW) is used when the current along the waves is below
// 0.0001 or there is no current.
void DFC_ALIGN(Real& DRFTC_TOT, Real& FLUXANG_TO_WVK, Int IW, Int DOUSER, std::string_view USERDAT,
               Real COSTHETACW, Real SINTHETACW, Real RELANG, std::string_view /*CLDBY*/, Int IWAVID) {
    const Real G = WAVCOM.G;
    const Real DEPTH = TPCM.DEPTH;
    const Real WDCNST = std::sqrt(DEPTH / G);
    const Real WIW = WAVCOM.W(IW);
    Real U = 0.0f, UX = 0.0f, UY = 0.0f;
    if (TPCM.LCURNT != 0) {
        U = TPCM.CURSPD * knots_to_local();
        UX = COSTHETACW * U;
        UY = SINTHETACW * U;
    }
    Real WAVK = 0.0f;
    Real WENC = 0.0f;
    Real CG = 0.0f;
    Real CRNHNC = 1.0f;
    Real FLXANG = 0.0f;
    if (TPCM.LCURNT != 0) {
        if (std::fabs(UX) >= 0.0001f) {
            Real KH = 0.0f;
            // The search takes the frequency scaled by sqrt(DEPTH / G) and the current over sqrt(G
            // DEPTH), and returns k h.
            WAVCURVEC(WIW * WDCNST, UX / std::sqrt(G * DEPTH), KH);
            WAVK = KH / DEPTH;
            if (!(WAVK > 0.0f)) {
                // No wave of this frequency runs against the current.
                DRFTC_TOT = 0.0f;
                // FLUXANG_TO_WVK is not set on this return and keeps the caller's value.
                return;
            }
        } else {
            WAVK = WAVCOM.WVK(IW);
        }
        WENC = WIW - UX * WAVK;
        CG = GRPVEL(WAVK, WENC, DEPTH, G);
        // CRNHNC is ((CG + UX)^2 + UY^2) / CG^2, so ROOT is the length of the group velocity plus
        // the current. With no current, COSFLX is -1 and SINFLX is -0. FLXANG is then atan2(-0,
        // -1) = -pi, and FLUXANG_TO_WVK comes to 0.
        CRNHNC = 1.0f + 2.0f * UX / CG + U * U / (CG * CG);
        const Real ROOT = CG * std::sqrt(CRNHNC);
        const Real SINFLX = -UY / ROOT;
        const Real COSFLX = -(UX + CG) / ROOT;
        FLXANG = std::atan2(SINFLX, COSFLX);
        FLUXANG_TO_WVK = FLXANG + 3.1415927f;
    } else {
        WENC = WIW;
        WAVK = WAVCOM.WVK(IW);
        CG = GRPVEL(WAVK, WENC, DEPTH, G);
        FLXANG = RELANG;
        FLUXANG_TO_WVK = 0.0f;
    }
    Real COEF = 0.0f;
    Real FACTOR = 1.0f;
    if (DOUSER != 0) {
        // The user's table is read at the absolute frequency when CURCOR is 0, else at the
        // encounter frequency.
        const Real FREQ = TPCM.CURCOR == 0 ? WIW : WENC;
        COEF = DRFTCB(FREQ, 1, FLXANG, TPCM.EDUNIT, KBD, USERDAT);
    } else {
        // Where k = w^2/g and CG is g/(2w), FACTOR is 2 (w/g) g/(2w) = 1. RADIUS is half the mean
        // of MENWLX and MENWLY.
        FACTOR = 2.0f * std::sqrt(WAVK / G) * CG;
        const Real RADIUS = 0.25f * (PASCOM.MENWLX + PASCOM.MENWLY);
        Real KCYL = 0.0f;
        // The series solve a wave number again from the frequency: see intrinsic_frequency.
        const Real WSER = TPCM.LCURNT != 0 ? intrinsic_frequency(WIW, UX, WAVK, DEPTH, G) : WENC;
        COEF = kept_CYLDFT(WSER * WDCNST, RADIUS, TPCM.DRAFT, DEPTH, KCYL, IW, TPCM.NWP, TPCM.EDUNIT, KBD);
        const Real RAOFAC2 = relative_motion(KCYL, IWAVID);
        // LEG_CYL_DFC chooses RAOFAC2 itself; otherwise its square root scales the series.
        COEF = COEF * (TPCM.LEG_CYL_DFC != 0 ? RAOFAC2 : std::sqrt(RAOFAC2));
    }
    DRFTC_TOT = COEF * CRNHNC * FACTOR;
}

}  // namespace brevant
