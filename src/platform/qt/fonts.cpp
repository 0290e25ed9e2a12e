#include "platform/qt/fonts.h"

namespace tavelin::qt {

namespace {

// DejaVu Sans runs wider than the faces the windows were designed with; at this share of the
// design size its captions take the room those faces took.
constexpr double proportional_size_share = 0.85;

}  // namespace

QFont nearest_font(const std::string& design_name, double points, bool bold) {
    const bool fixed_pitch = design_name == "Courier New" || design_name == "Courier";
    QFont font(fixed_pitch ? QStringLiteral("DejaVu Sans Mono") : QStringLiteral("DejaVu Sans"));
    font.setStyleHint(fixed_pitch ? QFont::TypeWriter : QFont::SansSerif);
    font.setPointSizeF(fixed_pitch ? points : points * proportional_size_share);
    font.setBold(bold);
    return font;
}

}  // namespace tavelin::qt
