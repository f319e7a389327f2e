#ifndef PARAMETERCATALOGUE_H
#define PARAMETERCATALOGUE_H

// The device's 40 parameters, once: CelvariConfig builds its catalogue and its accessors from this
// list, so their order and keys cannot drift apart. X is called for each parameter in catalogue
// order with its key, type, default, minimum, maximum (in the device's own units; negative numbers
// as written), whether its default is left out of a saved file, whether it is an expert
// parameter, and for texts their maximum number of characters.

// clang-format off
#define CELVARI_PARAMETERS(X) \
    /* Key              Type    Default             Minimum   Maximum             Omit Mode    Length */ \
    X(GPSIniFix3D,      UInt8,  0,                  0,        1,                  1,   Normal, 0)  \
    X(GPSMinCNO,        UInt8,  7,                  0,        30,                 1,   Normal, 0)  \
    X(GPSMaxSVs,        UInt8,  16,                 5,        16,                 1,   Normal, 0)  \
    X(GPSMinSVs,        UInt8,  3,                  3,        5,                  1,   Normal, 0)  \
    X(GPSStaticHoldTr,  UInt8,  0,                  0,        130,                1,   Normal, 0)  \
    X(GPSMinElevation,  UInt8,  5,                  1,        60,                 1,   Normal, 0)  \
    X(LoggerInterval,   UInt16, 1,                  1,        3600,               0,   Normal, 0)  \
    X(LoggerStartType,  UInt8,  0,                  0,        2,                  0,   Normal, 0)  \
    X(GPSDynModel,      UInt8,  0,                  0,        8,                  1,   Normal, 0)  \
    X(PressFiltType,    UInt8,  1,                  0,        3,                  1,   Normal, 0)  \
    X(PressOffset,      Int32,  0,                  -1000000, 1000000,            0,   Normal, 0)  \
    X(PilotName,        Text,   0,                  0,        0,                  1,   Normal, 32) \
    X(CrewMember,       Text,   0,                  0,        0,                  1,   Normal, 32) \
    X(GliderType,       Text,   0,                  0,        0,                  1,   Normal, 16) \
    X(GliderID,         Text,   0,                  0,        0,                  1,   Normal, 16) \
    X(FlightSpeedFast,  UInt16, 278,                28,       1389,               1,   Normal, 0)  \
    X(FlightSpeedSlow,  UInt16, 278,                28,       1389,               1,   Normal, 0)  \
    X(FlightVarioFast,  UInt16, 150,                0,        900,                1,   Normal, 0)  \
    X(FlightVarioSlow,  UInt16, 10,                 0,        900,                1,   Normal, 0)  \
    X(FlightAltHDiff,   UInt32, 3000,               0,        100000,             1,   Normal, 0)  \
    X(FlightAltLDiff,   UInt32, 300,                0,        100000,             1,   Normal, 0)  \
    X(UnitAlt,          UInt8,  0,                  0,        1,                  0,   Normal, 0)  \
    X(UnitVario,        UInt8,  0,                  0,        1,                  0,   Normal, 0)  \
    X(UnitPressure,     UInt8,  0,                  0,        1,                  0,   Normal, 0)  \
    X(UnitTime,         UInt8,  0,                  0,        1,                  0,   Normal, 0)  \
    X(UnitSpeed,        UInt8,  0,                  0,        3,                  0,   Normal, 0)  \
    X(TimeUTCOffset,    Int32,  0,                  -43200,   50400,              0,   Normal, 0)  \
    X(AudioVolume,      UInt8,  2,                  0,        4,                  0,   Normal, 0)  \
    X(QNH_Pa,           UInt32, 101325,             95000,    110000,             0,   Normal, 0)  \
    X(AudioFilters,     UInt64, 0x0A080604080B0D0E, 0,        0xEFFFFFFFFFFFFFFF, 1,   Expert, 0)  \
    X(BFreqRise,        UInt16, 800,                600,      1400,               1,   Normal, 0)  \
    X(BFreqSink,        UInt16, 600,                300,      1400,               1,   Normal, 0)  \
    X(AudioRiseThr,     Int16,  10,                 0,        20,                 1,   Normal, 0)  \
    X(AudioSinkThr,     Int16,  -50,                -2000,    -10,                1,   Normal, 0)  \
    X(SinkAlarmThr,     Int16,  -1000,              -9990,    -10,                1,   Normal, 0)  \
    X(FreqGainRise,     UInt8,  2,                  0,        4,                  0,   Normal, 0)  \
    X(PitchGainRise,    UInt8,  2,                  1,        5,                  0,   Normal, 0)  \
    X(PreThermThr,      Int16,  -50,                -100,     0,                  1,   Normal, 0)  \
    X(MinLogLength,     UInt16, 0,                  0,        3600,               1,   Normal, 0)  \
    X(AudioVarioFlags,  UInt8,  15,                 0,        255,                1,   Normal, 0)
// clang-format on

#endif // PARAMETERCATALOGUE_H
