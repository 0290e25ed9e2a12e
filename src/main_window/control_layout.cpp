// The design places of the main window's controls inside their frames, in twips.  The frames
// themselves are placed by the view's layout when a view is chosen.

#include "main_window/main_window.h"

namespace tavelin {

namespace {

void place(ui::control& control, double left, double top, double width, double height) {
    control.left = left;
    control.top = top;
    control.width = width;
    control.height = height;
}

// Controls stand in rows from this margin; the side frames are 3975 wide.
constexpr double margin = 120;
constexpr double inner_width = 3975 - 2 * margin;

// Four equal columns across a frame, as the ball buttons use.
constexpr double column_step = 945;
constexpr double column_width = 900;

}  // namespace

void main_window::lay_out_controls() {
    // The instruction line on top, the striker beneath, the log below them: the log always
    // starts 900 down and ends 150 above the frame's bottom, as the layouts size it.
    Frame1.height = 4000;
    place(Label7, margin, 240, inner_width, 300);
    place(Label3, margin, 600, 1200, 255);
    place(Label4, margin + 1260, 600, inner_width - 1260, 255);
    place(Text2, margin, 900, inner_width, Frame1.height - 1050);

    // The score board: a row per side, then the ball buttons with each ball's clip beneath,
    // then the turn count and the clock.
    Frame2.height = 2490;
    place(Panel3D3, 2730, 240, 1125, 255);
    for (int side = 1; side <= 2; ++side) {
        const double row = 540 + 330.0 * (side - 1);
        place(Shape1[static_cast<std::size_t>(side)], margin, row + 45, 210, 210);
        place(Shape1[static_cast<std::size_t>(side + 2)], margin + 240, row + 45, 210, 210);
        place(Panel3D5[static_cast<std::size_t>(side)], 600, row, 1500, 300);
        place(Panel3D4[static_cast<std::size_t>(side)], 2160, row, 510, 300);
        place(Panel3D1[static_cast<std::size_t>(side)], 2730, row, 1125, 300);
    }
    for (std::size_t b = 1; b <= 4; ++b) {
        const double column = margin + column_step * static_cast<double>(b - 1);
        place(Ball[b], column, 1260, column_width, 345);
        place(Panel3D6[b], column, 1650, column_width, 285);
    }
    place(Label1, margin, 2040, 1800, 285);
    place(Label2, 2055, 2040, 1800, 285);

    // The play controls: strength, the law buttons (the stop button stands over them) and the
    // comment button, jump angle, the croquet-stroke kinds and ratio, the step buttons and the
    // zoom buttons.
    Frame3.height = 4110;
    for (std::size_t i = 0; i < 2; ++i) {
        const double row = i == 0 ? 150 : 1395;
        place(Text1[i], margin, row, 600, 315);
        place(Spin1[i], 735, row, 240, 315);
        place(Gauge1[i], 1050, row + 15, 2805, 285);
    }
    constexpr double half_width = 1815;
    constexpr double second_half = 2040;
    place(Command3D1, margin, 540, half_width, 360);
    place(Command3D2, second_half, 540, half_width, 360);
    place(Command3D5, margin, 945, 2400, 360);
    place(SSCommand6, 2655, 945, 1200, 360);
    Command3D6.width = 3255;
    Command3D6.height = 420;
    for (std::size_t k = 1; k <= 4; ++k)
        place(Option2[k], k % 2 == 1 ? margin : second_half, k <= 2 ? 1800 : 2100, half_width, 285);
    place(Panel3D7, margin, 2445, 900, 315);
    place(Text3, 1065, 2445, 600, 315);
    for (std::size_t i = 0; i < Command3D3.size(); ++i)
        place(Command3D3[i], margin + 470 * static_cast<double>(i), 2850, 450, 330);
    for (std::size_t i = 0; i < Command3D4.size(); ++i)
        place(Command3D4[i], i % 2 == 0 ? margin : second_half, i < 2 ? 3255 : 3630, half_width,
              330);

    // The perspective view's controls: rotation and tilt with their read-outs, panning west-east
    // and north-south, and the point to look at.
    Frame4.width = 3975;
    Frame4.height = 1560;
    for (std::size_t i = 0; i < 2; ++i) {
        const double column = margin + 1950 * static_cast<double>(i);
        place(Panel3D9[i], column, 270, 900, 300);
        place(Panel3D10[i], column + 930, 270, 600, 300);
        place(Spin2[i], column + 1560, 270, 240, 300);
        place(Panel3D9[i + 2], column, 690, 1200, 300);
        place(Spin2[i + 2], column + 1230, 690, 240, 300);
    }
    place(Combo2, margin, 1110, inner_width, 315);

    // The deadness board's rows are placed when the window loads.
    Frame5.height = 1740;

    // Setting up a position: a row per ball (its option button, coordinates and clip), the ball to
    // play next, OK and Cancel.  The coordinates take six characters; the clip list the room left,
    // for "Not started" and "Pegged Out".
    Frame6.width = 3975;
    Frame6.height = 3090;
    constexpr double x_column = 1000, y_column = 1700, clip_column = 2400;
    constexpr double coordinate_width = 650, clip_width = 3855 - clip_column;
    place(SSPanel1[0], x_column, 180, coordinate_width, 255);
    place(SSPanel1[1], y_column, 180, coordinate_width, 255);
    place(SSPanel1[2], clip_column, 180, clip_width, 255);
    for (std::size_t b = 1; b <= 4; ++b) {
        optSetup[b].width = 900;
        optSetup[b].height = 300;
        place(setupx[b], x_column, setupx[b].top, coordinate_width, 300);
        place(Setupy[b], y_column, Setupy[b].top, coordinate_width, 300);
        place(Combo1[b], clip_column, Combo1[b].top, clip_width, 315);
    }
    place(Combo3, 1080, 2160, 1800, 315);
    place(SSCommand1[0], margin, 2580, 1200, 360);
    place(SSCommand1[1], 1440, 2580, 1200, 360);

    // The movement editor: the edited ball and the edit mode, the waypoints, the action on them,
    // its four buttons and the event list.
    Frame7.width = 3975;
    Frame7.height = 6330;
    place(Panel3D9[4], margin, 270, 1000, 300);
    place(Combo4, 1170, 270, 1500, 315);
    place(Panel3D9[5], margin, 660, 1000, 300);
    place(Combo7, 1170, 660, 1500, 315);
    place(Grid1, margin, 1050, 3500, 2400);
    place(SpinButton2, 3660, 1050, 240, 600);
    place(Combo5, margin, 3540, 1800, 315);
    place(Combo6, 1980, 3540, 1875, 315);
    place(SSCommand3, margin, 3960, 870, 345);
    place(SSCommand2, 1050, 3960, 870, 345);
    place(SSCommand4, 1980, 3960, 870, 345);
    place(SSCommand5, 2910, 3960, 945, 345);
    place(Grid2, margin, 4410, 3500, 1800);
    place(SpinButton1, 3660, 4410, 240, 600);
}

}  // namespace tavelin
