#pragma once

#include <string>

// Times of the wire to and from OLE automation dates. Whatever is no valid time reads as 0.

namespace quillmark {

/// Reads YYYYMMDD and HH:MM:SS. A null date gives 0; a null time is midnight.
double parseFixDateTime(const char* date, const char* time);

/// Reads YYYYMMDD-HH:MM:SS. A null text gives 0.
double parseFixTimestamp(const char* text);

/// From seconds since 1 January 1970 UTC, without their fraction. Less than one second gives 0.
double unixTimeToDate(double seconds);

/// YYYYMMDD
std::string formatFixDate(double date);
/// HH:MM:SS
std::string formatFixTime(double date);
/// YYYYMMDD-HH:MM:SS
std::string formatFixTimestamp(double date);

}  // namespace quillmark
