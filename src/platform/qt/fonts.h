#pragma once
// The fonts the program's windows were designed with, as the nearest faces installed.

#include <QFont>
#include <string>

namespace tavelin::qt {

// The nearest DejaVu face to a design font (a fixed-pitch face for "Courier New" and
// "Courier"), at its size in points.
QFont nearest_font(const std::string& design_name, double points, bool bold);

}  // namespace tavelin::qt
