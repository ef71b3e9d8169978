// Checks of one member of a member-built hull.
#include "edlib/members/member_checks.h"

#include <string>

#include "records/data_image.h"
#include "edlib/members/member_mass_coefficients.h"
#include "edlib/members/member_table.h"
#include "numeric/algebra.h"
#include "numeric/member_added_mass.h"
#include "sysutl/fortran_format.h"
#include "sysutl/units.h"

namespace brevant {

namespace {

void message(Int EDUNIT, const std::string& line) {
    write_record(EDUNIT, "");
    write_record(EDUNIT, line);
}

}  // namespace

// Clears WARNEM, FWARN and WRNFLG on entry, but only ever sets PRCFLG to 1, so the caller's
// earlier value survives a clean member. It checks the member's ends against the draft, refreshes
// its axis class, then recomputes its coefficients.
void CHKPAK(Int ICYL, Int& WARNEM, Int& FWARN, Int& WRNFLG, Int& PRCFLG) {
    WARNEM = 0;
    FWARN = 0;
    WRNFLG = 0;
    Tpcm& t = TPCM;
    // A count read from a file may exceed the storage: nothing beyond it is a member.
    if (ICYL > t.NCYL || !member_has_storage(ICYL)) return;
    const Int EDUNIT = t.EDUNIT;
    const std::string number = fmt_I(ICYL, 2);
    Real* RB = member_triple(t.RCYLB, ICYL);
    Real* RT = member_triple(t.RCYLT, ICYL);

    Real MEMVEC[3];
    Real DIRVEC[3];
    Real MEMLEN = 0.0f;
    Real WETLEN = 0.0f;
    Real TILTFC = 1.0f;
    Int PIERCE = 0;
    // WPCHEK returns the member's length, its wetted length and a PIERCE code measured against the
    // draft.
    WPCHEK(RB, RT, t.TDRAFT(), MEMVEC, DIRVEC, MEMLEN, WETLEN, TILTFC, PIERCE);

    // Example: a length of 10.05 against an Mz of 10 gives 1.005, which is inside the 1% band. A
    // length of 10.2 gives 1.02 and warns. A zero Mz gives an infinity or a NaN, and both fail the
    // test.
    const Real FAC = MEMLEN / t.DIAMS(3, ICYL);
    if (!(FAC <= 1.01f && FAC >= 0.99f)) {
        WARNEM = 1;
        WRNFLG = 1;
        message(EDUNIT, " ++> Warning: Mz-dimension inconsistent with top/base locations for member " + number);
    }

    // PIERCE -1 or inverted ends is fatal, 99 is dry, 1 means the member pierces the waterline, 0
    // is silent, and any other code is fatal.
    if (RB[2] > RT[2] || PIERCE == -1) {
        WARNEM = 1;
        FWARN = 1;
        WRNFLG = 1;
        message(EDUNIT, " ++> Fatal Warning: Top of member " + number + " is below the base!");
        write_record(EDUNIT, "     Member " + std::to_string(ICYL) + ", its base and top (page 5, items 10 and 12).");
        PRCFLG = 1;
    } else if (PIERCE == 99) {
        WARNEM = 1;
        WRNFLG = 1;
        message(EDUNIT, " ++> Warning: Member number " + number + " is completely dry!");
    } else if (PIERCE == 1) {
        PRCFLG = 1;
        // Warns only when neither end is END_PIERCING.
        if (t.BOTTYP(ICYL) != END_PIERCING && t.TOPTYP(ICYL) != END_PIERCING) {
            WARNEM = 1;
            WRNFLG = 1;
            message(EDUNIT, " ++> Warning: Member number " + number + " top/bottom types should be checked!");
        }
    } else if (PIERCE != 0) {
        message(EDUNIT, " ++> Fatal Warning: SOMETHING is seriously amiss with Member " + number);
        write_record(EDUNIT, "     Member " + std::to_string(ICYL) +
                                 ", its base and top (page 5, items 10 and 12) and the draft (page 2, item 10).");
        WRNFLG = 1;
        WARNEM = 1;
        FWARN = 1;
        PRCFLG = 1;
    }

    // Members of another kind keep the axis class they have.
    if (t.MEMTYP(ICYL) == 0) {
        Real ALNGTH = 0.0f;
        Int IDIR = AXIS_INCLINED;
        VECLEN(RT, RB, ALNGTH, IDIR);
        t.MEMDIR(ICYL) = IDIR;
    }

    // User-entered coefficients are kept; MSCALC may raise WRNFLG itself, and IFAIL makes the
    // finding fatal.
    if (t.MASCMP(ICYL) != MASS_USER) {
        Int IFAIL = 0;
        MSCALC(ICYL, WRNFLG, IFAIL);
        if (IFAIL != 0) {
            FWARN = 1;
            WRNFLG = 1;
        }
    }

    // Keeps WARNEM in step with a WRNFLG that MSCALC raised.
    if (WRNFLG != 0) WARNEM = 1;
}

}  // namespace brevant
