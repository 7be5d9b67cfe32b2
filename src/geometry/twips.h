#pragma once

#include <QRect>
#include <QtMath>

/// Window design lengths are in twips: 15 twips make one logical pixel.
namespace Twips {

inline constexpr int PerPixel = 15;

/// Twips to the nearest logical pixel.
inline int toPixels(int twips) { return qRound(double(twips) / PerPixel); }
/// Logical pixels to twips.
inline int fromPixels(int pixels) { return pixels * PerPixel; }
/// A rectangle given in twips, in logical pixels.
inline QRect rect(int left, int top, int width, int height)
{
    return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
}

} // namespace Twips
