#pragma once
// The one shared game state of the program.  Every subsystem reads and writes its records
// directly; tests reset it, and a trial stroke can copy it and put it back whole.

#include <array>

#include "foundation/ball_turn_state.h"
#include "foundation/directx_options.h"
#include "foundation/game_record.h"
#include "foundation/lawn_course.h"
#include "foundation/motion_record.h"
#include "foundation/normal_tables.h"
#include "foundation/option_chooser.h"
#include "foundation/relief_counters.h"
#include "foundation/settings_file.h"
#include "foundation/shared_records.h"
#include "foundation/shooting_error_record.h"
#include "foundation/stroke_context.h"
#include "foundation/trajectory_sample.h"
#include "foundation/user_movements.h"
#include "foundation/view_records.h"

namespace tavelin {

struct shared_state {
    ::tavelin::game_options game_options;
    ::tavelin::player_entry player_entry;
    ::tavelin::display_settings display_settings;
    int split_methodology = 0;  // 0 the simple croquet-stroke model, d >= 1 the exponent model
    // The croquet-stroke kinds' ratios: 1 stop shot, 2 drive, 3 half roll, 4 full roll; 0 the
    // ratio in use.
    std::array<double, 5> croquet_ratios{0, 10, 4, 2, 1};
    ::tavelin::lawn_friction lawn_friction;
    ::tavelin::physics_constants physics_constants;
    ::tavelin::toss_result toss_result;
    ::tavelin::run_control run_control;
    ::tavelin::word_tables word_tables;
    ::tavelin::handicap_tables handicap_tables;
    ::tavelin::ball_state ball_state;
    ::tavelin::lawn_geometry lawn_geometry;
    ::tavelin::equipment_dimensions equipment_dimensions;
    ::tavelin::course course;
    ::tavelin::turn_state turn_state;
    double starting_area_half_width = 0;  // yards, the American starting area about x = W/4
    ::tavelin::game_record game_record;
    ::tavelin::recorded_operation recorded_operation;
    ::tavelin::game_report game_report;
    ::tavelin::view_state view_state;
    ::tavelin::view3d view3d;
    ::tavelin::drawing_palette drawing_palette;
    ::tavelin::normal_tables normal_tables;
    ::tavelin::directx_options directx_options;
    ::tavelin::settings_file_state settings_file_state;
    ::tavelin::motion_record_store motion_record_store;
    ::tavelin::stroke_context stroke_context;
    ::tavelin::special_relief_counters special_relief_counters;
    ::tavelin::option_chooser option_chooser;
    ::tavelin::shooting_errors shooting_errors;
    ::tavelin::trajectory_sample trajectory_sample;
    ::tavelin::user_movements user_movements;
    ::tavelin::movement_editor movement_editor;
};

extern shared_state gs;

}  // namespace tavelin
