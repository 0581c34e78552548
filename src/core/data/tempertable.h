#pragma once
// The controller's temperature sensor table: 256 rows (the raw 8-bit reading) by
// 4 columns (sensor type), in whole °C, every column falling monotonically from
// row 0 to row 255 (level across neighbouring rows where the curve is flat).

#include <cstdint>

inline constexpr int kTemperRows = 256;
inline constexpr int kTemperColumns = 4;

// Exact table value. A column beyond the table (a sensor type the table does not
// know, e.g. a bad byte from the controller) reads column 0, the standard sensor.
double temperTableValue(uint8_t row, unsigned column);

// Inverse rule: the first row r, counting from 0, with celsius >= table[r][column].
// With whole degrees this is stable: a value read from any row writes back as
// the first row of that degree, which reads the same value again.
// Colder than row 255 gives row 255, the coldest reading the sensor can report.
uint8_t temperTableRow(double celsius, unsigned column);

// The rows the controller's sensors are known to pass through.
struct STemperTellingRow {
    int row;
    double celsius[kTemperColumns];
};
inline constexpr STemperTellingRow kTemperTellingRows[] = {
    {0, {209, 203, 203, 255}},   {15, {141, 106, 93, 96}},    {30, {104, 81, 70, 57}},
    {60, {71, 57, 47, 31}},      {90, {53, 42, 33, 17}},      {120, {40, 30, 21, 6}},
    {150, {28, 19, 11, -4}},     {180, {16, 8, 1, -13}},      {210, {2, -5, -12, -25}},
    {240, {-19, -25, -30, -39}}, {255, {-36, -40, -41, -47}},
};
