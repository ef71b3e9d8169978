// MEMFRC against independent values: the deep-water closed form of a vertical column, and
// double-precision integrals of minus the pressure-head gradient (and of its moment about the base)
// for inclined, horizontal and piercing members; the drag integral of a rigidly translating member
// and a double-precision Simpson sum of |V| (u - v) in waves; the Simpson count and its diagnostic
// answer; the two once-per-run wave-period warnings; a finite result where e^(aL) would overflow;
// members in waves short against their depth, both modes, against the integrals of the water's own
// depth, in deep water and in water barely deeper than the member; the drag where nothing is held,
// to the last bit, against the routine that held every exponent; the wave terms of each Simpson
// point past 70/k, as the diagnostic lines print them; the waves too short for the drag
// integration, refused.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "sysutl/program_end.h"
#include "sysutl/units.h"
#include "test_support.h"
#include "vessels/semi/member_forces.h"

namespace brevant {
namespace {

using e2e::count_of;
using cd = std::complex<double>;

// Arguments of one call, with the defaults of a caller in this system.
struct Call {
    float LEN = 20.0f;
    float RBASE[3] = {0.0f, 0.0f, -20.0f};
    float DIRMEM[3] = {0.0f, 0.0f, 1.0f};
    float KX = 0.0f, KY = 0.0f, WVK = 0.1f, WDEPTH = 1000.0f;
    int EDUNIT = SILENT_UNIT, NBUG = 0, WETELM = 0;
    float VCUR2 = 0.0f;
    Complex BASVEL[3] = {};
    int DRGFLG = 0;
    Complex DELPHI{}, DELTHA{};
    float WFREQ = 1.0f;
    float EXTAMP = 1.0f, WVAMP = 1.0f;
    bool GET_TOP_DRAG = true;
    bool DEEP_WATER = false;

    Complex CFORCE[3], CMOMT[3], CWPFRC, CQDBOT, CQDTOP;
    int PIERCE = -7;

    bool run() {
        return MEMFRC(LEN, RBASE, DIRMEM, KX, KY, WVK, WDEPTH, CFORCE, CMOMT, EDUNIT, NBUG, WETELM, VCUR2, BASVEL, DRGFLG,
               DELPHI, DELTHA, WFREQ, KBD_UNIT, EXTAMP, WVAMP, PIERCE, CWPFRC, GET_TOP_DRAG, CQDBOT, CQDTOP, DEEP_WATER);
    }
};

// Pressure head of the unit wave, cosh(kz + kd')/cosh(kd') e^(-i(kx x + ky y)), and minus its
// gradient, in double precision. The depth factors are written as sums of exponents,
// (e^(kz) +- e^(-kz - 2kd')) / (1 +- e^(-2kd')), so that a depth of any size stays in range.
struct Wave {
    double kx, ky, k, kdp;
    cd phase(const double* r) const { return std::exp(cd(0.0, -(kx * r[0] + ky * r[1]))); }
    double up(double z) const { return std::exp(k * z); }
    double down(double z) const { return std::exp(-k * z - 2.0 * kdp); }
    void minus_gradient(const double* r, cd* f) const {
        const cd e = phase(r);
        const double c = 1.0 + std::exp(-2.0 * kdp);
        const double ch = (up(r[2]) + down(r[2])) / c;
        const double sh = (up(r[2]) - down(r[2])) / c;
        f[0] = cd(0.0, kx) * ch * e;
        f[1] = cd(0.0, ky) * ch * e;
        f[2] = -k * sh * e;
    }
    // Horizontal and vertical particle velocity per unit amplitude at frequency w.
    void velocity(const double* r, double w, cd* u) const {
        const cd e = phase(r);
        const double s = 1.0 - std::exp(-2.0 * kdp);
        const double ch = (up(r[2]) + down(r[2])) / s;
        const double sh = (up(r[2]) - down(r[2])) / s;
        u[0] = w * ch * e * (kx / k);
        u[1] = w * ch * e * (ky / k);
        u[2] = cd(0.0, w) * sh * e;
    }
};

// The wave as the member routine takes it, k d held at 70.
Wave wave_of(const Call& c) {
    return {c.KX, c.KY, c.WVK, std::min(static_cast<double>(c.WVK) * static_cast<double>(c.WDEPTH), 70.0)};
}

// The wave of the water's own depth, nothing held: cosh(k(z + d)) / cosh(kd).
Wave exact_wave_of(const Call& c) {
    return {c.KX, c.KY, c.WVK, static_cast<double>(c.WVK) * static_cast<double>(c.WDEPTH)};
}

// Integral of minus the gradient over s in [s0, s1] along the member, and its moment about RBASE,
// by Simpson's rule on 20000 intervals in double precision (in the wave W).
void reference_inertia(const Call& c, double s0, double s1, cd* F, cd* M, const Wave& w) {
    const int N = 20000;
    const double h = (s1 - s0) / N;
    for (int j = 0; j < 3; ++j) F[j] = M[j] = 0.0;
    for (int p = 0; p <= N; ++p) {
        const double s = s0 + p * h;
        const double wt = (p == 0 || p == N) ? 1.0 : (p % 2 ? 4.0 : 2.0);
        double r[3], a[3];
        for (int j = 0; j < 3; ++j) {
            a[j] = s * static_cast<double>(c.DIRMEM[j]);
            r[j] = static_cast<double>(c.RBASE[j]) + a[j];
        }
        cd f[3];
        w.minus_gradient(r, f);
        const cd m[3] = {a[1] * f[2] - a[2] * f[1], a[2] * f[0] - a[0] * f[2], a[0] * f[1] - a[1] * f[0]};
        for (int j = 0; j < 3; ++j) {
            F[j] += wt * h / 3.0 * f[j];
            M[j] += wt * h / 3.0 * m[j];
        }
    }
}

void reference_inertia(const Call& c, double s0, double s1, cd* F, cd* M) {
    reference_inertia(c, s0, s1, F, M, wave_of(c));
}

// The drag of a straight member lying wholly in the water, by Simpson's rule on N points in double
// precision: |V| (u - v) along it in the wave W, v the velocity of C's base and rotation; its moment
// about the base and the axial end terms.
struct DragSum {
    cd F[3], M[3], bottom, top;
};
DragSum reference_drag(const Call& c, const Wave& w, int N) {
    DragSum out{};
    const double L = c.LEN, h = L / (N - 1), om = c.WFREQ, d1 = c.DIRMEM[0], d3 = c.DIRMEM[2];
    const cd phi(c.DELPHI), tha(c.DELTHA);
    const cd rot[3] = {cd(0, om) * d3 * phi, -cd(0, om) * tha, -cd(0, om) * d1 * phi};
    for (int p = 1; p <= N; ++p) {
        const double s = (p - 1) * h;
        double r[3];
        for (int j = 0; j < 3; ++j) r[j] = static_cast<double>(c.RBASE[j]) + s * static_cast<double>(c.DIRMEM[j]);
        cd u[3], v[3];
        w.velocity(r, om, u);
        double sum = c.VCUR2;
        for (int j = 0; j < 3; ++j) {
            v[j] = cd(c.BASVEL[j]) + s * rot[j];
            sum += 0.5 * std::norm(static_cast<double>(c.WVAMP) * u[j] - static_cast<double>(c.EXTAMP) * v[j]);
        }
        const double Vr = std::sqrt(sum);
        const double wt = (p == 1 || p == N) ? 1.0 : (p % 2 == 0 ? 4.0 : 2.0);
        cd D[3];
        for (int j = 0; j < 3; ++j) {
            D[j] = h / 3.0 * wt * Vr * (u[j] - v[j]);
            out.F[j] += D[j];
        }
        out.M[0] += -s * d3 * D[1];
        out.M[1] += s * (d3 * D[0] - d1 * D[2]);
        out.M[2] += s * d1 * D[1];
        const cd axial = Vr * (d1 * (u[0] - v[0]) + d3 * (u[2] - v[2]));
        if (p == 1) out.bottom = axial;
        if (p == N) out.top = axial;
    }
    return out;
}

double norm3(const cd* v) { return std::sqrt(std::norm(v[0]) + std::norm(v[1]) + std::norm(v[2])); }

void expect_vector_near(const Complex* actual, const cd* expected, double rel, const char* what) {
    const double scale = norm3(expected);
    for (int j = 0; j < 3; ++j) {
        EXPECT_NEAR(actual[j].real(), expected[j].real(), rel * scale) << what << " " << j;
        EXPECT_NEAR(actual[j].imag(), expected[j].imag(), rel * scale) << what << " " << j;
    }
}

class MemberForces : public testing::ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        reset_member_forces();
    }
    void TearDown() override {
        reset_member_forces();
        ConsoleTest::TearDown();
    }
};

