#pragma once
// Scalar constants and helpers shared by the math types.

#include <cmath>

constexpr float kPI = 3.14159265358979323846f;
constexpr float kTwoPI = 6.2831855f;
constexpr float kDeg2Rad = kPI / 180.0f;
constexpr float kRad2Deg = 180.0f / kPI;

inline float Deg2Rad(float degrees) { return degrees * kDeg2Rad; }
inline float Rad2Deg(float radians) { return radians * kRad2Deg; }

template<class T> inline T Clamp(T value, T low, T high) { return value < low ? low : (value > high ? high : value); }
inline float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
inline float Lerp(float from, float to, float t) { return from + (to - from) * t; }
inline float Sqr(float value) { return value * value; }

// True when a and b differ by at most epsilon.
inline bool CompareApproximately(float a, float b, float epsilon = 1e-6f) { return std::fabs(a - b) <= epsilon; }

// Sets four consecutive floats (a rectangle, a quaternion's storage, any four-float record) to 0.
inline void ZeroFloat4(float* record) { record[0] = record[1] = record[2] = record[3] = 0.0f; }
