// Number formatting for the pupil: the measurement table's significant-digit formatter and
// the short general form, both with the user's decimal separator.
#pragma once

#include <QString>

namespace lumvar {

// n significant digits: fixed notation for 1e-5 <= |x| < 1e6 (zeros fill up the decimals,
// no decimals for values with more than n whole digits), scientific otherwise; 0 gives "0,0".
QString formatSignificant(int n, double x);

// Up to 6 significant digits, no trailing zeros, no separator for whole numbers (21, 1,5).
QString formatGeneral(double x);

}  // namespace lumvar