TEST_F(MemberForces, SubmergedVerticalColumnInDeepWaterMatchesTheClosedForm) {
    Call c;
    c.WVK = 0.08f;
    c.KX = 0.08f * std::cos(0.5f);
    c.KY = 0.08f * std::sin(0.5f);
    c.run();
    EXPECT_EQ(c.PIERCE, 0);
    const double k = 0.08, L = 20.0, f = 1.0 - std::exp(-k * L);
    const cd F[3] = {cd(0, std::cos(0.5)) * f, cd(0, std::sin(0.5)) * f, -f};
    const double m = L - f / k;
    const cd M[3] = {cd(0, -std::sin(0.5)) * m, cd(0, std::cos(0.5)) * m, 0.0};
    expect_vector_near(c.CFORCE, F, 1e-5, "CFORCE");
    expect_vector_near(c.CMOMT, M, 1e-5, "CMOMT");
    EXPECT_NEAR(c.CFORCE[0].imag(), 0.7004017, 1e-5);
    EXPECT_NEAR(c.CFORCE[2].real(), -0.7981035, 1e-5);
    EXPECT_NEAR(c.CMOMT[0].imag(), -4.805621, 5e-5);
    EXPECT_NEAR(c.CMOMT[1].imag(), 8.796630, 5e-5);
    EXPECT_EQ(c.CWPFRC, Complex(0.0f, 0.0f));
}

