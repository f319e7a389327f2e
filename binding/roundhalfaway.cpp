/*
 * Rounds by moving x half a unit away from zero, then cutting back towards zero.
 */
#include "binding/roundhalfaway.h"

#include <cmath>

double RoundHalfAway(double x)
{
    return x > 0 ? std::floor(x + 0.5) : std::ceil(x - 0.5);
}
