/*
 * Gives access by number to the members of a motion record, so that a loop can run over a range of
 * them; both overloads look the number up in one table of member pointers.
 */
#include "foundation/motion_record.h"

namespace tavelin {

namespace {

// A member's place here is its field number, with slot 0 left null so that time is 1. The order
// matters to loops over numbers: `handle_goes_off` zeroes 4 to 15, z to status, and so keeps time,
// x and y.
constexpr double motion_record::*record_fields[] = {nullptr,
                                                    &motion_record::time,
                                                    &motion_record::x,
                                                    &motion_record::y,
                                                    &motion_record::z,
                                                    &motion_record::speed,
                                                    &motion_record::vx,
                                                    &motion_record::vy,
                                                    &motion_record::vz,
                                                    &motion_record::ax,
                                                    &motion_record::ay,
                                                    &motion_record::az,
                                                    &motion_record::wx,
                                                    &motion_record::wy,
                                                    &motion_record::wz,
                                                    &motion_record::status};

}  // namespace

// The number must be 1 to 15, as it indexes the table unchecked.
double& motion_record::field(int number) {
    return this->*record_fields[number];
}

double motion_record::field(int number) const {
    return this->*record_fields[number];
}

}  // namespace tavelin
