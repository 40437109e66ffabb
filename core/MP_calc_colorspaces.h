#pragma once
// The colour spaces of RAW development: for each of 24 RGB working spaces the
// matrix from its linear RGB to CIE XYZ, and the inverse matrices. Matrices are
// 9 floats, row-major. Entries 0 to 15 are adapted to the D50 white by the Bradford
// transform, entries 16 to 23 keep their own white. The index is the position of
// the space in the RAW development options' colour-space list (MP_ColorSpaceNames).

#define MP_COLORSPACES 24

extern const float (&ColorSpacesRGBXYZ)[MP_COLORSPACES][9];
extern const float (&ColorSpacesXYZRGB)[MP_COLORSPACES][9];

// The published definition of one working space: chromaticities of its red, green
// and blue primaries, its white (XYZ with Y = 1) and whether its matrix is adapted to D50.
struct MP_ColorSpaceDefinition
{
    const char* name;
    double xr, yr, xg, yg, xb, yb;
    double whiteX, whiteY, whiteZ;
    bool adaptedToD50;
};
extern const MP_ColorSpaceDefinition MP_ColorSpaceDefinitions[MP_COLORSPACES];

// The XYZ of the reference whites (Y = 1).
extern const double MP_WhiteD50[3];
extern const double MP_WhiteD65[3];
extern const double MP_WhiteC[3];
extern const double MP_WhiteE[3];

// The Bradford cone response matrix (row-major).
extern const double MP_Bradford[9];