TEST_F(MemberForces, InertiaIntegralsAgainstDoublePrecisionQuadrature) {
    struct Case {
        const char* what;
        float LEN, base[3], dir[3], k, heading, depth;
        int pierce;
    };
    const Case cases[] = {
        {"inclined, submerged", 25.0f, {1.0f, 2.0f, -30.0f}, {0.6f, 0.0f, 0.8f}, 0.05f, 0.3f, 60.0f, 0},
        // k.n = 0: the singular limits.
        {"horizontal, normal to the waves", 30.0f, {0.0f, 0.0f, -10.0f}, {1.0f, 0.0f, 0.0f}, 0.05f, 1.5707964f, 60.0f,
         0},
        {"horizontal, along the waves", 30.0f, {0.0f, 3.0f, -10.0f}, {1.0f, 0.0f, 0.0f}, 0.05f, 0.0f, 60.0f, 0},
        {"piercing upward", 30.0f, {1.0f, 2.0f, -15.0f}, {0.6f, 0.0f, 0.8f}, 0.05f, 0.3f, 60.0f, 1},
        {"piercing downward", 20.0f, {0.0f, 1.0f, 5.0f}, {0.6f, 0.0f, -0.8f}, 0.07f, 2.0f, 40.0f, -1},
        {"shallow water, vertical", 8.0f, {2.0f, 0.0f, -10.0f}, {0.0f, 0.0f, 1.0f}, 0.02f, 0.7f, 12.0f, 0},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.what);
        Call c;
        c.LEN = cs.LEN;
        for (int j = 0; j < 3; ++j) {
            c.RBASE[j] = cs.base[j];
            c.DIRMEM[j] = cs.dir[j];
        }
        c.WVK = cs.k;
        c.KX = cs.k * std::cos(cs.heading);
        c.KY = cs.k * std::sin(cs.heading);
        c.WDEPTH = cs.depth;
        c.run();
        EXPECT_EQ(c.PIERCE, cs.pierce);
        // Only the part below still water counts.
        double s0 = 0.0, s1 = cs.LEN;
        if (cs.pierce != 0) {
            const double sw = -static_cast<double>(cs.base[2]) / static_cast<double>(cs.dir[2]);
            (cs.pierce == 1 ? s1 : s0) = sw;
        }
        cd F[3], M[3];
        reference_inertia(c, s0, s1, F, M);
        expect_vector_near(c.CFORCE, F, 1e-4, "CFORCE");
        expect_vector_near(c.CMOMT, M, 1e-4, "CMOMT");
        if (cs.pierce != 0) {
            const double sw = -static_cast<double>(cs.base[2]) / static_cast<double>(cs.dir[2]);
            const double rw[3] = {static_cast<double>(cs.base[0]) + sw * static_cast<double>(cs.dir[0]),
                                  static_cast<double>(cs.base[1]) + sw * static_cast<double>(cs.dir[1]), 0.0};
            const cd expected = wave_of(c).phase(rw) / std::fabs(static_cast<double>(cs.dir[2]));
            EXPECT_NEAR(c.CWPFRC.real(), expected.real(), 1e-5);
            EXPECT_NEAR(c.CWPFRC.imag(), expected.imag(), 1e-5);
        } else {
            EXPECT_EQ(c.CWPFRC, Complex(0.0f, 0.0f));
        }
    }
}

// A column from 20 m down to the water line in waves whose number times its base's depth passes 70
// (k L from 80 to beyond the float range): the forces are the deep-water integrals of minus the
// gradient of e^(kz) e^(-i(kx x + ky y)) in closed form, as for a long wave, however short the wave,
// asked for the deep-water form or not; the same for the piercing column (base 20 m down, top 20 m
// up), whose waterplane factor is that of its crossing. With the base exponent held at 70 the
// vertical force grew by e^(k L - 70) (e^10 at k L 80). At k L 70 exactly the hold changes nothing
// and the held form is kept, as near the closed form.
TEST_F(MemberForces, ColumnsReachingDeeperThanSeventyOverKTakeTheDeepWaterIntegrals) {
    struct Case {
        const char* what;
        float k, LEN;
        int pierce;
    };
    const Case cases[] = {
        {"k L 70, nothing held", 3.5f, 20.0f, 0},
        {"k L 80", 4.0f, 20.0f, 0},
        {"k L 100", 5.0f, 20.0f, 0},
        {"k L 4e4", 2000.0f, 20.0f, 0},
        {"k L 2e31", 1.0e30f, 20.0f, 0},
        {"piercing, k L 80 below the water", 4.0f, 40.0f, 1},
        {"piercing, k L 2e8", 1.0e7f, 40.0f, 1},
    };
    for (const Case& cs : cases) {
        for (const bool asked : {false, true}) {
            SCOPED_TRACE(std::string(cs.what) + (asked ? ", deep water asked" : ""));
            SetUp();
            Call c;
            c.LEN = cs.LEN;
            c.WVK = cs.k;
            c.KX = cs.k * std::cos(0.5f);
            c.KY = cs.k * std::sin(0.5f);
            c.DEEP_WATER = asked;
            c.run();
            EXPECT_EQ(c.PIERCE, cs.pierce);
            const double k = cs.k, L = 20.0, f = 1.0 - std::exp(-k * L), m = L - f / k;
            const cd F[3] = {cd(0, std::cos(0.5)) * f, cd(0, std::sin(0.5)) * f, -f};
            const cd M[3] = {cd(0, -std::sin(0.5)) * m, cd(0, std::cos(0.5)) * m, 0.0};
            expect_vector_near(c.CFORCE, F, 1e-5, "CFORCE");
            expect_vector_near(c.CMOMT, M, 1e-5, "CMOMT");
            EXPECT_EQ(c.CWPFRC, cs.pierce != 0 ? Complex(1.0f, 0.0f) : Complex(0.0f, 0.0f));
        }
    }
}

