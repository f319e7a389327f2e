#ifndef ROUNDHALFAWAY_H
#define ROUNDHALFAWAY_H

// Rounds to the nearest whole number, halves away from zero (2.5 gives 3, -2.5 gives -3).
double RoundHalfAway(double x);

#endif // ROUNDHALFAWAY_H
