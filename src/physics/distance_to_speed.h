#pragma once

namespace tavelin {

// The speed (yd/s) at which a centrally struck ball slides and then rolls s yards on this lawn.
double distance_to_speed(double s);

}  // namespace tavelin
