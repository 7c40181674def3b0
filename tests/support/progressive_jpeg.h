#pragma once

#include <string>

/// A grey progressive JPEG of that size (multiples of 8) in as many scans as asked, 1 to 883, each a valid step of
/// the progression: one scan of the DC values, then bands of AC coefficients refined bit by bit. It is the file that
/// a hostile player writes to make a small picture cost a pass over every block for each of hundreds of scans.
std::string ProgressiveJpeg(int width, int height, int scans);