// Members in waves whose number times the depth they reach passes 70, against the double-precision
// integrals of the water's own depth, nothing held: a column whose base lies 80 and 120 wave numbers
// down; an inclined member from 100/k to the water line; a member hanging from above the water to
// 160/k in water 200/k deep, whose term from the bottom was held with kd at 70 and grew downward as e^(k|z| - 140);
// and a column in water only 1.05 times its depth.
TEST_F(MemberForces, ShortWavesOnDeepMembersMatchTheIntegralsOfTheirDepth) {
    struct Case {
        const char* what;
        float LEN, base[3], dir[3], k, heading, depth;
    };
    const Case cases[] = {
        {"column from 80/k", 20.0f, {0.0f, 0.0f, -20.0f}, {0.0f, 0.0f, 1.0f}, 4.0f, 0.5f, 100.0f},
        {"column from 120/k", 20.0f, {3.0f, 1.0f, -20.0f}, {0.0f, 0.0f, 1.0f}, 6.0f, 1.0f, 100.0f},
        {"inclined, from 100/k", 31.0f, {1.0f, 2.0f, -25.0f}, {0.6f, 0.0f, 0.8f}, 4.0f, 0.3f, 100.0f},
        {"hanging to 160/k", 85.0f, {0.0f, 1.0f, 5.0f}, {0.0f, 0.0f, -1.0f}, 2.0f, 2.0f, 100.0f},
        {"column in water 1.05 times its depth", 20.0f, {0.0f, 0.0f, -20.0f}, {0.0f, 0.0f, 1.0f}, 4.0f, 0.5f, 21.0f},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.what);
        SetUp();
        Call c;
        c.LEN = cs.LEN;
        for (int j = 0; j < 3; ++j) {
            c.RBASE[j] = cs.base[j];
            c.DIRMEM[j] = cs.dir[j];
        }
        c.WVK = cs.k;
        c.KX = cs.k * std::cos(cs.heading);
        c.KY = cs.k * std::sin(cs.heading);
        c.WDEPTH = cs.depth;
        c.run();
        double s0 = 0.0, s1 = cs.LEN;
        if (c.PIERCE != 0) {
            const double sw = -static_cast<double>(cs.base[2]) / static_cast<double>(cs.dir[2]);
            (c.PIERCE == 1 ? s1 : s0) = sw;
        }
        cd F[3], M[3];
        reference_inertia(c, s0, s1, F, M, exact_wave_of(c));
        expect_vector_near(c.CFORCE, F, 1e-4, "CFORCE");
        expect_vector_near(c.CMOMT, M, 1e-4, "CMOMT");
    }
}

// The drag of a column from 25 m down to the water line, with its own motion and a current, in
// waves whose number times the base's depth passes 70, against the double-precision Simpson sum on
// the same points in the water's own depth: at 100/k the e^(kz) term started from the held e^-70
// and reached the water line at e^30; from 250/k (held, it left the float range, and the wave was
// refused as too short) its value at the base has no float but 0, yet the sum must come to the
// water line whole. At 50/k nothing is held and the sum is as it always was. In water only 1.01 and
// 1.05 times the column's depth the term from the bottom, e^(-k(z + 2d)), is as large as e^(kz) at
// the base and falls away towards the water line: stepped the wrong way along the column it would
// reach e^(-2k(d - |z0|)) at the water line (e^-2 at 1.01, e^-10 at 1.05): the vertical force
// would fall by a fifth, and at 1.05 the end term at the water line would move by 6e-5 of itself.
// Deep water alone cannot tell which way that term runs.
TEST_F(MemberForces, DragOfDeepColumnsInShortWavesMatchesTheSumOfTheirDepth) {
    struct Case {
        float k, depth;
    };
    const Case cases[] = {
        {2.0f, 100.0f}, {4.0f, 100.0f}, {10.0f, 100.0f},
        {2.0f, 25.25f}, {4.0f, 25.25f}, {4.0f, 26.25f},
    };
    for (const Case& cs : cases) {
        const float k = cs.k;
        SCOPED_TRACE("k |z0| " + std::to_string(25.0f * k) + ", water " + std::to_string(cs.depth) + " m");
        SetUp();
        Call c;
        c.DRGFLG = 1;
        c.LEN = 25.0f;
        c.RBASE[0] = 1.0f;
        c.RBASE[2] = -25.0f;
        c.WVK = k;
        c.KX = k * std::cos(0.4f);
        c.KY = k * std::sin(0.4f);
        c.WDEPTH = cs.depth;
        c.WFREQ = std::sqrt(9.81f * k);
        c.VCUR2 = 0.5f;
        c.EXTAMP = c.WVAMP = 1.5f;
        c.BASVEL[0] = Complex(0.2f, 0.1f);
        c.DELPHI = Complex(0.01f, 0.02f);
        ASSERT_TRUE(c.run());
        // Points: 2 trunc(trunc(k L) / 2) - 1.
        const int N = 2 * (static_cast<int>(k * 25.0f) / 2) - 1;
        const DragSum ref = reference_drag(c, exact_wave_of(c), N);
        // Within 2e-6 of the sum in double precision here; at the base the wave terms are denormal
        // or 0, hence the absolute allowance there.
        expect_vector_near(c.CFORCE, ref.F, 1e-5, "CFORCE");
        expect_vector_near(c.CMOMT, ref.M, 1e-5, "CMOMT");
        EXPECT_NEAR(std::abs(cd(c.CQDBOT) - ref.bottom), 0.0, 1e-4 * std::abs(ref.bottom) + 1e-6);
        EXPECT_NEAR(std::abs(cd(c.CQDTOP) - ref.top), 0.0, 1e-5 * std::abs(ref.top));
    }
}

