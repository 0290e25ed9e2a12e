#pragma once
// The options of the rendered view: the sun, the light, the grass and the fineness of the meshes.

#include <numbers>

namespace tavelin {

struct directx_options {
    double sun_elevation = 45 * std::numbers::pi / 180;  // radians
    double sun_azimuth = 135 * std::numbers::pi / 180;   // radians
    int direct_sunlight = -1;                            // -1/0
    int shadows = -1;                                    // -1/0
    double sun_brightness = 0.5;
    double ambient_brightness = 0.7;
    double mowing_width = 1.0;  // yards
    int draw_grass = -1;        // -1/0
    int NUM_PHI = 15;           // latitude bands of a ball
    int NTHETA = 18;            // segments of an upright and of the peg
};

}  // namespace tavelin
