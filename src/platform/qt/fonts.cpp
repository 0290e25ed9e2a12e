#include "platform/qt/fonts.h"

namespace tavelin::qt {

namespace {

// DejaVu Sans runs wider than the faces the windows were designed with; at this share of the
// design size its captions take the room those faces took.
constexpr double proportional_size_share = 0.85;
// Small Fonts, the log's face, was narrower still: a line of the log's events fits its width.
constexpr double small_fonts_size_share = 0.78;

}  // namespace

QFont nearest_font(const std::string& design_name, double points, bool bold) {
    const bool fixed_pitch = design_name == "Courier New" || design_name == "Courier";
    QFont font(fixed_pitch ? QStringLiteral("DejaVu Sans Mono") : QStringLiteral("DejaVu Sans"));
    font.setStyleHint(fixed_pitch ? QFont::TypeWriter : QFont::SansSerif);
    const double share =
        design_name == "Small Fonts" ? small_fonts_size_share : proportional_size_share;
    font.setPointSizeF(fixed_pitch ? points : points * share);
    font.setBold(bold);
    return font;
}

}  // namespace tavelin::qt