// Where no exponent is held the drag sums are those the routine always gave, to the last bit: a
// column whose base lies exactly at 70/k (the hold at 70 changes nothing there), one from 50/k, and
// a member hanging from the water line down to 70/k, with their own motion, a current and waves.
// Their values come from the routine of commit 743f34a, which held every exponent and stepped the
// wave terms from point to point; to reproduce them, build that commit's library
// (git worktree add DIR 743f34a; cmake --preset default; cmake --build --preset default --target
// brevant) and call its MEMFRC with the arguments below (silent console, no diagnostics, wetting
// code 0, GET_TOP_DRAG true, DEEP_WATER false), printing each output with printf("%a"). A base
// at 70/k taken into the water's own exponents, the switch moved to 35/k, or the point-by-point
// exponents taken where nothing is held each moves these sums in their last bits; taken into the
// water's own exponents, the 70/k column's base term CQDBOT, exactly 0 in the held form (its water
// ends at kd' = 70, where nothing moves vertically), becomes 7e-31.
TEST_F(MemberForces, DragWhereNothingIsHeldIsTheHeldFormToTheLastBit) {
    struct Case {
        const char* what;
        float LEN, z0, d3;
        Complex F[3], M[3], bottom, top;
    };
    const Case cases[] = {
        {"column, base at 70/k",
         70.0f,
         -70.0f,
         1.0f,
         {{0x1.012da4p+9f, -0x1.30a93ap+8f}, {0x1.467c5p+2f, -0x1.adb4f8p+2f}, {0x1.13dd56p+4f, 0x1.a3324ep+3f}},
         {{-0x1.60fedep+8f, 0x1.d09926p+8f}, {0x1.aeedbcp+14f, -0x1.fa17e8p+13f}, {0.0f, 0.0f}},
         {0.0f, 0.0f},
         {0x1.5cefc2p+4f, 0x1.091e0ap+4f}},
        {"column, base at 50/k",
         50.0f,
         -50.0f,
         1.0f,
         {{0x1.832ed6p+7f, -0x1.f34b1ap+6f}, {0x1.0518c4p+2f, -0x1.57a506p+2f}, {0x1.b93a64p+3f, 0x1.4f3d4ap+3f}},
         {{-0x1.91de58p+7f, 0x1.087618p+8f}, {0x1.d6aa7cp+12f, -0x1.2c4d58p+12f}, {0.0f, 0.0f}},
         {0x1.b1b3a6p-72f, 0x1.49855cp-72f},
         {0x1.293e9p+4f, 0x1.c3af54p+3f}},
        {"hanging from the water line to 70/k",
         70.0f,
         0.0f,
         -1.0f,
         {{-0x1.2df09ep+9f, 0x1.012e84p+8f}, {0x1.f35908p+0f, -0x1.489c44p+1f}, {0x1.a5ecbap+2f, 0x1.4092a6p+2f}},
         {{0x1.efc45ep-1f, -0x1.464104p+0f}, {0x1.e8b3d6p+14f, -0x1.b005c4p+13f}, {0.0f, 0.0f}},
         {-0x1.795efep+3f, -0x1.1eb8bcp+3f},
         {-0x1.b1b75ep-98f, -0x1.49882cp-98f}},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.what);
        SetUp();
        Call c;
        c.DRGFLG = 1;
        c.LEN = cs.LEN;
        c.RBASE[0] = 1.0f;
        c.RBASE[2] = cs.z0;
        c.DIRMEM[2] = cs.d3;
        c.WVK = 1.0f;
        c.KX = 0.921061f;  // k cos 0.4
        c.KY = 0.38941834f;
        c.WDEPTH = 100.0f;
        c.WFREQ = 3.1320919f;  // sqrt(g k)
        c.VCUR2 = 0.5f;
        c.EXTAMP = c.WVAMP = 1.5f;
        c.BASVEL[0] = Complex(0.2f, 0.1f);
        c.DELPHI = Complex(0.01f, 0.02f);
        ASSERT_TRUE(c.run());
        EXPECT_EQ(c.PIERCE, 0);
        for (int j = 0; j < 3; ++j) {
            EXPECT_EQ(c.CFORCE[j], cs.F[j]) << "CFORCE " << j;
            EXPECT_EQ(c.CMOMT[j], cs.M[j]) << "CMOMT " << j;
        }
        EXPECT_EQ(c.CQDBOT, cs.bottom);
        EXPECT_EQ(c.CQDTOP, cs.top);
    }
}

TEST_F(MemberForces, MemberAboveStillWaterGivesNothing) {
    Call c;
    c.RBASE[2] = 2.0f;
    c.KX = 0.1f;
    c.CFORCE[0] = Complex(5.0f, 5.0f);
    c.run();
    EXPECT_EQ(c.PIERCE, 0);
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(c.CFORCE[j], Complex(0.0f, 0.0f));
        EXPECT_EQ(c.CMOMT[j], Complex(0.0f, 0.0f));
    }
}

TEST_F(MemberForces, DownwardMemberBeyondTheFloatRangeStaysFinite) {
    // k |d3| L = 99: e^(aL) alone would overflow single precision.
    Call c;
    c.LEN = 99.0f;
    c.RBASE[2] = -1.0f;
    c.DIRMEM[2] = -1.0f;
    c.WVK = 1.0f;
    c.KX = 1.0f;
    c.WDEPTH = 100.0f;
    c.run();
    for (int j = 0; j < 3; ++j) {
        EXPECT_TRUE(std::isfinite(c.CFORCE[j].real()) && std::isfinite(c.CFORCE[j].imag()));
        EXPECT_TRUE(std::isfinite(c.CMOMT[j].real()) && std::isfinite(c.CMOMT[j].imag()));
    }
    cd F[3], M[3];
    reference_inertia(c, 0.0, 99.0, F, M);
    expect_vector_near(c.CFORCE, F, 1e-4, "CFORCE");
    // The second wave-period warning went to the silent console.
    EXPECT_EQ(count_of(silent(), "MAY exceed IEEE precision in MEMFRC."), 1u);
}

TEST_F(MemberForces, RigidTranslationDragHasItsClosedForm) {
    Call c;
    c.DRGFLG = 1;
    c.WVAMP = 0.0f;
    c.EXTAMP = 2.0f;
    c.DIRMEM[0] = 0.6f;
    c.DIRMEM[2] = 0.8f;
    c.LEN = 12.0f;
    c.KX = 0.1f;
    const Complex v0[3] = {Complex(1.0f, 0.5f), Complex(-0.3f, 0.0f), Complex(0.0f, 0.2f)};
    for (int j = 0; j < 3; ++j) c.BASVEL[j] = v0[j];
    c.run();
    const double speed2 = std::norm(cd(1.0, 0.5)) + 0.09 + 0.04;
    const double V = std::sqrt(0.5 * 4.0 * speed2);
    for (int j = 0; j < 3; ++j) {
        EXPECT_NEAR(c.CFORCE[j].real(), -12.0 * V * static_cast<double>(v0[j].real()), 1e-4);
        EXPECT_NEAR(c.CFORCE[j].imag(), -12.0 * V * static_cast<double>(v0[j].imag()), 1e-4);
    }
    const cd ndotv = 0.6 * cd(1.0, 0.5) + 0.8 * cd(0.0, 0.2);
    EXPECT_NEAR(c.CQDBOT.real(), -V * ndotv.real(), 1e-5);
    EXPECT_NEAR(c.CQDBOT.imag(), -V * ndotv.imag(), 1e-5);
    EXPECT_NEAR(c.CQDTOP.real(), -V * ndotv.real(), 1e-5);

    // At rest, with no wave and no current: nothing.
    Call rest = c;
    for (auto& v : rest.BASVEL) v = Complex(0.0f, 0.0f);
    rest.run();
    for (int j = 0; j < 3; ++j) EXPECT_EQ(rest.CFORCE[j], Complex(0.0f, 0.0f));
    EXPECT_EQ(rest.CQDBOT, Complex(0.0f, 0.0f));
}

TEST_F(MemberForces, DragInWavesAgainstADoublePrecisionSimpsonSum) {
    Call c;
    c.DRGFLG = 1;
    c.LEN = 30.0f;
    c.RBASE[0] = 1.0f;
    c.RBASE[2] = -25.0f;
    c.DIRMEM[0] = 0.6f;
    c.DIRMEM[2] = 0.8f;
    c.WVK = 0.3f;
    c.KX = 0.3f * std::cos(0.4f);
    c.KY = 0.3f * std::sin(0.4f);
    c.WDEPTH = 50.0f;
    c.WFREQ = 1.7f;
    c.VCUR2 = 0.5f;
    c.EXTAMP = c.WVAMP = 1.5f;
    c.BASVEL[0] = Complex(0.2f, 0.1f);
    c.BASVEL[2] = Complex(0.0f, -0.3f);
    c.DELPHI = Complex(0.01f, 0.02f);
    c.DELTHA = Complex(-0.015f, 0.0f);
    c.run();
    // k L = 9: 7 points.
    const DragSum ref = reference_drag(c, wave_of(c), 7);
    expect_vector_near(c.CFORCE, ref.F, 1e-5, "CFORCE");
    expect_vector_near(c.CMOMT, ref.M, 1e-5, "CMOMT");
    EXPECT_NEAR(std::abs(cd(c.CQDBOT) - ref.bottom), 0.0, 1e-5 * std::abs(ref.bottom));
    EXPECT_NEAR(std::abs(cd(c.CQDTOP) - ref.top), 0.0, 1e-5 * std::abs(ref.top));
}

// Simpson points of one drag pass, counted by their diagnostic lines.
int simpson_points(const std::string& text) { return static_cast<int>(count_of(text, " DELQ,QLEN,VREL2,")); }

TEST_F(MemberForces, SimpsonCountAndTheDiagnosticAnswer) {
    struct Case {
        float k;
        const char* answer;
        int points;
    };
    const Case cases[] = {
        {0.395f, "\n", 5},  // k L 7.9
        {0.4f, "\n", 7},    // k L 8.0
        {0.5f, "\n", 9},    // k L 10
        {0.1f, "9\n", 9},   {0.1f, "4\n", 5}, {0.1f, "B\n", 5}, {0.1f, "1\n", 5},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.answer);
        SetUp();
        Call c;
        c.DRGFLG = 1;
        c.NBUG = 1;
        c.EDUNIT = SCREEN_UNIT;
        c.WVK = cs.k;
        c.KX = cs.k;
        c.BASVEL[0] = Complex(1.0f, 0.0f);
        answers(cs.answer);
        c.run();
        EXPECT_NE(screen().find(" IN MEMFRC; drag calculation.\n"), std::string::npos);
        EXPECT_EQ(count_of(screen(), " Input NSIMP: "), 1u);
        EXPECT_EQ(simpson_points(screen()), cs.points);
    }
}

// The values of the diagnostic lines that follow each " DELQ,QLEN,VREL2,WKXOVK,WKYOVK,SMPFQ" label:
// DELQ, QLEN, VREL2, KX/k, KY/k, the weight, the step factor, V1, V2, ... (real and imaginary parts).
std::vector<std::vector<double>> simpson_point_values(const std::string& text) {
    std::vector<std::vector<double>> points;
    const std::string label = " DELQ,QLEN,VREL2,WKXOVK,WKYOVK,SMPFQ\n";
    for (std::size_t at = text.find(label); at != std::string::npos; at = text.find(label, at + 1)) {
        std::istringstream lines(text.substr(at + label.size()));
        std::vector<double> values;
        std::string line;
        for (int i = 0; i < 3 && std::getline(lines, line); ++i) {
            std::istringstream fields(line);
            for (std::string f; fields >> f;) values.push_back(std::strtod(f.c_str(), nullptr));
        }
        points.push_back(values);
    }
    return points;
}

// Past 70/k every Simpson point takes its own wave terms, and the diagnostic lines print them: V1,
// the term e^(kz) from the water line, and V2, the term from the bottom. A column from 104.5/k up to
// the water line, asked for 5 points: at its base e^(kz) has no float but 0 (e^-104.5 lies below
// half the smallest denormal), and the second point, 26 wave numbers higher, holds e^-78.4, which
// no step from 0 reaches. The sums cannot show the second point here (the top's terms are e^78
// larger), nor on any member rising from below 70/k: the portion must reach above 30/k to be
// integrated at all.
TEST_F(MemberForces, EverySimpsonPointOfADeepPortionTakesItsOwnWaveTerms) {
    Call c;
    c.DRGFLG = 1;
    c.NBUG = 1;
    c.EDUNIT = SCREEN_UNIT;
    c.LEN = 104.5f;
    c.RBASE[0] = 1.0f;
    c.RBASE[2] = -104.5f;
    c.WVK = 1.0f;
    c.KX = std::cos(0.5f);
    c.KY = std::sin(0.5f);
    c.WDEPTH = 200.0f;
    c.WFREQ = 3.1320919f;
    c.VCUR2 = 0.5f;
    c.BASVEL[0] = Complex(0.2f, 0.1f);
    answers("\n5\n");  // the second wave-period warning (k L above 70), then the count
    ASSERT_TRUE(c.run());
    const auto points = simpson_point_values(screen());
    ASSERT_EQ(points.size(), 5u);
    const double k = 1.0, d = 200.0, x0 = 1.0, kx = static_cast<double>(c.KX), w = static_cast<double>(c.WFREQ);
    const cd phase = std::exp(cd(0.0, -kx * x0)) / (1.0 - std::exp(-2.0 * k * d));
    for (std::size_t p = 0; p < points.size(); ++p) {
        SCOPED_TRACE("point " + std::to_string(p + 1));
        ASSERT_EQ(points[p].size(), 18u);
        const double z = -104.5 + static_cast<double>(p) * 104.5 / 4.0;
        const cd V1 = w * std::exp(k * z) * phase, V2 = w * std::exp(-k * (z + 2.0 * d)) * phase;
        const cd printed1(points[p][8], points[p][9]), printed2(points[p][10], points[p][11]);
        // Four digits printed; below the normal floats, the smallest denormal.
        EXPECT_NEAR(std::abs(printed1 - V1), 0.0, 1e-3 * std::abs(V1) + 2e-45) << printed1 << " against " << V1;
        EXPECT_NEAR(std::abs(printed2 - V2), 0.0, 1e-3 * std::abs(V2) + 2e-45) << printed2 << " against " << V2;
    }
    EXPECT_GT(std::abs(cd(points[1][8], points[1][9])), 1e-35);
}

bool all_finite(const Complex* v) {
    for (int j = 0; j < 3; ++j)
        if (!std::isfinite(v[j].real()) || !std::isfinite(v[j].imag())) return false;
    return true;
}

// The drag integral takes a wave while its count of points, about k L, stays within 2^17 (a
// horizontal member just below the water line: no exponent grows along it); beyond it reports, and
// the caller names the frequency. A column from 25 m down to the water line keeps its sums in the
// float range however short the wave, its base 50 or 2500 wave numbers deep: from 70 down its terms
// take the depth's own exponents, each within 1.
TEST_F(MemberForces, DragWavesTooShortForTheIntegrationAreReported) {
    struct Case {
        const char* what;
        float k, LEN, z0, d1, d3;
        bool taken;
    };
    const float at_bound = 131072.0f / 32.0f;  // k L exactly 2^17
    const Case cases[] = {
        {"horizontal, k L 2^17", at_bound, 32.0f, -0.001f, 1.0f, 0.0f, true},
        {"horizontal, k L one float above 2^17", std::nextafter(at_bound, 1.0e9f), 32.0f, -0.001f, 1.0f, 0.0f, false},
        {"horizontal, k L 1e9", 3.0e7f, 32.0f, -1.0e-7f, 1.0f, 0.0f, false},
        {"horizontal, k L 1e9, deeper than 30 / k: dropped", 3.0e7f, 32.0f, -0.001f, 1.0f, 0.0f, true},
        {"column, k |z0| 50 below the held 70", 2.0f, 25.0f, -25.0f, 0.0f, 1.0f, true},
        {"column, k |z0| 2500: taken in the depth's own exponents", 100.0f, 25.0f, -25.0f, 0.0f, 1.0f, true},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.what);
        SetUp();
        answers(std::string(10, '\n'));
        Call c;
        c.DRGFLG = 1;
        c.LEN = cs.LEN;
        c.RBASE[2] = cs.z0;
        c.DIRMEM[0] = cs.d1;
        c.DIRMEM[2] = cs.d3;
        c.WVK = cs.k;
        c.KX = cs.k;
        c.WFREQ = std::sqrt(9.81f * cs.k);
        c.BASVEL[0] = Complex(0.1f, 0.0f);
        EXPECT_EQ(c.run(), cs.taken);
        if (cs.taken) {
            EXPECT_TRUE(all_finite(c.CFORCE) && all_finite(c.CMOMT));
        }
        EXPECT_EQ(member_drag_points_resolvable(cs.k, cs.LEN), cs.k * cs.LEN <= 131072.0f);
    }
    EXPECT_FALSE(member_drag_points_resolvable(std::nanf(""), 1.0f));
    EXPECT_FALSE(member_drag_points_resolvable(std::numeric_limits<float>::infinity(), 1.0f));
}

TEST_F(MemberForces, WavePeriodWarningsOncePerRun) {
    // A submerged portion with k |d3| L = 75: the second warning, and the first switch spent silently.
    Call c;
    c.EDUNIT = SCREEN_UNIT;
    c.LEN = 100.0f;
    c.RBASE[2] = -100.0f;
    c.WVK = 0.75f;
    c.KX = 0.75f;
    c.WDEPTH = 200.0f;
    c.WFREQ = 2.7f;
    answers("\n");
    c.run();
    const std::string expected = std::string("\n\n") + " ++> WARNING: A (wave period, submerged element length) combination\n" +
                                 "              of ( 2.33,   100.00) MAY exceed IEEE precision in MEMFRC.\n" +
                                 "              Subdivide element or increase minimum wave period\n\n";
    EXPECT_EQ(screen().substr(0, expected.size()), expected);
    EXPECT_EQ(count_of(screen(), "to abort or Press <RETURN> to continue: "), 1u);
    // Again, and then an above-water portion above 2: neither warning, nothing asked.
    const std::string before = screen();
    c.run();
    Call above;
    above.EDUNIT = SCREEN_UNIT;
    above.RBASE[2] = 1.0f;
    above.LEN = 10.0f;
    above.WETELM = 3;
    above.WVK = 0.5f;
    above.KX = 0.5f;
    above.run();
    EXPECT_EQ(screen(), before);
}

TEST_F(MemberForces, FirstWarningForAnAboveWaterPortionAndAbort) {
    Call above;
    above.EDUNIT = SCREEN_UNIT;
    above.RBASE[2] = 1.0f;
    above.LEN = 10.0f;
    above.WETELM = 3;
    above.WVK = 0.5f;
    above.KX = 0.5f;
    above.WFREQ = 2.2f;
    answers("A\n");
    int status = -1;
    try {
        above.run();
    } catch (const ProgramEnd& e) {
        status = e.status;
    }
    EXPECT_EQ(status, 1);  // the run ends unfinished: no success
    const std::string expected = std::string("\n\n") + " ++> WARNING: A (wave period, above-water element length)\n" +
                                 " combination of ( 2.86,    10.00) may exaggerate member forces.\n" +
                                 " Subdivide element, increase minimum wave period or deactivate\n" +
                                 " submerged member option.\n\n";
    EXPECT_EQ(screen().substr(0, expected.size()), expected);
}

TEST_F(MemberForces, AxisOutOfThePlaneIsWarnedAndTheCallGoesOn) {
    Call c;
    c.EDUNIT = SCREEN_UNIT;
    c.DIRMEM[1] = 0.1f;
    answers("\n");
    c.run();
    const std::string expected = "\n\n ++> WARNING: Elemental unit vector out of member plane in MEMFRC.\n\n";
    EXPECT_EQ(screen().substr(0, expected.size()), expected);
    EXPECT_EQ(c.PIERCE, 0);
}

TEST_F(MemberForces, DeepPortionIsDroppedOnlyWhenWhollyBelowTheCutOff) {
    struct Case {
        float base, len;
        bool dropped;
    };
    // k = 1: the cut-off lies 30 below still water.
    const Case cases[] = {{-40.0f, 5.0f, true}, {-40.0f, 20.0f, false}, {-31.0f, 0.5f, true}, {-29.0f, 5.0f, false}};
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.len);
        reset_member_forces();
        Call c;
        c.RBASE[2] = cs.base;
        c.LEN = cs.len;
        c.WVK = 1.0f;
        c.KX = 1.0f;
        c.WDEPTH = 100.0f;
        c.DRGFLG = 1;
        c.VCUR2 = 1.0f;
        c.BASVEL[0] = Complex(1.0f, 0.0f);
        c.run();
        EXPECT_EQ(c.CFORCE[0] == Complex(0.0f, 0.0f), cs.dropped);
    }
}

}  // namespace
}  // namespace brevant
